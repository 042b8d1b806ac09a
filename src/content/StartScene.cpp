#include "content/StartScene.h"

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
    // Until the level screens exist: the first level of the campaign.
    Button* campaign = UiFactory::button(engine, "BtnCampaign", c, {0.5f, 0.22f}, {0, 0}, {560, 160}, "LEVEL 1",
                                         UiFactory::kButton, 64);
    campaign->onClick().addListener([&engine] {
        GeneralScript::setMode(BattleMode::Campaign);
        LevelTable::selectLevel(0);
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
