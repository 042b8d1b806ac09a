// JSON in declared key order (nlohmann ordered_json), written compactly.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ta {

using Json = nlohmann::ordered_json;

class JsonText {
public:
    // No indentation, no line breaks.
    static std::string dump(const Json& value);
    // nullopt (and a debug log line) when the text is not JSON.
    static std::optional<Json> parse(const std::string& text);
};

} // namespace ta
