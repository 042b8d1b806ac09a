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
    // Every number read is clamped to this far either side of 0: health, damage and levels a
    // thousand times beyond any the game gives, with room left for the rules' sums and products.
    static constexpr int kNumberLimit = 1'000'000;

    // Only the records the game has (70 levels, 10 tanks, 20 skills) are written.
    static Json toJson(const gameInfor& game);

    // Null when the value is not an object or holds none of the three lists (nothing of the
    // progress can be recovered from it).
    // Otherwise the record with every missing or mistyped field, every missing record and every
    // short star list taken from `defaults`, and every number past kNumberLimit clamped; each fix
    // is described in `repairs`. Records past those of `defaults` are kept as found. A whole
    // number stored as 3.0 and a flag stored as 0 or 1 are read as such. Each value that cannot be
    // used at all (a text where a number belongs, say) is also named in `dropped`, when given.
    static std::optional<gameInfor> fromJson(const Json& value, const gameInfor& defaults,
                                             std::vector<std::string>& repairs,
                                             std::vector<std::string>* dropped = nullptr);
    // A value as a log line shows it: its JSON, cut short.
    static std::string shown(const Json& value);
};

} // namespace ta
