/*
 * Gives access to a template's name and factory and looks templates up by path; an empty Prefab
 * has an empty name and builds nothing, so a failed load can still be used.
 */
#include "platform/Prefab.h"

#include "platform/Log.h"

namespace ta {

const std::string& Prefab::name() const {
    static const std::string empty;
    return data_ ? data_->name : empty;
}

void Prefab::build(GameObject& root) const {
    if (data_ && data_->build) data_->build(root);
}

Prefab Resources::load(const std::string& path) const {
    auto it = prefabs_.find(path);
    if (it == prefabs_.end()) {
        Log::warn("resources", "no template registered under \"{}\"", path);
        return {};
    }
    return it->second;
}

} // namespace ta
