// What makes a tank body a competitor: navigation agent, movement, cannon, health.
#pragma once

namespace ta {

class GameObject;

class CompetitorTankTemplate {
public:
    // Adds the competitor's components to a tank body built by TankCatalog::buildBody.
    static void equip(GameObject& root, int type);
};

} // namespace ta
