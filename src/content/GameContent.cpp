/*
 * Fills an engine with what the game looks up later: scene definitions, the popup text template
 * and the sound clips. Scenes are handed over as definitions, so none of them is built by this
 * call.
 */
#include "content/GameContent.h"

#include "content/CampaignScene.h"
#include "content/DeathmatchScene.h"
#include "content/PopupText.h"
#include "content/SoundBank.h"
#include "content/StartScene.h"
#include "content/TestRangeScene.h"
#include "content/HazardRangeScene.h"
#include "platform/Engine.h"
#include "platform/audio/AudioService.h"

namespace ta {

void GameContent::registerAll(Engine& engine) {
    engine.scenes().registerScene(TestRangeScene::definition());
    engine.scenes().registerScene(HazardRangeScene::definition());
    engine.scenes().registerScene(StartScene::definition());
    engine.scenes().registerScene(DeathmatchScene::definition());
    engine.scenes().registerScene(CampaignScene::definition());
    // The path is the key the template is stored under; code that loads it must use the same
    // string.
    engine.resources().add("Prefabs/PopupTextPrefab", PopupText::prefab());
    SoundBank::registerAll(engine.service<AudioService>().clips());
}

} // namespace ta
