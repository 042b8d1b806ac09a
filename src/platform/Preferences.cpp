/*
 * Keeps ints, floats and strings in one map by key and mirrors that map to a JSON file.
 * Construction with a folder reads the file through fromText, which salvages value by value; a
 * file that cannot be parsed is moved aside, and a repaired one is copied and then rewritten. The
 * getters convert between int and float where the value allows it, and otherwise report the key
 * and return the fallback. The setters go through store, which rewrites the whole file after each
 * change unless changeTogether is holding writes back. With no file path set, everything works in
 * memory and saving counts as success.
 */
#include "platform/Preferences.h"

#include <cmath>
#include <limits>

#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace ta {

namespace {

constexpr const char* kLogTag = "prefs";
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";
// Held as a double so that readFloat can compare a parsed double with it before narrowing.
constexpr double kFloatMax = std::numeric_limits<float>::max();

Preferences* gCurrent = nullptr;

// Cuts the dumped value to 40 bytes plus "...", so a huge damaged value cannot flood a log line.
std::string shown(const Json& v) {
    std::string s = JsonText::dump(v);
    constexpr size_t kShownChars = 40;
    return s.size() > kShownChars ? s.substr(0, kShownChars) + "..." : s;
}

// Reads one section's values, noting each that is dropped or clamped as "<section>.<key> ...".
class SectionReader {
public:
    // Keeps the pointer and the reference, not copies: both the section name and the list must
    // outlive the reader.
    SectionReader(const char* section, std::vector<std::string>& repairs) : section_(section), repairs_(repairs) {}

    std::optional<int> readInt(const std::string& key, const Json& v) const {
        if (!v.is_number()) return dropped(key, v, "is not a number");
        double d = 0;
        long long whole = 0;
        // Tested before is_number_integer, which is also true for unsigned values. A value past
        // the long long range is capped first; a plain cast would turn it negative and the clamp
        // below would then pick the smallest int instead of the largest.
        if (v.is_number_unsigned()) {
            const auto u = v.get<unsigned long long>();
            whole = u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                        ? std::numeric_limits<long long>::max()
                        : static_cast<long long>(u);
            d = static_cast<double>(whole);
        } else if (v.is_number_integer()) {
            whole = v.get<long long>();
            d = static_cast<double>(whole);
        } else {
            d = v.get<double>();
            // A float with no fraction passes, so 3.0 is read as 3 while 2.5 is dropped.
            if (d != std::floor(d)) return dropped(key, v, "is not a whole number");
        }
        constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
        // Compared as doubles before any conversion: a double outside the int range has no int.
        if (d < kMin || d > kMax) {
            // For example 3000000000 becomes 2147483647. The value is kept at the limit, not
            // dropped, and the note still makes load rewrite the file.
            const int clamped = d < kMin ? kMin : kMax;
            note(key, shown(v) + " is past the range of a whole number; set to " + std::to_string(clamped));
            return clamped;
        }
        return v.is_number_float() ? static_cast<int>(d) : static_cast<int>(whole);
    }

    std::optional<float> readFloat(const std::string& key, const Json& v) const {
        if (!v.is_number()) return dropped<float>(key, v, "is not a number");
        const double d = v.get<double>();
        // Checked while still a double, since converting one outside the float range is undefined;
        // 1e39 becomes the largest float.
        if (std::fabs(d) > kFloatMax) {
            note(key, shown(v) + " is past the range of a float; set to the largest float");
            return static_cast<float>(d < 0 ? -kFloatMax : kFloatMax);
        }
        return static_cast<float>(d);
    }

    std::optional<std::string> readString(const std::string& key, const Json& v) const {
        if (!v.is_string()) return dropped<std::string>(key, v, "is not a string");
        return v.get_ref<const std::string&>();
    }

    // Gives lines such as "ints.coins 2.5 is not a whole number; dropped".
    void note(const std::string& key, const std::string& what) const {
        repairs_.push_back(std::string(section_) + "." + key + " " + what);
    }

private:
    template <class T = int>
    std::optional<T> dropped(const std::string& key, const Json& v, const char* why) const {
        note(key, shown(v) + " " + why + "; dropped");
        return std::nullopt;
    }

    const char* section_;
    std::vector<std::string>& repairs_;
};

} // namespace

// The file name is set before load, which needs it both to read and to write a repaired file back.
Preferences::Preferences(std::filesystem::path folder) {
    if (!folder.empty()) {
        file_ = folder / kFileName;
        load();
    }
}

Preferences& Preferences::current() {
    // One shared fallback while no instance is set. Values written to it are not carried over to
    // an instance set later.
    static Preferences memoryOnly;
    return gCurrent ? *gCurrent : memoryOnly;
}

// The pointer is not owned: the instance must outlive its use here, or be replaced with null
// first.
void Preferences::setCurrent(Preferences* prefs) { gCurrent = prefs; }

std::optional<Preferences> Preferences::fromText(const std::string& text, std::string& problem,
                                                 std::vector<std::string>& repairs) {
    const std::optional<Json> json = JsonText::parse(text, &problem);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    // Built without a folder, so nothing here touches the disk.
    Preferences prefs;
    // Read in place: a value is never copied to be looked at.
    for (const auto& [section, values] : json->items()) {
        const bool known = section == kInts || section == kFloats || section == kStrings;
        if (!known || !values.is_object()) {
            repairs.push_back(shown(section) + (known ? " is not an object" : " is not a section") + "; dropped");
            continue;
        }
        const SectionReader reader(section == kInts ? kInts : section == kFloats ? kFloats : kStrings, repairs);
        for (const auto& [key, v] : values.items()) {
            // All three sections share one key space, so a key in both "ints" and "floats" counts
            // as stored twice. Only a value that was accepted holds the key: if the first was
            // dropped, a later one can still fill it.
            if (prefs.values_.count(key)) {
                reader.note(key, "is stored twice; the first one is kept");
                continue;
            }
            std::optional<Value> value;
            if (section == kInts) {
                if (auto i = reader.readInt(key, v)) value = *i;
            } else if (section == kFloats) {
                if (auto f = reader.readFloat(key, v)) value = *f;
            } else if (auto s = reader.readString(key, v)) {
                value = std::move(*s);
            }
            // Empty here means the reader dropped the value and has already noted why.
            if (value) prefs.values_.emplace(key, std::move(*value));
        }
    }
    return prefs;
}

void Preferences::load() {
    const AtomicFile::Contents read = AtomicFile::readAtMost(file_, kMaxFileBytes);
    switch (read.found) {
    case AtomicFile::Found::Missing: return;  // first run
    case AtomicFile::Found::Unreadable:
        // Never replaced while it cannot be read (the writes refuse): it may hold the player's coins.
        Log::warn(kLogTag, "cannot read {} ({}); the preferences start empty and are not saved", file_.string(),
                  read.problem);
        return;
    case AtomicFile::Found::TooLarge: return setAside(read.problem);
    case AtomicFile::Found::Text: break;
    }
    std::string problem;
    std::vector<std::string> repairs;
    std::optional<Preferences> stored = fromText(read.text, problem, repairs);
    if (!stored) return setAside(problem);
    // Only the values are taken over: the parsed object has no file path, and assigning it whole
    // would lose this one's.
    values_ = std::move(stored->values_);
    if (repairs.empty()) return;
    Log::warn(kLogTag, "{}: kept the good values; {}", file_.string(), Log::summary(repairs));
    // The original once, then the repaired text, so that the next start finds nothing to repair.
    AtomicFile::keepCopy(file_, read.text);
    save();
}

void Preferences::setAside(const std::string& problem) {
    Log::warn(kLogTag, "the preferences file {} is damaged ({}); using defaults", file_.string(), problem);
    AtomicFile::moveAside(file_);
}

std::string Preferences::text() const {
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (const auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v)) ints[k] = *i;
        else if (auto* f = std::get_if<float>(&v)) floats[k] = std::isfinite(*f) ? *f : 0.0f;
        else strings[k] = std::get<std::string>(v);
    }
    Json all = Json::object();
    all[kInts] = std::move(ints);
    all[kFloats] = std::move(floats);
    all[kStrings] = std::move(strings);
    return JsonText::dump(all);
}

bool Preferences::save() const {
    if (file_.empty()) return true;
    return AtomicFile::write(file_, text());
}

namespace {

// A float is an int only when it is whole and in the int range (2^31 is the first float past it).
constexpr float kIntEnd = 2147483648.0f;

std::optional<int> storedAsInt(const std::variant<int, float, std::string>& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    // The lower bound is included because -2^31 is both a float and an int; the upper is excluded
    // because 2^31 is one past the largest int. Not-a-number fails the floor comparison, and
    // infinities fail the range.
    if (auto* f = std::get_if<float>(&v); f && *f == std::floor(*f) && *f >= -kIntEnd && *f < kIntEnd)
        return static_cast<int>(*f);
    return std::nullopt;
}

std::optional<float> storedAsFloat(const std::variant<int, float, std::string>& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    // Ints beyond 2^24 may round: 16777217 reads as 16777216.
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return std::nullopt;
}

} // namespace

void Preferences::reportUnusable(const std::string& key, const char* wanted) const {
    // The set is mutable so that the const getters can record a key here; a getter called every
    // frame then warns and copies once.
    if (!keptAside_.insert(key).second) return;
    const auto it = values_.find(key);
    const std::string stored =
        it == values_.end() ? "nothing" : shown(std::visit([](const auto& v) { return Json(v); }, it->second));
    Log::warn(kLogTag, "{} holds {}, which cannot be used as {}; the file is kept as it is", key, stored, wanted);
    if (file_.empty()) return;
    // The file as it is on disk; what memory holds when it cannot be read.
    const AtomicFile::Contents onDisk = AtomicFile::readAtMost(file_, kMaxFileBytes);
    AtomicFile::keepCopy(file_, onDisk.found == AtomicFile::Found::Text ? onDisk.text : text());
}

int Preferences::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A stored 3.0 is returned as 3; a stored 2.5 is reported and gives the fallback.
    if (auto i = storedAsInt(it->second)) return *i;
    reportUnusable(key, "a whole number");
    return fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto f = storedAsFloat(it->second)) return *f;
    reportUnusable(key, "a number");
    return fallback;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    reportUnusable(key, "a string");
    return fallback;
}

// A value of another kind that the new one could not have been read from is kept before it goes.
void Preferences::store(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Int and float count as one kind here: putting 2.5 over 3 makes no copy, putting 3 over a
        // string does.
        const bool readable = std::holds_alternative<std::string>(value)
                                  ? std::holds_alternative<std::string>(it->second)
                                  : !std::holds_alternative<std::string>(it->second);
        // Must come before the assignment and the save, because it reads the old value from the
        // map and the old file from disk.
        if (!readable) reportUnusable(key, std::holds_alternative<std::string>(value) ? "a string" : "a number");
    }
    values_[key] = std::move(value);
    if (!batching_) save();
}

void Preferences::setInt(const std::string& key, int value) { store(key, value); }

void Preferences::setFloat(const std::string& key, float value) {
    // The value stored earlier under the key, if there is one, stays.
    if (std::isnan(value)) {
        Log::warn(kLogTag, "{} is not stored: not a number", key);
        return;
    }
    if (std::isinf(value)) {
        Log::warn(kLogTag, "{} is past the range of a float; stored as the largest float", key);
        value = std::copysign(static_cast<float>(kFloatMax), value);
    }
    store(key, value);
}

void Preferences::setString(const std::string& key, const std::string& value) { store(key, value); }

void Preferences::deleteKey(const std::string& key) {
    // Removing a key that is not there writes nothing.
    if (values_.erase(key) && !batching_) save();
}

void Preferences::deleteAll() {
    values_.clear();
    if (!batching_) save();
}

bool Preferences::changeTogether(const std::function<void(Preferences&)>& changes) {
    // A full copy, put back if the write fails. Since changes may call any setter or start a
    // nested batch, undoing single keys would not be enough.
    const std::map<std::string, Value> before = values_;
    const bool outer = batching_;
    batching_ = true;
    changes(*this);
    // Restored before the save, to the earlier value and not to false, so that a nested batch does
    // not end the outer one's hold on writes. True from a nested call means only that its changes
    // are in memory; if the outer write fails they are rolled back too.
    batching_ = outer;
    // A batch inside a batch is written by the outer one.
    if (outer || save()) return true;
    values_ = before;
    return false;
}

} // namespace ta
