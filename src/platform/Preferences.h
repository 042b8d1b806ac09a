// The stored preferences: ints, floats and strings by key, persisted atomically on each change.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace ta {

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    // An empty folder keeps the values in memory only.
    explicit Preferences(std::filesystem::path folder = {});

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
    void deleteKey(const std::string& key);
    void deleteAll();
    bool save() const;

    // The preferences of the running game (set by the application; in-memory until then).
    static Preferences& current();
    static void setCurrent(Preferences* prefs);

private:
    using Value = std::variant<int, float, std::string>;
    void load();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

} // namespace ta
