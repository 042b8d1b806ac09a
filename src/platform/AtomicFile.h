// Whole-file writes that never leave a half-written file: temporary file, flush, rename.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace ta {

class AtomicFile {
public:
    // For tests: make the next write fail after writing the temporary file, before the rename.
    static void failNextWriteBeforeRename();

    // True when the whole text is in place; on failure the old file is untouched and the
    // reason is logged.
    static bool write(const std::filesystem::path& path, const std::string& text);
    static std::optional<std::string> read(const std::filesystem::path& path);
    // Moves an unreadable file aside as "<name>.bad-<timestamp>" and returns the new path.
    static std::filesystem::path moveAside(const std::filesystem::path& path);
};

} // namespace ta
