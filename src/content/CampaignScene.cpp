/*
 * Assembles the campaign battle around one root object that carries the level controller and the
 * player's skills. The builders meet in the controller: they are handed it in turn, and its shop
 * field is read back near the end, so the order of the steps matters. The pause follows the HUD,
 * the skill choice and the result it works over, and the chest shop's page is joined to it
 * afterwards. The selected level has to be set before the stage runs, as the title is written then
 * and not updated here.
 */
#include "content/CampaignScene.h"

#include <string>

#include "battle/GameManagerLevels.h"
#include "content/ArenaCatalog.h"
#include "content/BattleSceneKit.h"
#include "content/CampaignLooks.h"
#include "content/CampaignResultPages.h"
#include "content/ChestShopScreen.h"
#include "content/ControlsOverlay.h"
#include "content/LevelTable.h"
#include "content/ServiceObjects.h"
#include "content/SkillTemplates.h"
#include "content/TankCatalog.h"
#include "content/UiFactory.h"
#include "menu/Shop.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerSkills.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {

// Narrow enough to stay clear of the round messages in the middle, below the pause control.
constexpr glm::vec2 kMissionRowSize{300, 46};
constexpr int kMissionFontSize = 34;
constexpr glm::vec2 kMissionRowsMargin{40, 150};

// A HUD mission row: one right-aligned label.
Prefab missionRowTemplate() {
    return Prefab("MissionRow", [](GameObject& root) {
        rectTransformOf(root).setSize(kMissionRowSize);
        Text* t = root.addComponent<Text>();
        t->setFontSize(kMissionFontSize);
        t->setColor(UiFactory::kTextLight);
        t->setAlignment(TextAnchor::MiddleRight);
        t->setRaycastTarget(false);
    });
}

// In the top right corner under the pause control, clear of the sticks, one row below the other.
void buildMissionRows(Engine& engine, Transform& hud, GameManagerLevels& gm) {
    GameObject* rows = engine.createObject("ContentMissions", &hud);
    RectTransform& rt = rectTransformOf(*rows);
    rt.setAnchors({1, 1}, {1, 1});
    rt.setSize({kMissionRowSize.x, kMissionRowSize.y * 3});
    // Anchored to the top right corner but placed by the block's centre: -40 - 150 gives x -190,
    // and -150 - 69 gives y -219. The 300 by 138 block thus ends 40 from the right edge and starts
    // 150 below the top.
    rt.setAnchoredPosition({-kMissionRowsMargin.x - kMissionRowSize.x * 0.5f,
                            -kMissionRowsMargin.y - kMissionRowSize.y * 1.5f});
    auto* grid = rows->addComponent<GridLayoutGroup>();
    grid->setCellSize(kMissionRowSize);
    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(1);
    gm.contentMissions = rows;
    gm.prefabMission = missionRowTemplate();
}

std::string levelTitle() {
    // The stored level counts from 0 and the title from 1, so level 0 reads "LEVEL 1" followed by
    // its map's name.
    const int level = GeneralScript::numSelectedLevel;
    return "LEVEL " + std::to_string(level + 1) + "  " + LevelTable::mapOfLevel(level).name;
}

void buildCampaign(Engine& engine) {
    engine.service<EventSystem>();
    GameObject* root = engine.createObject(CampaignScene::kName);
    Transform& r = root->transform();
    GameManagerLevels* gm = root->addComponent<GameManagerLevels>();
    PlayerSkills* skills = root->addComponent<PlayerSkills>();
    // Equipped before the HUD is built, since the HUD is given this same component for its skill
    // buttons.
    SkillTemplates::equip(*skills);
    BattleSceneKit::containers(engine, r, *gm);
    gm->prefabMaps = CampaignScene::levelArenas();
    gm->m_TankPrefabPlayer = TankCatalog::allPlayerTanks();
    gm->m_TankPrefab = TankCatalog::allCompetitorTanks();
    gm->game = DefaultProgress::record();
    gm->prefabsTankAppear = CampaignLooks::arrivalEffect();
    gm->prefabBossMark = CampaignLooks::bossMark();
    BattleSceneKit::spawnGroups(engine, r, *gm);
    GameObject* hud = BattleSceneKit::hud(engine, r, *gm, *skills);
    // Between the back and pause controls, on a portrait screen too.
    UiFactory::label(engine, "LevelTitle", hud->transform(), {0.5f, 1}, {0, -60}, {640, 80}, levelTitle(), 48,
                     UiFactory::kTextGold);
    buildMissionRows(engine, hud->transform(), *gm);
    ControlsOverlay::build(engine);
    gm->chooseSkills = BattleSceneKit::skillChoice(engine, r);
    CampaignResultPages::build(engine, r, *gm);
    ChestShopScreen::build(engine, r, *gm);
    BattlePause* pause = BattleSceneKit::pause(engine, r, *gm);
    // The shop and its exit button may each be null; the join to the pause is then left out and
    // the rest of the scene is still built. The shop is read from the controller, so this has to
    // follow both ChestShopScreen and the pause.
    if (Shop* shop = gm->shop ? gm->shop->getComponent<Shop>() : nullptr)
        if (Button* exit = shop->btnBackInOpenChest ? shop->btnBackInOpenChest->getComponent<Button>() : nullptr)
            BattleSceneKit::overResult(*pause, *gm->shop, *exit);
    BattleSceneKit::popupCanvas(engine);
    ServiceObjects::build(engine);
}

} // namespace

// Indexed by the level number from 0, one entry per level rather than per map. Templates are
// copied out of the catalog's list, so levels that share an arena kind can use the same one. Each
// arenaKind must be a valid index into allArenas().
std::vector<Prefab> CampaignScene::levelArenas() {
    std::vector<Prefab> kinds = ArenaCatalog::allArenas();
    std::vector<Prefab> levels;
    levels.reserve(LevelTable::kLevels);
    for (int level = 0; level < LevelTable::kLevels; ++level)
        levels.push_back(kinds[static_cast<size_t>(LevelTable::mapOfLevel(level).arenaKind)]);
    return levels;
}

// Builds nothing itself: it registers buildCampaign as the only stage, and the objects are made
// when that stage runs.
SceneDefinition CampaignScene::definition() {
    SceneDefinition def;
    def.name = kName;
    def.buildIndex = kBuildIndex;
    def.stages.push_back(buildCampaign);
    return def;
}

} // namespace ta
