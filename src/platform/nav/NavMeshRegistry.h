// Which navigation meshes exist in the engine; the newest enabled one serves the queries.
#pragma once
#include <memory>
#include <vector>

#include "platform/EngineService.h"

namespace ta {

class Engine;
class NavMeshData;
class NavMeshSurface;

class NavMeshRegistry : public EngineService {
public:
    explicit NavMeshRegistry(Engine&) {}

    void add(NavMeshSurface& surface);
    void remove(NavMeshSurface& surface);
    std::shared_ptr<NavMeshData> current() const;

private:
    // Surfaces remove themselves in onDisable/onDestroy, so the pointers never dangle.
    std::vector<NavMeshSurface*> surfaces_;
};

} // namespace ta
