#include "content/DeathmatchScene.h"

#include "battle/GameManager.h"
#include "content/ArenaCatalog.h"
#include "content/ControlsOverlay.h"
#include "content/DefaultProgress.h"
#include "content/SkillChoicePanel.h"
#include "content/SkillHud.h"
#include "content/SkillTemplates.h"
#include "content/TankCatalog.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerSkills.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {

namespace {

constexpr glm::vec4 kMarkerColor{0.2f, 1.0f, 0.4f, 0.8f};

GameObject* container(Engine& engine, const char* name, Transform& parent) { return engine.createObject(name, &parent); }

// Seven groups of four spawn points; each point's first child is the marker shown at the
// player's spawn.
void buildSpawnGroups(Engine& engine, Transform& parent, GameManager& gm) {
    GameObject* all = engine.createObject("SpawnPoints", &parent);
    for (int kind = 0; kind < ArenaCatalog::kArenas; ++kind) {
        const ArenaCatalog::Theme& th = ArenaCatalog::theme(kind);
        GameObject* group = engine.createObject("SpawnGroup" + std::to_string(kind + 1), &all->transform());
        for (int i = 0; i < 4; ++i) {
            GameObject* p = engine.createObject("SpawnPoint" + std::to_string(i), &group->transform());
            p->transform().setLocalPosition(th.spawns[static_cast<size_t>(i)]);
            p->transform().setLocalEulerAngles({0, th.spawnYaw[static_cast<size_t>(i)], 0});
            GameObject* marker = engine.createObject("Marker", &p->transform());
            marker->transform().setLocalPosition({0, 0.05f, 0});
            marker->transform().setLocalScale({3.2f, 0.05f, 3.2f});
            Material m("SpawnMarker", kMarkerColor);
            m.setUnlit(true);
            marker->addComponent<MeshRenderer>(MeshKind::Cylinder, m);
            marker->setActive(false);
        }
        gm.SpawnPoint.emplace_back(group);
    }
}

void buildHud(Engine& engine, Transform& parent, GameManager& gm, PlayerSkills& skills) {
    GameObject* hud = UiFactory::canvas(engine, "HUD", &parent, 0);
    gm.mainGame = hud;
    Transform& h = hud->transform();
    gm.m_MessageText = UiFactory::label(engine, "Message", h, {0.5f, 0.62f}, {0, 0}, {1200, 200}, "", 110,
                                        UiFactory::kTextGold);

    // Fire button: its first child shows the reload.
    GameObject* fire = UiFactory::panel(engine, "BtnShoot", h, {1, 0}, {-230, 230}, {260, 260}, {0.85f, 0.2f, 0.15f, 0.9f});
    GameObject* reload = UiFactory::panel(engine, "Reload", fire->transform(), {0.5f, 0.5f}, {0, 0}, {260, 260},
                                          {0, 0, 0, 0.45f});
    Image* reloadImage = reload->getComponent<Image>();
    reloadImage->setType(Image::Type::Filled);
    reloadImage->setFillMethod(Image::FillMethod::Radial360);
    reloadImage->setFillAmount(0);
    reloadImage->setRaycastTarget(false);
    UiFactory::label(engine, "Caption", fire->transform(), {0.5f, 0.5f}, {0, 0}, {260, 260}, "FIRE", 48);
    gm.btnShoot = fire;
    ControlsOverlay::equipFireButton(*fire);

    Button* back = UiFactory::button(engine, "BtnBack", h, {0, 1}, {110, -80}, {180, 100}, "BACK", UiFactory::kButtonDark);
    Ref<GameManager> gmRef(&gm);
    back->onClick().addListener([gmRef] {
        if (gmRef) gmRef->ClickBackStartGame();
    });

    SkillHud::build(engine, h, skills);
}

void buildSkillChoice(Engine& engine, Transform& parent, GameManager& gm) {
    gm.chooseSkills = SkillChoicePanel::build(engine, parent, GameManager::kSkillChoiceSeconds);
    gm.chooseBullets = SkillChoicePanel::buildBulletPicker(engine, parent);
}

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

void buildResult(Engine& engine, Transform& parent, GameManager& gm) {
    GameObject* resultCanvas = UiFactory::canvas(engine, "ShowResultGame", &parent, 20);
    GameObject* panel = UiFactory::panel(engine, "Panel", resultCanvas->transform(), {0.5f, 0.5f}, {0, 0}, {1100, 800},
                                         UiFactory::kPanel);
    Transform& p = panel->transform();
    UiFactory::label(engine, "Title", p, {0.5f, 1}, {0, -80}, {1000, 120}, "BATTLE RESULT", 72, UiFactory::kTextGold);
    gm.showKills = resultRow(engine, p, "Kills", 200, "Kills :");
    gm.showAssits = resultRow(engine, p, "Assists", 90, "Assists :");
    gm.showWinGame = resultRow(engine, p, "WinGame", -20, "Win 0/5 Game :");
    gm.showTotalCoin = resultRow(engine, p, "TotalCoin", -150, "Total coins :");
    Button* back = UiFactory::button(engine, "BtnBack", p, {0.5f, 0}, {0, 100}, {360, 110}, "CONTINUE");
    Ref<GameManager> gmRef(&gm);
    back->onClick().addListener([gmRef] {
        if (gmRef) gmRef->ClickBackStartGame();
    });
    resultCanvas->setActive(false);
    gm.showResultGame = resultCanvas;
}

void buildDeathmatch(Engine& engine) {
    engine.service<EventSystem>();
    GameObject* root = engine.createObject("MainGame");
    Transform& r = root->transform();
    GameManager* gm = root->addComponent<GameManager>();
    PlayerSkills* skills = root->addComponent<PlayerSkills>();
    SkillTemplates::equip(*skills);
    gm->assetsNT = container(engine, "AssetsNT", r);
    gm->maps = container(engine, "Maps", r);
    gm->tankPlayerNT = container(engine, "TankPlayerNT", r);
    gm->competitorNT = container(engine, "CompetitorNT", r);
    gm->prefabMaps = ArenaCatalog::allArenas();
    gm->m_TankPrefabPlayer = TankCatalog::allPlayerTanks();
    gm->m_TankPrefab = TankCatalog::allCompetitorTanks();
    gm->game = DefaultProgress::record();
    buildSpawnGroups(engine, r, *gm);
    buildHud(engine, r, *gm, *skills);
    ControlsOverlay::build(engine);
    buildSkillChoice(engine, r, *gm);
    buildResult(engine, r, *gm);
    // Popups (the green and red health texts) are placed on this canvas, found by name.
    UiFactory::canvas(engine, "MessageCanvas", nullptr, 15);
}

} // namespace

SceneDefinition DeathmatchScene::definition() {
    SceneDefinition def;
    def.name = kName;
    def.buildIndex = kBuildIndex;
    def.stages.push_back(buildDeathmatch);
    return def;
}

} // namespace ta
