#include "state/ProgressJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ta {

namespace {

// The three lists of the top-level object, in the order they are written.
constexpr const char* kLevelsKey = "levelInfor";
constexpr const char* kTanksKey = "tankInfor";
constexpr const char* kSkillsKey = "skillInfor";

Json levelToJson(const levelInfor& l) {
    Json j = Json::object();
    j["id"] = l.id;
    j["isLock"] = l.isLock;
    j["arrStar"] = l.arrStar;
    j["totalTankMode2"] = l.totalTankMode2;
    j["conditionMTimes"] = l.conditionMTimes;
    j["conditionMSeconds"] = l.conditionMSeconds;
    j["conditionMKIAR"] = l.conditionMKIAR;
    j["conditionMHealth"] = l.conditionMHealth;
    return j;
}

Json tankToJson(const tankInfor& t) {
    Json j = Json::object();
    j["id"] = t.id;
    j["level"] = t.level;
    j["blood"] = t.blood;
    j["damage"] = t.damage;
    j["isLock"] = t.isLock;
    j["numPiece"] = t.numPiece;
    j["maxLevel"] = t.maxLevel;
    return j;
}

Json skillToJson(const skillInfor& s) {
    Json j = Json::object();
    j["id"] = s.id;
    j["level"] = s.level;
    j["isLock"] = s.isLock;
    j["numPiece"] = s.numPiece;
    j["damage"] = s.damage;
    j["coolDown"] = s.coolDown;
    j["maxLevel"] = s.maxLevel;
    return j;
}

// Records past the game's own count are not written: nothing reads them, and a file that somehow
// gained a million of them shrinks back at its next write.
template <class Record, class ToJson>
Json arrayToJson(const std::vector<Record>& records, int kept, ToJson toJson) {
    Json j = Json::array();
    const size_t count = std::min(records.size(), static_cast<size_t>(kept));
    for (size_t i = 0; i < count; ++i) j.push_back(toJson(records[i]));
    return j;
}

// Reads the fields of one JSON object, falling back to the default record's values and noting
// each fallback under the record's name (such as "tankInfor[3]").
class FieldReader {
public:
    FieldReader(const Json& object, std::string where, std::vector<std::string>& repairs,
                std::vector<std::string>& dropped)
        : object_(object), where_(std::move(where)), repairs_(repairs), dropped_(dropped) {}

    void readInt(const char* key, int& out) const {
        const Json* v = find(key);
        if (!v) return;
        if (auto n = asInt(key, *v)) out = *n;
        else drop(key, *v, "is not a whole number");
    }

    void readBool(const char* key, bool& out) const {
        const Json* v = find(key);
        if (!v) return;
        // Other tools may write a flag as 0 or 1.
        if (v->is_boolean()) out = v->get<bool>();
        else if (v->is_number() && (*v == 0 || *v == 1)) out = *v == 1;
        else drop(key, *v, "is not true or false");
    }

    // Keeps the entries present, completes a short list from the default one.
    void readIntList(const char* key, std::vector<int>& out) const {
        const Json* v = find(key);
        if (!v) return;
        if (!v->is_array()) {
            drop(key, *v, "is not a list");
            return;
        }
        std::vector<int> read;
        for (size_t i = 0; i < v->size(); ++i) {
            const auto n = asInt(key, (*v)[i]);
            if (!n) drop(key, (*v)[i], "has an entry that is not a whole number");
            read.push_back(n ? *n : (i < out.size() ? out[i] : 0));
        }
        if (read.size() < out.size()) {
            note(key, "is short");
            read.insert(read.end(), out.begin() + static_cast<long>(read.size()), out.end());
        }
        out = std::move(read);
    }

private:
    const Json* find(const char* key) const {
        auto it = object_.find(key);
        if (it == object_.end()) {
            note(key, "is missing");
            return nullptr;
        }
        return &*it;
    }

    // A whole number, clamped (and the clamp noted) to the range the rules' arithmetic can take.
    std::optional<int> asInt(const char* key, const Json& v) const {
        constexpr int kLimit = ProgressJson::kNumberLimit;
        double d = 0;
        if (v.is_number_unsigned()) {
            const auto u = v.get<unsigned long long>();
            d = u > static_cast<unsigned long long>(kLimit) ? kLimit + 1.0 : static_cast<double>(u);
        } else if (v.is_number_integer()) {
            d = static_cast<double>(std::clamp<long long>(v.get<long long>(), -kLimit - 1LL, kLimit + 1LL));
        } else if (v.is_number_float()) {
            // Other tools may write whole numbers as 3.0.
            d = v.get<double>();
            if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
        } else {
            return std::nullopt;
        }
        if (d >= -kLimit && d <= kLimit) return static_cast<int>(d);
        const int clamped = d < 0 ? -kLimit : kLimit;
        note(key, "was " + JsonText::dump(v) + ", clamped to " + std::to_string(clamped));
        return clamped;
    }

    void note(const char* key, const std::string& problem) const {
        repairs_.push_back(where_ + "." + key + " " + problem);
    }

    // A value that cannot be used at all: noted among the repairs and among what was dropped.
    void drop(const char* key, const Json& v, const std::string& problem) const {
        note(key, problem);
        dropped_.push_back(where_ + "." + key + " " + ProgressJson::shown(v));
    }

    const Json& object_;
    std::string where_;
    std::vector<std::string>& repairs_;
    std::vector<std::string>& dropped_;
};

void readLevel(const FieldReader& f, levelInfor& l) {
    f.readInt("id", l.id);
    f.readBool("isLock", l.isLock);
    f.readIntList("arrStar", l.arrStar);
    f.readInt("totalTankMode2", l.totalTankMode2);
    f.readInt("conditionMTimes", l.conditionMTimes);
    f.readInt("conditionMSeconds", l.conditionMSeconds);
    f.readInt("conditionMKIAR", l.conditionMKIAR);
    f.readInt("conditionMHealth", l.conditionMHealth);
}

void readTank(const FieldReader& f, tankInfor& t) {
    f.readInt("id", t.id);
    f.readInt("level", t.level);
    f.readInt("blood", t.blood);
    f.readInt("damage", t.damage);
    f.readBool("isLock", t.isLock);
    f.readInt("numPiece", t.numPiece);
    f.readInt("maxLevel", t.maxLevel);
}

void readSkill(const FieldReader& f, skillInfor& s) {
    f.readInt("id", s.id);
    f.readInt("level", s.level);
    f.readBool("isLock", s.isLock);
    f.readInt("numPiece", s.numPiece);
    f.readInt("damage", s.damage);
    f.readInt("coolDown", s.coolDown);
    f.readInt("maxLevel", s.maxLevel);
}

// Every index the defaults have is filled, so no caller ever reads past the end; records beyond
// the defaults are kept as found.
template <class Record, class ReadRecord>
std::vector<Record> readArray(const Json& top, const char* key, const std::vector<Record>& defaults,
                              ReadRecord readRecord, std::vector<std::string>& repairs,
                              std::vector<std::string>& dropped) {
    auto it = top.find(key);
    if (it == top.end() || !it->is_array()) {
        repairs.push_back(std::string(key) + (it == top.end() ? " is missing" : " is not a list"));
        if (it != top.end()) dropped.push_back(std::string(key) + " " + ProgressJson::shown(*it));
        return defaults;
    }
    const Json& array = *it;
    std::vector<Record> out;
    const size_t count = std::max(array.size(), defaults.size());
    for (size_t i = 0; i < count; ++i) {
        Record record = i < defaults.size() ? defaults[i] : Record{};
        if (i >= defaults.size()) record.id = static_cast<int>(i);
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (i >= array.size()) {
            repairs.push_back(where + " is missing");
        } else if (!array[i].is_object()) {
            repairs.push_back(where + " is not a record");
            dropped.push_back(where + " " + ProgressJson::shown(array[i]));
        } else {
            readRecord(FieldReader(array[i], where, repairs, dropped), record);
        }
        out.push_back(std::move(record));
    }
    return out;
}

template <class Record>
void idsAsIndices(std::vector<Record>& records, const char* key, std::vector<std::string>& repairs) {
    for (size_t i = 0; i < records.size(); ++i) {
        Record& r = records[i];
        if (r.id == static_cast<int>(i)) continue;
        repairs.push_back(std::string(key) + "[" + std::to_string(i) + "].id " + std::to_string(r.id) +
                          " is not its index");
        r.id = static_cast<int>(i);
    }
}

// An object without any of the three lists (another file, keys spelt otherwise) holds nothing to
// keep: read as damaged, so that its text is set aside instead of being replaced without a trace.
bool holdsAnyList(const Json& value) {
    for (const char* key : {kLevelsKey, kTanksKey, kSkillsKey})
        if (value.contains(key)) return true;
    return false;
}

} // namespace

std::string ProgressJson::shown(const Json& value) {
    constexpr size_t kShownChars = 40;
    const std::string s = JsonText::dump(value);
    return s.size() > kShownChars ? s.substr(0, kShownChars) + "..." : s;
}

Json ProgressJson::toJson(const gameInfor& game) {
    Json j = Json::object();
    j[kLevelsKey] = arrayToJson(game.levelInfor, gameInfor::kLevels, levelToJson);
    j[kTanksKey] = arrayToJson(game.tankInfor, gameInfor::kTanks, tankToJson);
    j[kSkillsKey] = arrayToJson(game.skillInfor, gameInfor::kSkills, skillToJson);
    return j;
}

std::optional<gameInfor> ProgressJson::fromJson(const Json& value, const gameInfor& defaults,
                                                std::vector<std::string>& repairs, std::vector<std::string>* dropped) {
    if (!value.is_object() || !holdsAnyList(value)) return std::nullopt;
    std::vector<std::string> ignored;
    std::vector<std::string>& unusable = dropped ? *dropped : ignored;
    gameInfor game;
    game.levelInfor = readArray(value, kLevelsKey, defaults.levelInfor, readLevel, repairs, unusable);
    game.tankInfor = readArray(value, kTanksKey, defaults.tankInfor, readTank, repairs, unusable);
    game.skillInfor = readArray(value, kSkillsKey, defaults.skillInfor, readSkill, repairs, unusable);
    // A record's id is its index everywhere: skill slots and the automatic choice take skill ids,
    // the level grid finds a level's stars by id while the result stores them by index. A file
    // whose ids disagree is read as if they agreed.
    idsAsIndices(game.levelInfor, kLevelsKey, repairs);
    idsAsIndices(game.tankInfor, kTanksKey, repairs);
    idsAsIndices(game.skillInfor, kSkillsKey, repairs);
    return game;
}

} // namespace ta
