#include "content/BattleSceneKit.h"

#include "battle/BattleController.h"
#include "battle/BattlePause.h"
#include "content/ArenaCatalog.h"
#include "content/ControlsOverlay.h"
#include "content/FocusFrame.h"
#include "content/SkillChoicePanel.h"
#include "content/SkillHud.h"
#include "content/UiFactory.h"
#include "menu/FocusFirst.h"
#include "menu/MenuFocus.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ta {

namespace {

constexpr glm::vec4 kMarkerColor{0.2f, 1.0f, 0.4f, 0.8f};
// The HUD's places, in canvas units from the anchors, chosen so that at every screen shape from
// 480 x 800 portrait to 1920 x 1080 landscape the controls stay on the screen, apart from each other
// and from the player's tank in the middle, with the messages above the tank.
constexpr glm::vec2 kFireCentre{-230, 230};  // from the bottom right corner
constexpr glm::vec2 kFireSize{260, 260};
constexpr glm::vec2 kBackCentre{110, -80};    // from the top left corner
constexpr glm::vec2 kPauseCentre{-110, -80};  // from the top right corner
constexpr glm::vec2 kCornerButtonSize{180, 100};
constexpr glm::vec2 kMessageSize{1000, 200};
constexpr float kMessageHeight = 0.76f;  // of the screen, above the tank
// The fire button is dim while it reloads and fills with bright colour as it gets ready. Both are
// see-through, as every control over the battle: tanks behind them stay in sight.
constexpr glm::vec4 kFireBase{0.30f, 0.08f, 0.06f, 0.40f};
constexpr glm::vec4 kFireReady{1.0f, 0.42f, 0.15f, 0.55f};
constexpr glm::vec4 kCornerButtonColor{0.22f, 0.28f, 0.40f, 0.60f};
// One modal at a time: the back control over the HUD and under every panel (the skill choice,
// the result, the pause), which dim it and take its taps; the pause over them all and the focus
// frame on top.
constexpr int kBackSortOrder = 5;
constexpr int kPauseSortOrder = 25;
constexpr int kFocusSortOrder = 40;
constexpr float kPausePortraitSide = 1100;  // the leave question's width
constexpr glm::vec4 kPauseBackdrop{0.02f, 0.03f, 0.06f, 0.78f};
constexpr glm::vec4 kQuestionBackdrop{0.02f, 0.03f, 0.06f, 0.97f};  // the pause's buttons hidden behind

GameObject* fireButton(Engine& engine, Transform& hud) {
    GameObject* fire = UiFactory::panel(engine, "BtnShoot", hud, {1, 0}, kFireCentre, kFireSize, kFireBase);
    GameObject* reload = UiFactory::panel(engine, "Reload", fire->transform(), {0.5f, 0.5f}, {0, 0}, kFireSize, kFireReady);
    Image* reloadImage = reload->getComponent<Image>();
    reloadImage->setType(Image::Type::Filled);
    reloadImage->setFillMethod(Image::FillMethod::Radial360);
    reloadImage->setFillAmount(1);  // ready at once
    reloadImage->setRaycastTarget(false);
    UiFactory::label(engine, "Caption", fire->transform(), {0.5f, 0.5f}, {0, 0}, kFireSize, "FIRE", 48);
    ControlsOverlay::equipFireButton(*fire);
    return fire;
}

// A button of the pause panel that runs one of the pause's steps.
Button* pauseStep(Engine& engine, Transform& parent, const char* name, const char* caption, const glm::vec2& at,
                  const glm::vec2& size, Ref<BattlePause> pause, void (BattlePause::*step)()) {
    Button* button = UiFactory::button(engine, name, parent, {0.5f, 0.5f}, at, size, caption);
    button->onClick().addListener([pause, step] {
        if (pause) (pause.get()->*step)();
    });
    return button;
}

// Every page of the result leads home through its back button: escape presses it.
void resultExits(BattlePause& pause, BattleController& controller) {
    GameObject* result = controller.showResultGame.get();
    if (!result) return;
    std::vector<Button*> buttons;
    result->getComponentsInChildren<Button>(buttons, true);
    for (Button* b : buttons)
        if (b->gameObject().name() == BattleSceneKit::kBackName)
            if (Transform* page = b->transform().parent()) pause.resultExits.push_back({&page->gameObject(), b});
}

// The keys move a focus frame over the battle's panels only; between them they drive the tank.
void panelFocus(Engine& engine, GameObject& holder, BattleController& controller, BattlePause& pause) {
    MenuFocus* focus = holder.addComponent<MenuFocus>();
    for (const Ref<GameObject>* p : {&controller.chooseSkills, &pause.panel, &controller.showResultGame})
        if (*p) focus->panels.push_back(*p);
    Ref<BattlePause> ref(&pause);
    focus->back = [ref] {
        if (ref) ref->Back();
    };
    FocusFrame::build(engine, holder.transform(), *focus, kFocusSortOrder);
}

} // namespace

void BattleSceneKit::containers(Engine& engine, Transform& root, ArenaBattle& controller) {
    controller.assetsNT = engine.createObject("AssetsNT", &root);
    controller.maps = engine.createObject("Maps", &root);
    controller.tankPlayerNT = engine.createObject("TankPlayerNT", &root);
    controller.competitorNT = engine.createObject("CompetitorNT", &root);
}

void BattleSceneKit::spawnGroups(Engine& engine, Transform& root, ArenaBattle& controller) {
    GameObject* all = engine.createObject("SpawnPoints", &root);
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
        controller.SpawnPoint.emplace_back(group);
    }
}

Button* BattleSceneKit::backButton(Engine& engine, Transform& parent, const glm::vec2& anchor, const glm::vec2& offset,
                                     const glm::vec2& size, const std::string& caption, const glm::vec4& color,
                                     BattleController& controller) {
    Button* back = UiFactory::button(engine, kBackName, parent, anchor, offset, size, caption, color);
    Ref<BattleController> ref(&controller);
    back->onClick().addListener([ref] {
        if (ref) ref->ClickBackStartGame();
    });
    return back;
}

GameObject* BattleSceneKit::hud(Engine& engine, Transform& root, BattleController& controller, PlayerSkills& skills) {
    GameObject* hud = UiFactory::hudCanvas(engine, "HUD", &root, 0);
    controller.mainGame = hud;
    Transform& h = hud->transform();
    controller.m_MessageText = UiFactory::label(engine, "Message", h, {0.5f, kMessageHeight}, {0, 0}, kMessageSize, "",
                                                110, UiFactory::kTextGold);
    controller.btnShoot = fireButton(engine, h);
    // The back control on a canvas of its own above every panel: the skill choice covers the
    // whole screen and would swallow it.
    GameObject* back = UiFactory::hudCanvas(engine, "BackControl", &root, kBackSortOrder);
    backButton(engine, back->transform(), {0, 1}, kBackCentre, kCornerButtonSize, "BACK", kCornerButtonColor,
               controller);
    SkillHud::build(engine, h, skills);
    return hud;
}

BattlePause* BattleSceneKit::pause(Engine& engine, Transform& root, BattleController& controller) {
    GameObject* holder = engine.createObject("Pause", &root);
    BattlePause* pause = holder->addComponent<BattlePause>();
    Ref<BattlePause> ref(pause);
    if (GameObject* hud = controller.mainGame.get()) {
        Button* open = UiFactory::button(engine, "BtnPause", hud->transform(), {1, 1}, kPauseCentre, kCornerButtonSize,
                                         "PAUSE", kCornerButtonColor);
        open->onClick().addListener([ref] {
            if (ref) ref->Open();
        });
    }
    GameObject* canvas =
        UiFactory::portraitCanvas(engine, "PausePanel", &holder->transform(), kPauseSortOrder, kPausePortraitSide);
    Transform& b = UiFactory::fullPanel(engine, "Backdrop", canvas->transform(), kPauseBackdrop)->transform();
    UiFactory::label(engine, "Title", b, {0.5f, 0.5f}, {0, 300}, {900, 140}, "PAUSED", 96, UiFactory::kTextGold);
    const glm::vec2 wide{560, 120};
    pauseStep(engine, b, "BtnResume", "RESUME", {0, 120}, wide, ref, &BattlePause::Resume)
        ->gameObject()
        .addComponent<FocusFirst>();
    Button* sound = pauseStep(engine, b, "BtnSound", BattlePause::kSoundOn, {0, -30}, wide, ref, &BattlePause::ToggleSound);
    pause->soundLabel = sound->gameObject().getComponentInChildren<Text>();
    pauseStep(engine, b, "BtnLeave", "LEAVE BATTLE", {0, -180}, wide, ref, &BattlePause::AskLeave);

    GameObject* confirm = UiFactory::fullPanel(engine, "ConfirmLeave", b, kQuestionBackdrop);
    Transform& c = confirm->transform();
    UiFactory::label(engine, "Question", c, {0.5f, 0.5f}, {0, 160}, {1000, 140}, "LEAVE THE BATTLE?", 72);
    pauseStep(engine, c, "BtnYes", "YES", {-190, -40}, {300, 120}, ref, &BattlePause::ConfirmLeave);
    pauseStep(engine, c, "BtnNo", "NO", {190, -40}, {300, 120}, ref, &BattlePause::CancelLeave)
        ->gameObject()
        .addComponent<FocusFirst>();

    pause->panel = canvas;
    pause->confirmLeave = confirm;
    Ref<BattleController> leaving(&controller);
    pause->leave = [leaving] {
        if (leaving) leaving->ClickBackStartGame();
    };
    if (Text* message = controller.m_MessageText.get()) pause->message = &message->gameObject();
    resultExits(*pause, controller);
    panelFocus(engine, *holder, controller, *pause);
    canvas->setActive(false);
    return pause;
}

void BattleSceneKit::overResult(BattlePause& pause, GameObject& page, Button& exit) {
    pause.resultExits.push_back({&page, &exit});
    if (MenuFocus* focus = pause.getComponent<MenuFocus>()) focus->panels.emplace_back(&page);
}

GameObject* BattleSceneKit::skillChoice(Engine& engine, Transform& root) {
    return SkillChoicePanel::build(engine, root, BattleController::kSkillChoiceSeconds);
}

void BattleSceneKit::popupCanvas(Engine& engine) { UiFactory::canvas(engine, "MessageCanvas", nullptr, 15); }

} // namespace ta
