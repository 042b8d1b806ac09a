// The seven arenas: their themes, ground, walls and obstacles, spawn points and camera, as
// templates whose first child "map1".."map7" names the arena.
#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Prefab.h"
#include "platform/render/MeshKind.h"

namespace ta {

class ArenaCatalog {
public:
    static constexpr int kArenas = 7;
    static constexpr float kHalfSize = 25.0f;  // arenas are 50 x 50, centred on the origin
    static constexpr float kWallHeight = 2.0f;
    static constexpr float kWallThickness = 1.0f;

    struct Obstacle {
        glm::vec3 centre;  // centre of the base, on the ground
        glm::vec3 size;
        MeshKind mesh = MeshKind::Box;
        float yaw = 0;
    };

    struct Theme {
        std::string name;  // the template's name
        glm::vec4 ground, wall, obstacle, accent, sky;
        std::vector<Obstacle> obstacles;
        std::array<glm::vec3, 4> spawns;
        std::array<float, 4> spawnYaw;
    };

    static const Theme& theme(int kind);
    static Prefab arena(int kind);
    static std::vector<Prefab> allArenas();

    // A test option: every deathmatch round (and the hazard range) on arena `kind` 0..6; -1
    // lets the deathmatch pick among all arenas.
    static void pinArena(int kind);
    static int pinnedArena();
    // The deathmatch's arena templates: all of them, or only the pinned one.
    static std::vector<Prefab> deathmatchArenas();
};

} // namespace ta
