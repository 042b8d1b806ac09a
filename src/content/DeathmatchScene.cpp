/*
 * Builds the deathmatch as one stage that runs from the battle controller outwards. The controller
 * and the player's skills go on the root first, because the later builders take them by reference
 * and the panels they make are linked back into the controller. Templates for arenas, tanks and
 * the arrival effect are assigned next, then come the spawn groups, HUD, choice panels, result and
 * pause. The controls overlay, the popup canvas and the service objects are built without the root
 * as parent.
 */
#include "content/DeathmatchScene.h"

#include "battle/GameManager.h"
#include "content/ArenaCatalog.h"
#include "content/BattleSceneKit.h"
#include "content/CampaignLooks.h"
#include "content/ControlsOverlay.h"
#include "content/ServiceObjects.h"
#include "content/SkillChoicePanel.h"
#include "content/SkillTemplates.h"
#include "content/TankCatalog.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerSkills.h"
#include "state/DefaultProgress.h"

namespace ta {

namespace {

// Fully opaque: with a lower alpha the battle would show through behind the result.
constexpr glm::vec4 kResultBackdrop{0.03f, 0.04f, 0.07f, 1.0f};

// Child order counts here: the caption is child 0 and the value child 1, so a label added by the
// caller becomes child 2. In the 900 wide row the caption fills 0 to 500 and the value 600 to 900,
// which leaves 100 units between them.
GameObject* resultRow(Engine& engine, Transform& panel, const char* name, float y, const std::string& caption) {
    GameObject* row = engine.createObject(name, &panel);
    rectTransformOf(*row).setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rectTransformOf(*row).setSize({900, 100});
    rectTransformOf(*row).setAnchoredPosition({0, y});
    UiFactory::label(engine, "Label", row->transform(), {0, 0.5f}, {250, 0}, {500, 100}, caption, 48,
                     UiFactory::kTextLight, TextAnchor::MiddleLeft);
    UiFactory::label(engine, "Value", row->transform(), {1, 0.5f}, {-150, 0}, {300, 100}, "0", 56, UiFactory::kTextGold,
                     TextAnchor::MiddleRight);
    return row;
}

constexpr glm::vec4 kCoinText{1.0f, 0.86f, 0.35f, 1.0f};

// A counted row with the coins its count earned just right of the count, as child 2: in the
// panel's margin, clear of the count however many digits it has.
GameObject* countedRow(Engine& engine, Transform& panel, const char* name, float y, const std::string& caption) {
    GameObject* row = resultRow(engine, panel, name, y, caption);
    // The offset is the label's centre: 12 units of gap plus half of its 90 width, so the text
    // starts 12 units past the row's right edge.
    UiFactory::label(engine, "Coins", row->transform(), {1, 0.5f}, {12 + 45, 4}, {90, 100}, "+0", 32, kCoinText,
                     TextAnchor::MiddleLeft);
    return row;
}

void buildResult(Engine& engine, Transform& parent, GameManager& gm) {
    // The panel is 1100 units wide: on a portrait screen it grows to the screen's width.
    GameObject* resultCanvas = UiFactory::portraitCanvas(engine, "ShowResultGame", &parent, 20, 1200);
    // The backdrop hides the battle HUD and the last round's message behind the result.
    UiFactory::fullPanel(engine, "Backdrop", resultCanvas->transform(), kResultBackdrop);
    GameObject* panel = UiFactory::panel(engine, "Panel", resultCanvas->transform(), {0.5f, 0.5f}, {0, 0}, {1100, 800},
                                         UiFactory::kPanel);
    Transform& p = panel->transform();
    UiFactory::label(engine, "Title", p, {0.5f, 1}, {0, -80}, {1000, 120}, "BATTLE RESULT", 72, UiFactory::kTextGold);
    // Heights count from the panel's centre, with its top at 400. Rows are 100 high and 110 apart,
    // so they sit 10 units from each other; the total drops by 130, from -20 to -150, to stand
    // apart from the counts.
    gm.showKills = countedRow(engine, p, "Kills", 200, "Kills :");
    gm.showAssits = countedRow(engine, p, "Assists", 90, "Assists :");
    gm.showWinGame = resultRow(engine, p, "WinGame", -20, "Win 0/5 Game :");
    gm.showTotalCoin = resultRow(engine, p, "TotalCoin", -150, "Total coins :");
    BattleSceneKit::backButton(engine, p, {0.5f, 0}, {0, 100}, {360, 110}, "CONTINUE", UiFactory::kButton, gm);
    // Hidden once its children are in place. The controller's link below is then the way to the
    // canvas when the battle ends.
    resultCanvas->setActive(false);
    gm.showResultGame = resultCanvas;
}

void buildDeathmatch(Engine& engine) {
    // The result is dropped: the call is there to have the event system ready before any button is
    // built.
    engine.service<EventSystem>();
    GameObject* root = engine.createObject("MainGame");
    Transform& r = root->transform();
    GameManager* gm = root->addComponent<GameManager>();
    PlayerSkills* skills = root->addComponent<PlayerSkills>();
    // The skills get their templates before the HUD is handed the same component further down.
    SkillTemplates::equip(*skills);
    BattleSceneKit::containers(engine, r, *gm);
    gm->prefabMaps = ArenaCatalog::deathmatchArenas();
    gm->m_TankPrefabPlayer = TankCatalog::allPlayerTanks();
    gm->m_TankPrefab = TankCatalog::allCompetitorTanks();
    gm->game = DefaultProgress::record();
    // The same arrival as a campaign level's: round 1 shows where each tank comes in.
    gm->prefabsTankAppear = CampaignLooks::arrivalEffect();
    BattleSceneKit::spawnGroups(engine, r, *gm);
    BattleSceneKit::hud(engine, r, *gm, *skills);
    ControlsOverlay::build(engine);
    gm->chooseSkills = BattleSceneKit::skillChoice(engine, r);
    gm->chooseBullets = SkillChoicePanel::buildBulletPicker(engine, r);
    buildResult(engine, r, *gm);
    BattleSceneKit::pause(engine, r, *gm);
    BattleSceneKit::popupCanvas(engine);
    ServiceObjects::build(engine);
}

} // namespace

// Nothing is created here. The definition just carries the build function, so the scene can be
// registered long before it is loaded.
SceneDefinition DeathmatchScene::definition() {
    SceneDefinition def;
    def.name = kName;
    def.buildIndex = kBuildIndex;
    def.stages.push_back(buildDeathmatch);
    return def;
}

} // namespace ta
