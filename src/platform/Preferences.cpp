#include "platform/Preferences.h"

#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace ta {

namespace {
Preferences* gCurrent = nullptr;
} // namespace

Preferences::Preferences(std::filesystem::path folder) {
    if (!folder.empty()) {
        file_ = folder / kFileName;
        load();
    }
}

Preferences& Preferences::current() {
    static Preferences memoryOnly;
    return gCurrent ? *gCurrent : memoryOnly;
}

void Preferences::setCurrent(Preferences* prefs) { gCurrent = prefs; }

void Preferences::load() {
    auto text = AtomicFile::read(file_);
    if (!text) return;  // first run
    auto json = JsonText::parse(*text);
    bool ok = json && json->is_object();
    if (ok) {
        try {
            const Json ints = json->value("ints", Json::object());
            const Json floats = json->value("floats", Json::object());
            const Json strings = json->value("strings", Json::object());
            for (auto& [k, v] : ints.items()) values_[k] = v.get<int>();
            for (auto& [k, v] : floats.items()) values_[k] = v.get<float>();
            for (auto& [k, v] : strings.items()) values_[k] = v.get<std::string>();
        } catch (const Json::exception&) {
            ok = false;
        }
    }
    if (!ok) {
        values_.clear();
        Log::warn("prefs", "the preferences file {} is damaged; using defaults", file_.string());
        AtomicFile::moveAside(file_);
    }
}

bool Preferences::save() const {
    if (file_.empty()) return true;
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (const auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v)) ints[k] = *i;
        else if (auto* f = std::get_if<float>(&v)) floats[k] = *f;
        else strings[k] = std::get<std::string>(v);
    }
    Json all = {{"ints", ints}, {"floats", floats}, {"strings", strings}};
    return AtomicFile::write(file_, JsonText::dump(all));
}

int Preferences::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

void Preferences::setInt(const std::string& key, int value) {
    values_[key] = value;
    save();
}

void Preferences::setFloat(const std::string& key, float value) {
    values_[key] = value;
    save();
}

void Preferences::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    save();
}

void Preferences::deleteKey(const std::string& key) {
    if (values_.erase(key)) save();
}

void Preferences::deleteAll() {
    values_.clear();
    save();
}

} // namespace ta
