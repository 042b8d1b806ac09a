// Converts the progress records to and from JSON: keys in declared order on the way out, keys
// matched by name on the way in, anything missing or malformed taken from a default record.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "state/gameInfor.h"

namespace ta {

class ProgressJson {
public:
    static Json toJson(const gameInfor& game);

    // Null when the value is not an object (nothing of the progress can be recovered from it).
    // Otherwise the record with every missing, mistyped or out-of-range field, every missing
    // record and every short star list taken from `defaults`; each fix is described in `repairs`.
    static std::optional<gameInfor> fromJson(const Json& value, const gameInfor& defaults,
                                             std::vector<std::string>& repairs);
};

} // namespace ta
