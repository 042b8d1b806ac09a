// The stored preferences: ints, floats and strings by key, persisted atomically on each change.
// Each stored value is read on its own: a bad one falls back to the caller's default and never
// costs the others. A value is read as the kind the caller asks for whenever it can be (a whole
// number as a float balance, an integral float as an int); one that cannot is copied aside with
// the file before anything replaces it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace ta {

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";
    // A few hundred bytes in practice: anything far larger is not a preferences file.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    // An empty folder keeps the values in memory only.
    explicit Preferences(std::filesystem::path folder = {});

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    // An infinite value is stored as the largest float of its sign; not-a-number is not stored.
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
    void deleteKey(const std::string& key);
    void deleteAll();
    bool save() const;
    // Several changes in one atomic write: after it, either all of them are stored (true) or,
    // the write failing, none are, in memory too.
    [[nodiscard]] bool changeTogether(const std::function<void(Preferences&)>& changes);
    // Warns, once per key, that the stored value of `key` cannot be used as `wanted`, and keeps a
    // copy of the file, so that nothing written later loses it.
    void reportUnusable(const std::string& key, const char* wanted) const;

    // The file's text: {"ints":{...},"floats":{...},"strings":{...}}.
    std::string text() const;
    // Memory-only preferences from a stored text. Nothing, and why in `problem`, when the text is
    // not a preferences file at all; otherwise every good value, each value dropped or clamped
    // being described in `repairs`.
    static std::optional<Preferences> fromText(const std::string& text, std::string& problem,
                                               std::vector<std::string>& repairs);

    // The preferences of the running game (set by the application; in-memory until then).
    static Preferences& current();
    static void setCurrent(Preferences* prefs);

private:
    using Value = std::variant<int, float, std::string>;
    void load();
    void setAside(const std::string& problem);
    void store(const std::string& key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool batching_ = false;
    mutable std::set<std::string> keptAside_;
};

} // namespace ta
