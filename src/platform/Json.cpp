#include "platform/Json.h"

#include "platform/Log.h"

namespace ta {

std::string JsonText::dump(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<Json> JsonText::parse(const std::string& text, std::string* problem) {
    bool tooDeep = false;
    // The parser itself does not recurse; refusing a container at the limit keeps everything
    // below it out of the value, and the flag rejects the whole text.
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    Json j = Json::parse(text, limitDepth, false);
    const std::string why = tooDeep           ? "it nests deeper than " + std::to_string(kMaxDepth) + " levels"
                            : j.is_discarded() ? "it is not JSON"
                                               : "";
    if (!why.empty()) {
        Log::debug("json", "text refused: {} ({} bytes)", why, text.size());
        if (problem) *problem = why;
        return std::nullopt;
    }
    return j;
}

} // namespace ta
