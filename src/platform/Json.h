// JSON in declared key order (nlohmann ordered_json), written compactly, read with a limit on how
// deep objects and arrays may nest (copying, comparing or writing a value recurses once per level).
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ta {

using Json = nlohmann::ordered_json;

class JsonText {
public:
    // Deeper than any file of the game needs, far shallower than what overflows a stack.
    static constexpr int kMaxDepth = 32;

    // No indentation, no line breaks.
    static std::string dump(const Json& value);
    // nullopt (and, in `problem`, why) when the text is not JSON or nests deeper than kMaxDepth.
    static std::optional<Json> parse(const std::string& text, std::string* problem = nullptr);
};

} // namespace ta
