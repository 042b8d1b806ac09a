#include "content/StartScene.h"

#include <algorithm>
#include <string>

#include "content/LevelTable.h"
#include "content/SoundBank.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"
#include "state/WriteLevelInfo.h"

namespace ta {

namespace {

constexpr int kDeathmatchScene = 1;
constexpr int kCampaignScene = 2;

// A finished level's next-level (1) or play-again (2) request, taken once.
int requestedLevel() {
    const int request = GeneralScript::checkNextLevel;
    GeneralScript::checkNextLevel = 0;
    const int last = GeneralScript::numSelectedLevel;
    if (last < 0) return 0;
    if (request == 1) return std::min(last + 1, LevelTable::kLevels - 1);
    if (request == 2) return last;
    return 0;
}

void buildMenu(Engine& engine) {
    engine.service<EventSystem>();
    GeneralScript::setMode(BattleMode::Demo);
    GameObject* root = engine.createObject("StartMenu");
    // Writes the default progress on the first run; existing progress is left alone.
    root->addComponent<WriteLevelInfo>()->game = DefaultProgress::record();
    GameObject* camObject = engine.createObject("MenuCamera", &root->transform());
    camObject->transform().setLocalPosition({0, 10, -20});
    camObject->transform().lookAt({0, 0, 0});
    camObject->addComponent<Camera>()->setBackgroundColor({0.10f, 0.14f, 0.22f, 1});
    if (GeneralScript::onOffMusic) {
        auto* music = engine.createObject("Music", &root->transform())->addComponent<AudioSource>(SoundBank::kMenuMusic, true);
        music->setPlayOnAwake(true);
    }
    GameObject* canvas = UiFactory::canvas(engine, "Menu", &root->transform());
    Transform& c = canvas->transform();
    UiFactory::label(engine, "Title", c, {0.5f, 0.75f}, {0, 0}, {1400, 220}, "TANK ARENA", 150, UiFactory::kTextGold);
    Button* play = UiFactory::button(engine, "BtnDeathmatch", c, {0.5f, 0.4f}, {0, 0}, {560, 160}, "DEATHMATCH",
                                     UiFactory::kButton, 64);
    play->onClick().addListener([&engine] {
        GeneralScript::setMode(BattleMode::Deathmatch);
        engine.scenes().loadSceneAsync(kDeathmatchScene);
    });
    // Until the level screens exist: the level a finished one asked for, else the first.
    const int level = requestedLevel();
    Button* campaign = UiFactory::button(engine, "BtnCampaign", c, {0.5f, 0.22f}, {0, 0}, {560, 160},
                                         "LEVEL " + std::to_string(level + 1), UiFactory::kButton, 64);
    campaign->onClick().addListener([&engine, level] {
        GeneralScript::setMode(BattleMode::Campaign);
        LevelTable::selectLevel(level);
        engine.scenes().loadSceneAsync(kCampaignScene);
    });
    engine.onBackRequested = [&engine] { engine.quitRequested = true; };
}

} // namespace

SceneDefinition StartScene::definition() {
    SceneDefinition def;
    def.name = kName;
    def.buildIndex = kBuildIndex;
    def.stages.push_back(buildMenu);
    return def;
}

} // namespace ta
