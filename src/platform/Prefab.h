// A template: a named factory that builds a fresh object tree under a root the engine made.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ta {

class GameObject;

class Prefab {
public:
    using Build = std::function<void(GameObject& root)>;
    Prefab() = default;
    Prefab(std::string name, Build build)
        : data_(std::make_shared<Data>(Data{std::move(name), std::move(build)})) {}

    bool valid() const { return data_ != nullptr; }
    explicit operator bool() const { return valid(); }
    const std::string& name() const;
    void build(GameObject& root) const;

private:
    struct Data {
        std::string name;
        Build build;
    };
    std::shared_ptr<const Data> data_;
};

// Templates loaded by path, such as "Prefabs/PopupTextPrefab".
class Resources {
public:
    void add(const std::string& path, Prefab prefab) { prefabs_[path] = std::move(prefab); }
    // An invalid Prefab when nothing is registered under the path.
    Prefab load(const std::string& path) const;

private:
    std::map<std::string, Prefab> prefabs_;
};

} // namespace ta
