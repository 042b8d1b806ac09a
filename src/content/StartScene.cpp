#include "content/StartScene.h"

#include "battle/GameManagerBackground.h"
#include "battle/LoadScenes.h"
#include "content/ArenaCatalog.h"
#include "content/BattleSceneKit.h"
#include "content/CampaignScreen.h"
#include "content/CardShopScreen.h"
#include "content/ChestShopScreen.h"
#include "content/CoinShopScreen.h"
#include "content/DeathmatchScreen.h"
#include "content/FocusFrame.h"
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
#include "menu/AnimManagerStartScene.h"
#include "menu/MenuFocus.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/EventSystem.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"
#include "state/WriteLevelInfo.h"

namespace ta {

namespace {

constexpr int kFocusSortOrder = 25;
// Below the demo's arena floor: its inactive player's tank is never in the way.
constexpr glm::vec3 kIdlePlayerPlace{0, -20, 0};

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

// The demo battle: its containers, the arenas (it plays on the first) with their spawn groups,
// and the tank templates it draws from. Its arena brings the camera the menu is seen through.
void buildDemoBattle(Engine& engine) {
    GameObject* root = engine.createObject("MainGameBackground");
    auto* demo = root->addComponent<GameManagerBackground>();
    Transform& r = root->transform();
    BattleSceneKit::containers(engine, r, *demo);
    demo->prefabMaps = ArenaCatalog::allArenas();
    demo->m_TankPrefabPlayer = TankCatalog::allPlayerTanks();
    demo->m_TankPrefab = TankCatalog::allCompetitorTanks();
    BattleSceneKit::spawnGroups(engine, r, *demo);
    demo->positionPlayer = engine.createObject("PositionPlayer", &r);
    demo->positionPlayer->transform().setLocalPosition(kIdlePlayerPlace);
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
    // After the menu, whose start builds the level buttons it binds.
    auto* pressLooks = root->addComponent<AnimManagerStartScene>();
    game->game = DefaultProgress::record();
    game->loader = loader;
    game->applyLevel = LevelTable::applyMissions;
    game->imgTanks = SkillIcons::tankPictures(engine);
    for (int t = 0; t < TankCatalog::kTypes; ++t) game->nameTanks.push_back(TankCatalog::look(t).name);
    GameObject* music = engine.createObject("Music", &r);
    game->musicBackGround = music->addComponent<AudioSource>(SoundBank::kMenuMusic, true);
    pressLooks->audioBtn = engine.createObject("ButtonClick", &r)->addComponent<AudioSource>(SoundBank::kClick);
    buildMenuScreens(engine, r, *game, *loader);
    LoadingScreen::build(engine, r, *loader);
    FocusFrame::build(engine, r, *focus, kFocusSortOrder);
}

} // namespace

// Only describes the scene: no object is made here, and buildMenu runs when the engine works
// through the stages.
SceneDefinition StartScene::definition() {
    SceneDefinition def;
    def.name = kName;
    def.buildIndex = kBuildIndex;
    def.stages.push_back(buildMenu);
    return def;
}

} // namespace ta
