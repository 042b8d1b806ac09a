// The check both fuzz targets make: any text reads without a crash or undefined behaviour, and
// whatever the game would write back from it reads as itself with nothing left to repair.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace ta::fuzz {

inline void quietLog() { Log::setLevel(Log::Level::Off); }

// `read(text, problem, repairs)` gives an optional value; `written(value)` the text saved for it.
template <class Read, class Written>
int readsBackClean(const std::uint8_t* data, std::size_t size, std::uintmax_t maxBytes, Read read, Written written) {
    // The file readers refuse anything larger before they parse.
    if (size > maxBytes) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    std::vector<std::string> repairs;
    const auto value = read(text, problem, repairs);
    if (!value) return 0;
    const std::string saved = written(*value);
    std::vector<std::string> again;
    const auto reread = read(saved, problem, again);
    if (!reread || !again.empty() || written(*reread) != saved) __builtin_trap();
    return 0;
}

} // namespace ta::fuzz
