#include "content/DeathmatchScene.h"

#include "battle/BattlePause.h"
#include "battle/GameManager.h"
#include "content/ArenaCatalog.h"
#include "content/ControlsOverlay.h"
#include "content/SkillNames.h"
#include "content/TankCatalog.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerSkills.h"
#include "projectiles/EffectLifetime.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {

namespace {

constexpr glm::vec4 kMarkerColor{0.2f, 1.0f, 0.4f, 0.8f};
constexpr glm::vec4 kArrivalColor{0.55f, 1.0f, 0.85f, 1.0f};
constexpr float kArrivalSeconds = 1.2f;
// Above the HUD, the skill choice and the result, so that leaving works in every state.
constexpr int kBackSortOrder = 30;
constexpr glm::vec4 kResultBackdrop{0.03f, 0.04f, 0.07f, 1.0f};

// A short rising shimmer where a tank arrives.
Prefab tankArrival() {
    return Prefab("TankAppear", [](GameObject& root) {
        ParticleSystem* p = root.addComponent<ParticleSystem>();
        p->main().duration = 0.6f;
        p->main().startLifetime = 0.6f;
        p->main().startSpeed = 3.5f;
        p->main().startSize = 0.45f;
        p->main().startColor = kArrivalColor;
        p->main().gravityModifier = -0.6f;  // the sparks rise
        p->emission().rateOverTime = 40;
        p->emission().burstCount = 30;
        p->shape().radius = 1.6f;
        root.addComponent<EffectLifetime>()->seconds = kArrivalSeconds;
    });
}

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

// The HUD's places, in canvas units from the anchors, chosen so that at every screen shape from
// 480 x 800 portrait to 1920 x 1080 landscape the controls stay on the screen, apart from each other
// and from the player's tank in the middle, with the messages above the tank.
constexpr glm::vec2 kFireCentre{-230, 230};  // from the bottom right corner
constexpr glm::vec2 kFireSize{260, 260};
// The skill buttons curve round the fire button: beside it, diagonally, above it.
constexpr glm::vec2 kSkillCentres[3] = {{-520, 150}, {-450, 420}, {-230, 540}};
constexpr glm::vec2 kSkillSize{160, 160};
constexpr glm::vec2 kPauseCentre{-110, -80};  // from the top right corner
constexpr glm::vec2 kCornerButtonSize{180, 100};
constexpr glm::vec2 kMessageSize{1000, 200};
constexpr float kMessageHeight = 0.76f;  // of the screen, above the tank
// The fire button is dim while it reloads and fills with bright colour as it gets ready.
constexpr glm::vec4 kFireBase{0.30f, 0.08f, 0.06f, 0.85f};
constexpr glm::vec4 kFireReady{1.0f, 0.42f, 0.15f, 1.0f};

void buildHud(Engine& engine, Transform& parent, GameManager& gm) {
    GameObject* hud = UiFactory::canvas(engine, "HUD", &parent, 0);
    gm.mainGame = hud;
    Transform& h = hud->transform();
    gm.m_MessageText = UiFactory::label(engine, "Message", h, {0.5f, kMessageHeight}, {0, 0}, kMessageSize, "", 110,
                                        UiFactory::kTextGold);

    // Fire button: its first child shows the reload.
    GameObject* fire = UiFactory::panel(engine, "BtnShoot", h, {1, 0}, kFireCentre, kFireSize, kFireBase);
    GameObject* reload = UiFactory::panel(engine, "Reload", fire->transform(), {0.5f, 0.5f}, {0, 0}, kFireSize, kFireReady);
    Image* reloadImage = reload->getComponent<Image>();
    reloadImage->setType(Image::Type::Filled);
    reloadImage->setFillMethod(Image::FillMethod::Radial360);
    reloadImage->setFillAmount(1);  // ready at once
    reloadImage->setRaycastTarget(false);
    UiFactory::label(engine, "Caption", fire->transform(), {0.5f, 0.5f}, {0, 0}, kFireSize, "FIRE", 48);
    gm.btnShoot = fire;
    ControlsOverlay::equipFireButton(*fire);

    for (int i = 0; i < 3; ++i) {
        Button* skill = UiFactory::button(engine, "Skill" + std::to_string(i + 1), h, {1, 0},
                                          kSkillCentres[i], kSkillSize, "", UiFactory::kButtonDark);
        skill->onClick().addListener([i] {
            PlayerSkills* s = PlayerSkills::Instance();
            if (!s) return;
            if (i == 0) s->Skill1Click();
            else if (i == 1) s->Skill2Click();
            else s->Skill3Click();
        });
    }
}

// Fills the first empty slot with the skill, once.
void chooseSkill(int id) {
    int* slots[] = {&GeneralScript::chooseSkill1, &GeneralScript::chooseSkill2, &GeneralScript::chooseSkill3};
    for (int* s : slots)
        if (*s == id) return;
    for (int* s : slots)
        if (*s == -1) {
            *s = id;
            return;
        }
}

void buildSkillChoice(Engine& engine, Transform& parent, GameManager& gm) {
    GameObject* panelCanvas = UiFactory::canvas(engine, "ChooseSkills", &parent, 10);
    GameObject* panel = UiFactory::fullPanel(engine, "Panel", panelCanvas->transform(), UiFactory::kPanel);
    UiFactory::label(engine, "Title", panel->transform(), {0.5f, 1}, {0, -110}, {1600, 120}, "CHOOSE 3 SKILLS", 72,
                     UiFactory::kTextGold);
    gameInfor owned = DefaultProgress::record();
    ProgressFile::current().read(owned);
    constexpr int kColumns = 5;
    for (int id = 0; id < 20; ++id) {
        const int row = id / kColumns, col = id % kColumns;
        const glm::vec2 offset{-640.0f + 320.0f * static_cast<float>(col), 250.0f - 150.0f * static_cast<float>(row)};
        Button* b = UiFactory::button(engine, "SkillChoice" + std::to_string(id), panel->transform(), {0.5f, 0.5f},
                                      offset, {290, 120}, std::string(kSkillNames[static_cast<size_t>(id)]),
                                      UiFactory::kButton, 30);
        const bool isOwned = id < static_cast<int>(owned.skillInfor.size()) && owned.skillInfor[static_cast<size_t>(id)].isLock;
        b->setInteractable(isOwned);
        b->onClick().addListener([id] { chooseSkill(id); });
    }
    gm.chooseSkills = panelCanvas;
    GameObject* bullets = UiFactory::canvas(engine, "ChooseBullets", &parent, 10);
    bullets->setActive(false);
    gm.chooseBullets = bullets;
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
    // The backdrop hides the battle HUD and the last round's message behind the result.
    UiFactory::fullPanel(engine, "Backdrop", resultCanvas->transform(), kResultBackdrop);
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

// The back control on a canvas of its own above every panel: the skill choice covers the whole
// screen and would swallow it.
void buildBackControl(Engine& engine, Transform& parent, GameManager& gm) {
    GameObject* canvas = UiFactory::canvas(engine, "BackControl", &parent, kBackSortOrder);
    Button* back = UiFactory::button(engine, "BtnBack", canvas->transform(), {0, 1}, {110, -80}, {180, 100}, "BACK",
                                     UiFactory::kButtonDark);
    Ref<GameManager> gmRef(&gm);
    back->onClick().addListener([gmRef] {
        if (gmRef) gmRef->ClickBackStartGame();
    });
}

// Over the battle and the result, under the back control (leaving at once stays possible).
constexpr int kPauseSortOrder = 25;
constexpr glm::vec4 kPauseBackdrop{0.02f, 0.03f, 0.06f, 0.78f};

void buildPause(Engine& engine, Transform& parent, GameManager& gm) {
    GameObject* root = engine.createObject("Pause", &parent);
    BattlePause* pause = root->addComponent<BattlePause>();
    Ref<BattlePause> pauseRef(pause);
    Button* open = UiFactory::button(engine, "BtnPause", gm.mainGame->transform(), {1, 1}, kPauseCentre,
                                     kCornerButtonSize, "PAUSE", UiFactory::kButtonDark);
    open->onClick().addListener([pauseRef] {
        if (pauseRef) pauseRef->Open();
    });

    GameObject* canvas = UiFactory::canvas(engine, "PausePanel", &root->transform(), kPauseSortOrder);
    GameObject* backdrop = UiFactory::fullPanel(engine, "Backdrop", canvas->transform(), kPauseBackdrop);
    Transform& b = backdrop->transform();
    UiFactory::label(engine, "Title", b, {0.5f, 0.5f}, {0, 300}, {900, 140}, "PAUSED", 96, UiFactory::kTextGold);
    auto action = [&](const char* name, const char* caption, float y, void (BattlePause::*step)()) {
        Button* button = UiFactory::button(engine, name, b, {0.5f, 0.5f}, {0, y}, {560, 120}, caption);
        button->onClick().addListener([pauseRef, step] {
            if (pauseRef) (pauseRef.get()->*step)();
        });
        return button;
    };
    action("BtnResume", "RESUME", 120, &BattlePause::Resume);
    Button* sound = action("BtnSound", BattlePause::kSoundOn, -30, &BattlePause::ToggleSound);
    pause->soundLabel = sound->gameObject().getComponentInChildren<Text>();
    action("BtnLeave", "LEAVE BATTLE", -180, &BattlePause::AskLeave);

    GameObject* confirm = UiFactory::fullPanel(engine, "ConfirmLeave", b, kPauseBackdrop);
    Transform& c = confirm->transform();
    UiFactory::label(engine, "Question", c, {0.5f, 0.5f}, {0, 160}, {1000, 140}, "LEAVE THE BATTLE?", 72);
    auto answer = [&](const char* name, const char* caption, float x, void (BattlePause::*step)()) {
        Button* button = UiFactory::button(engine, name, c, {0.5f, 0.5f}, {x, -40}, {300, 120}, caption);
        button->onClick().addListener([pauseRef, step] {
            if (pauseRef) (pauseRef.get()->*step)();
        });
    };
    answer("BtnYes", "YES", -190, &BattlePause::ConfirmLeave);
    answer("BtnNo", "NO", 190, &BattlePause::CancelLeave);

    pause->panel = canvas;
    pause->confirmLeave = confirm;
    Ref<GameManager> gmRef(&gm);
    pause->leave = [gmRef] {
        if (gmRef) gmRef->ClickBackStartGame();
    };
    canvas->setActive(false);
}

void buildDeathmatch(Engine& engine) {
    engine.service<EventSystem>();
    GameObject* root = engine.createObject("MainGame");
    Transform& r = root->transform();
    GameManager* gm = root->addComponent<GameManager>();
    root->addComponent<PlayerSkills>();
    gm->assetsNT = container(engine, "AssetsNT", r);
    gm->maps = container(engine, "Maps", r);
    gm->tankPlayerNT = container(engine, "TankPlayerNT", r);
    gm->competitorNT = container(engine, "CompetitorNT", r);
    gm->prefabMaps = ArenaCatalog::allArenas();
    gm->m_TankPrefabPlayer = TankCatalog::allPlayerTanks();
    gm->m_TankPrefab = TankCatalog::allCompetitorTanks();
    gm->game = DefaultProgress::record();
    buildSpawnGroups(engine, r, *gm);
    buildHud(engine, r, *gm);
    ControlsOverlay::build(engine);
    buildSkillChoice(engine, r, *gm);
    buildResult(engine, r, *gm);
    buildBackControl(engine, r, *gm);
    buildPause(engine, r, *gm);
    gm->prefabsTankAppear = tankArrival();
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
