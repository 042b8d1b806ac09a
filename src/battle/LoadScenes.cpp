#include "battle/LoadScenes.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManagerBackground.h"
#include "maps/HazardPiece.h"
#include "maps/MapTraps.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/GeneralScript.h"

namespace ta {

float LoadScenes::shownProgress(float progress) { return std::clamp(progress / kBuildingProgressEnd, 0.0f, 1.0f); }

// Rounds down: a load progress of 0.3 becomes 0.333 on the bar and reads 33%.
std::string LoadScenes::percentText(float shown) {
    // A hair of slack: 0.45 / 0.9 comes out a rounding error below one half.
    constexpr float kSlack = 1e-4f;
    return std::to_string(static_cast<int>(std::floor(shown * 100.0f + kSlack))) + "%";
}

void LoadScenes::LoadScenesLevel(int sceneIndex) {
    if (loading_) {
        Log::debug("menu", "scene {} asked for while a load is under way; ignored", sceneIndex);
        return;
    }
    stopDemoTanks();
    stopHazards();
    startSequence(LoadAsynchronously(sceneIndex));
}

// Without a demo battle in the scene there is nothing to stop.
void LoadScenes::stopDemoTanks() {
    GameManagerBackground* demo = GameManagerBackground::Instance();
    if (!demo || !demo->competitorNT) return;
    for (Transform* tank : demo->competitorNT->transform().children()) tank->gameObject().setActive(false);
}

// The start scene's hazards stop with its tanks, in the same frame: none of them acts under the
// new battle's mode or sounds on the loading screen.
void LoadScenes::stopHazards() {
    for (MapTraps* traps : engine().findObjectsOfType<MapTraps>()) traps->setEnabled(false);
    for (HazardPiece* piece : engine().findObjectsOfType<HazardPiece>()) piece->gameObject().setActive(false);
}

Sequence LoadScenes::LoadAsynchronously(int sceneIndex) {
    const std::shared_ptr<AsyncOperation> operation = engine().scenes().loadSceneAsync(sceneIndex);
    // Without an operation no load has begun; leaving before loading_ is raised lets the menu ask
    // again.
    if (!operation) co_return;
    loading_ = true;
    // Runs before the first co_await, so the mode is set by the time the sequence first yields. A
    // scene index other than the two battle scenes still loads, but shows no screen and leaves the
    // mode as it was.
    showLoadingScreen(sceneIndex);
    while (!operation->isDone()) {
        showProgress(operation->progress());
        co_await nextFrame();
    }
}

void LoadScenes::showLoadingScreen(int sceneIndex) {
    if (sceneIndex == kCampaignScene) {
        if (loadingScene2) loadingScene2->setActive(true);
        GeneralScript::setMode(BattleMode::Campaign);
    } else if (sceneIndex == kDeathmatchScene) {
        if (loadingScene1) loadingScene1->setActive(true);
        GeneralScript::setMode(BattleMode::Deathmatch);
    }
}

// Both screens follow the load, whichever of them is shown.
void LoadScenes::showProgress(float progress) {
    const float shown = shownProgress(progress);
    const std::string text = percentText(shown);
    for (const Ref<Slider>* s : {&slider1, &slider2})
        if (*s) (*s)->setValue(shown);
    for (const Ref<Text>* t : {&progressText1, &progressText2})
        if (*t) (*t)->setText(text);
}

} // namespace ta
