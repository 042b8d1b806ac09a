/*
 * Keeps surfaces in the order they were added; adding one again moves it to the end, and current
 * searches backwards for the first with a mesh.
 */
#include "platform/nav/NavMeshRegistry.h"

#include <algorithm>

#include "platform/nav/NavMeshSurface.h"

namespace ta {

void NavMeshRegistry::add(NavMeshSurface& surface) {
    remove(surface);
    surfaces_.push_back(&surface);
}

void NavMeshRegistry::remove(NavMeshSurface& surface) { std::erase(surfaces_, &surface); }

std::shared_ptr<NavMeshData> NavMeshRegistry::current() const {
    for (auto it = surfaces_.rbegin(); it != surfaces_.rend(); ++it)
        if ((*it)->data()) return (*it)->data();
    return nullptr;
}

} // namespace ta
