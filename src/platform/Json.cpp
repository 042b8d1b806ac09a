#include "platform/Json.h"

#include "platform/Log.h"

namespace ta {

std::string JsonText::dump(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<Json> JsonText::parse(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Log::debug("json", "text is not valid JSON ({} bytes)", text.size());
        return std::nullopt;
    }
    return j;
}

} // namespace ta
