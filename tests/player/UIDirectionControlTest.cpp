// The health bar's fixed orientation: it keeps the turn its holder had at start however the tank
// under it turns, unless told to follow the tank.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/Engine.h"
#include "player/UIDirectionControl.h"

namespace ta {
namespace {

constexpr double kFrame = 1.0 / 60.0;

bool sameTurn(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

TEST(UIDirectionControl, BarKeepsItsHoldersStartTurnWhileTheTankTurns) {
    for (bool relative : {true, false}) {
        Engine engine;
        GameObject* tank = nullptr;
        GameObject* holder = nullptr;
        UIDirectionControl* bar = nullptr;
        engine.build([&] {
            tank = engine.createObject("Tank");
            holder = engine.createObject("HealthBarHolder", &tank->transform());
            holder->transform().setLocalEulerAngles({50, 0, 0});
            bar = engine.createObject("HealthBar", &holder->transform())->addComponent<UIDirectionControl>();
            bar->m_UseRelativeRotation = relative;
        });
        const glm::quat tilt = holder->transform().localRotation();
        engine.frame(kFrame);
        EXPECT_TRUE(sameTurn(bar->m_RelativeRotation, tilt)) << "relative " << relative;

        tank->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        engine.frame(kFrame);
        const glm::quat followed = tank->transform().rotation() * tilt;
        EXPECT_TRUE(sameTurn(bar->transform().rotation(), relative ? tilt : followed)) << "relative " << relative;
    }
}

} // namespace
} // namespace ta
