#include "player/ControlsHint.h"

#include <glm/glm.hpp>

#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "player/ButtonShooting.h"
#include "player/TankMovement.h"
#include "state/BattleModeRules.h"
#include "state/BattleSeam.h"

namespace ta {

void ControlsHint::start() {
    // A run that nothing sees (a headless battle) has no one to teach, and keeps the stored
    // preferences as they are.
    showing_ = !engine().config().unseen && BattleModeRules::current().playerFights &&
               Preferences::current().getInt(kLearnedKey, 0) == 0;
    if (!showing_) finish(false);
}

void ControlsHint::update() {
    if (!showing_) return;
    // Only while there is a tank to drive: not over the skill choice, a round's message or a result.
    if (panel) panel->setActive(playerTankActive());
    moved_ = moved_ || playerDrives();
    fired_ = fired_ || playerFires();
    if (moved_ && fired_) finish(true);
}

bool ControlsHint::playerTankActive() const {
    const BattleSeam* battle = BattleSeam::current();
    const Transform* tank = battle ? battle->playerTank() : nullptr;
    return tank && tank->gameObject().activeInHierarchy();
}

bool ControlsHint::playerDrives() const {
    const BattleSeam* battle = BattleSeam::current();
    Transform* tank = battle ? battle->playerTank() : nullptr;
    const TankMovement* movement = tank ? tank->gameObject().getComponent<TankMovement>() : nullptr;
    return movement && glm::dot(movement->movement, movement->movement) > 0.0f;
}

// The fire button held by a finger, the space bar or a controller's fire button.
bool ControlsHint::playerFires() const {
    const Input& input = engine().input();
    if (input.getKey("space") || input.getButton("Fire")) return true;
    const BattleSeam* battle = BattleSeam::current();
    GameObject* button = battle ? battle->fireButton() : nullptr;
    const ButtonShooting* fire = button ? button->getComponent<ButtonShooting>() : nullptr;
    return fire && fire->check;
}

void ControlsHint::finish(bool remember) {
    showing_ = false;
    if (panel) panel->setActive(false);
    if (remember) Preferences::current().setInt(kLearnedKey, 1);
    setEnabled(false);
}

} // namespace ta
