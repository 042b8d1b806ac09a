#include "content/StartScene.h"

#include "battle/GameManagerBackground.h"
#include "battle/LoadScenes.h"
#include "content/CampaignScreen.h"
#include "content/CardShopScreen.h"
#include "content/ChestShopScreen.h"
#include "content/CoinShopScreen.h"
#include "content/DeathmatchScreen.h"
#include "content/HomeScreen.h"
#include "content/InventoryScreen.h"
#include "content/LevelTable.h"
#include "content/LoadingScreen.h"
#include "content/MenuScreenKit.h"
#include "content/QuestionsScreen.h"
#include "content/ServiceObjects.h"
#include "content/SettingsScreen.h"
#include "content/SkillIcons.h"
#include "content/SoundBank.h"
#include "content/TankCatalog.h"
#include "menu/MenuFocus.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"
#include "state/WriteLevelInfo.h"

namespace ta {

namespace {

constexpr glm::vec4 kFocusColor{1.0f, 0.92f, 0.35f, 1};
constexpr float kFocusBar = 8.0f;
constexpr int kFocusSortOrder = 25;

// The screens in the canvas's order, which is the order they draw in.
void buildMenuScreens(Engine& engine, Transform& root, StartSceneGame& game, LoadScenes& loader) {
    GameObject* canvas = MenuScreenKit::canvasOf(engine, "Menu", root);
    Transform& c = canvas->transform();
    game.home = HomeScreen::build(engine, c, game);
    game.mode1 = DeathmatchScreen::build(engine, c, game, loader);
    game.mode2 = CampaignScreen::build(engine, c, game, loader);
    game.shop = ChestShopScreen::build(engine, c, game);
    game.inventory = InventoryScreen::build(engine, c, game);
    game.shopCard = CardShopScreen::build(engine, c, game);
    game.shopMoney = CoinShopScreen::build(engine, c, game);
    // Over the shops, which keep it in view.
    game.general = HomeScreen::counterBar(engine, c);
    game.areaSetting = SettingsScreen::build(engine, c, game);
    QuestionsScreen::build(engine, c, game);
}

void buildFocusFrame(Engine& engine, Transform& root, MenuFocus& focus) {
    GameObject* canvas = MenuScreenKit::canvasOf(engine, "Focus", root, kFocusSortOrder);
    GameObject* frame = engine.createObject("FocusFrame", &canvas->transform());
    rectTransformOf(*frame).setSize({100, 100});
    struct Edge {
        const char* name;
        glm::vec2 min, max, size;
    };
    const Edge edges[] = {{"Top", {0, 1}, {1, 1}, {0, kFocusBar}},
                          {"Bottom", {0, 0}, {1, 0}, {0, kFocusBar}},
                          {"Left", {0, 0}, {0, 1}, {kFocusBar, 0}},
                          {"Right", {1, 0}, {1, 1}, {kFocusBar, 0}}};
    for (const Edge& e : edges) {
        GameObject* bar = engine.createObject(e.name, &frame->transform());
        RectTransform& rt = rectTransformOf(*bar);
        rt.setAnchors(e.min, e.max);
        rt.setSizeDelta(e.size);
        rt.setAnchoredPosition({0, 0});
        Image* image = bar->addComponent<Image>();
        image->setColor(kFocusColor);
        image->setRaycastTarget(false);
    }
    frame->setActive(false);
    focus.frame = frame;
}

// The demo battle's containers; the demo itself is not in the game yet.
void buildDemoBattle(Engine& engine) {
    GameObject* root = engine.createObject("MainGameBackground");
    auto* demo = root->addComponent<GameManagerBackground>();
    Transform& r = root->transform();
    demo->maps = engine.createObject("Maps", &r);
    demo->tankPlayerNT = engine.createObject("TankPlayerNT", &r);
    demo->competitorNT = engine.createObject("CompetitorNT", &r);
    demo->assetsNT = engine.createObject("AssetsNT", &r);
    demo->m_TankPrefabPlayer = TankCatalog::allPlayerTanks();
    demo->m_TankPrefab = TankCatalog::allCompetitorTanks();
}

void buildMenu(Engine& engine) {
    engine.service<EventSystem>();
    GeneralScript::setMode(BattleMode::Demo);
    ServiceObjects::build(engine);
    buildDemoBattle(engine);
    GameObject* root = engine.createObject("StartMenu");
    Transform& r = root->transform();
    // Writes the default progress on the first run; existing progress is left alone.
    root->addComponent<WriteLevelInfo>()->game = DefaultProgress::record();
    auto* game = root->addComponent<StartSceneGame>();
    auto* loader = root->addComponent<LoadScenes>();
    auto* focus = root->addComponent<MenuFocus>();
    game->game = DefaultProgress::record();
    game->loader = loader;
    game->applyLevel = LevelTable::applyMissions;
    game->imgTanks = SkillIcons::tankPictures(engine);
    for (int t = 0; t < TankCatalog::kTypes; ++t) game->nameTanks.push_back(TankCatalog::look(t).name);
    GameObject* camObject = engine.createObject("MenuCamera", &r);
    camObject->transform().setLocalPosition({0, 10, -20});
    camObject->transform().lookAt({0, 0, 0});
    camObject->addComponent<Camera>()->setBackgroundColor({0.10f, 0.14f, 0.22f, 1});
    GameObject* music = engine.createObject("Music", &r);
    game->musicBackGround = music->addComponent<AudioSource>(SoundBank::kMenuMusic, true);
    buildMenuScreens(engine, r, *game, *loader);
    LoadingScreen::build(engine, r, *loader);
    buildFocusFrame(engine, r, *focus);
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
