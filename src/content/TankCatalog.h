// The ten tank types' looks and the player and competitor templates built from them, with the
// object layout every tank shares: root (body, collider, tag, health), hull first child with the
// hull mesh first and the turret second (turret mesh first, then the fire points), "Audios",
// "DustTrailLeft" and "DustTrailRight".
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Prefab.h"
#include "platform/render/MeshKind.h"

namespace ta {

class GameObject;
class Image;
class Slider;
class Transform;

class TankCatalog {
public:
    static constexpr int kTypes = 10;

    // The scale of a tank's root that the game's tank numbers are given against: a boss comes at
    // 6.2, the enlarge skill grows a tank from 6 to 7, and shields and effects go below the root at
    // scales such as 0.6. The looks are sized in world units and everything below the root is built
    // divided by this, so a tank is as large in the world as its look says.
    static constexpr float kRootScale = 6.0f;
    static glm::vec3 belowRoot(const glm::vec3& world) { return world / kRootScale; }

    struct Look {
        std::string name;
        glm::vec3 hullSize;
        MeshKind turretMesh;
        glm::vec3 turretSize;
        float barrelLength;
        float barrelWidth;
        glm::vec4 playerColor;
        glm::vec4 competitorColor;
    };

    static const Look& look(int type);
    static Prefab playerTank(int type);
    static Prefab competitorTank(int type);
    static std::vector<Prefab> allPlayerTanks();
    static std::vector<Prefab> allCompetitorTanks();

    // The parts every tank has; PlayerTankTemplate and CompetitorTankTemplate add the components.
    static void buildBody(GameObject& root, int type, bool player);
    // The box both kinds of tank collide with: the hull and its tracks, from the ground up.
    static void addHullCollider(GameObject& root, int type);

    // A world-space health bar over the tank ("HealthBarHolder" / "HealthBar" / "Slider" / "Fill")
    // in a light frame ("HealthBar" / "Frame") that keeps its tilt towards the arena camera however
    // the tank turns.
    struct HealthBar {
        Slider* slider;
        Image* fill;
    };
    static HealthBar buildHealthBar(GameObject& root);

    // Who is who at a glance: a small arrow pointing down at the tank from over its health bar,
    // and for the player's tank also an open hoop on the ground around it. Looks only: no collider.
    static void addMarker(GameObject& root, const glm::vec4& color, bool groundHoop);

    // Muzzles 1..count-1 around "FirePoint0": the fan of five (types 2 and 7), the spread of three
    // (type 4), the twin barrels (type 5) and the three split muzzles (type 6).
    static void addMuzzles(Transform& firePoints, int type, int count);
};

} // namespace ta
