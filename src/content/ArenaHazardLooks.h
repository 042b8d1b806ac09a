// What the seven arenas carry for their hazards, and how it looks: the laser station's towers on
// their mounts, the canyon's stone ramp and catch platform, the burnt grassland's fire spots, the
// airfield's plane lanes and runway marks, the volcanoes beyond the black rock's walls and its
// lava streams, the oasis's gun towers among sand and palms, the glacier's snowball drifts and ice. It fits each arena with its hazard
// controller and the controller with its templates and places.
#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace ta {

class GameObject;
class Transform;

class ArenaHazardLooks {
public:
    // The fewest places a controller's distinct draws need.
    static constexpr int kMinStonePoints = 3;
    static constexpr int kMinFireSpots = 3;
    static constexpr int kMinPlaneLanes = 2;
    static constexpr float kPlaneHeight = 9.0f;
    static constexpr int kMinSnowPoints = 3;
    static constexpr int kGunSpeedIndex = 1;  // the towers' usual bullet speed, 15

    struct Tower {
        glm::vec3 centre;
        float baseSize;     // width of the square base that blocks the tanks
        float mountRadius;  // the beam starts this far from the centre, outside the base
    };

    struct Volcano {
        glm::vec3 centre;
        float yaw;  // the vents face the arena's centre
    };

    static const std::vector<Tower>& towers();
    static const std::vector<Volcano>& volcanoes();
    static const std::vector<Tower>& gunTowers();
    static const std::vector<glm::vec3>& snowLaunchPoints();
    static const std::vector<glm::vec3>& stoneLaunchPoints();
    static const std::vector<glm::vec3>& fireSpots();
    // Where each lane's planes start, west of the arena, flying east; neighbours in order.
    static const std::vector<glm::vec3>& planeStarts();

    // Adds arena `kind`'s hazard controller to `root` and builds what it uses under `map`.
    static void fit(GameObject& root, Transform& map, int kind);

    // For measuring what the hazards cost: when off, the arenas keep their looks and their
    // controllers, but the controllers get no templates or places and so make nothing.
    static void setHazardsFed(bool fed);
};

} // namespace ta
