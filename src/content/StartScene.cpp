#include "content/StartScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "battle/DontDestroyOnLoadThis.h"
#include "battle/GameManagerBackground.h"
#include "battle/LoadScenes.h"
#include "content/LevelTable.h"
#include "content/MenuPictures.h"
#include "content/ServiceObjects.h"
#include "content/SkillIcons.h"
#include "content/SoundBank.h"
#include "content/TankCatalog.h"
#include "content/UiFactory.h"
#include "menu/CountDownTimeBuy.h"
#include "menu/Inventory.h"
#include "menu/MenuFocus.h"
#include "menu/Shop.h"
#include "menu/ShopCard.h"
#include "menu/ShopMoney.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/Animation.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/KIVBridge.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"
#include "state/WriteLevelInfo.h"

namespace ta {

namespace {

// [SECTION] Looks and sizes (canvas units of the 1920 x 1080 reference)
constexpr glm::vec4 kScreenBack{0.06f, 0.08f, 0.13f, 0.94f};
constexpr glm::vec4 kBoxBack{0.10f, 0.13f, 0.20f, 0.98f};
constexpr glm::vec4 kDim{0, 0, 0, 0.65f};
constexpr glm::vec4 kClear{0, 0, 0, 0};
constexpr glm::vec4 kDanger{0.85f, 0.22f, 0.18f, 1};
constexpr glm::vec4 kToggleOn{0.20f, 0.62f, 0.30f, 1};
constexpr glm::vec4 kToggleOff{0.35f, 0.35f, 0.40f, 1};
constexpr glm::vec4 kBarBack{0.05f, 0.05f, 0.07f, 0.9f};
constexpr glm::vec4 kLoadingTrack{0.18f, 0.20f, 0.28f, 1};
constexpr glm::vec4 kFocusColor{1.0f, 0.92f, 0.35f, 1};

constexpr glm::vec2 kBackOffset{130, -80};
constexpr glm::vec2 kBackSize{200, 100};
constexpr glm::vec2 kTitleOffset{0, -90};
constexpr float kTankPictureScale = 2.6f;

// The level grid: one page per map, ten buttons a page, five a row.
constexpr glm::vec2 kPageSize{1500, 640};
constexpr int kLevelColumns = 5;
constexpr glm::vec2 kLevelButtonSize{220, 250};
constexpr glm::vec2 kLevelButtonSpacing{45, 50};
constexpr glm::vec2 kStarSize{56, 56};
constexpr glm::vec2 kMissionRowSize{820, 100};

constexpr float kFocusBar = 8.0f;
constexpr int kFocusSortOrder = 25;
constexpr int kLoadingSortOrder = 30;

// The deathmatch button's attention pulse: a flash that swells and fades.
constexpr float kAttentionSeconds = StartSceneGame::kAttentionCycle - StartSceneGame::kAttentionStart;
constexpr float kAttentionAlpha = 0.35f;
constexpr float kAttentionGrowth = 0.08f;

using Action = std::function<void()>;

// The canvas's rectangle exists before anything is laid out in it: made later (by the canvas when
// it wakes), it would shift every element anchored off its centre by half its default size.
GameObject* canvasOf(Engine& engine, const std::string& name, Transform& parent, int sortOrder = 0) {
    GameObject* o = engine.createObject(name, &parent);
    rectTransformOf(*o);
    o->addComponent<Canvas>()->setSortOrder(sortOrder);
    return o;
}

Button* onClick(Button* button, Action action) {
    button->onClick().addListener(std::move(action));
    return button;
}

// An operation of the menu's controller, for a control to run.
Action run(StartSceneGame& game, void (StartSceneGame::*op)()) {
    return [ref = Ref<StartSceneGame>(&game), op] {
        if (ref) (ref.get()->*op)();
    };
}

GameObject* fullScreen(Engine& engine, const std::string& name, Transform& parent, const glm::vec4& color,
                       const glm::vec2& at = {0, 0}) {
    GameObject* o = UiFactory::fullPanel(engine, name, parent, color);
    rectTransformOf(*o).setAnchoredPosition(at);
    return o;
}

Text* title(Engine& engine, Transform& screen, const std::string& name, const std::string& text) {
    return UiFactory::label(engine, name, screen, {0.5f, 1}, kTitleOffset, {1200, 120}, text, 72, UiFactory::kTextGold);
}

Button* backButton(Engine& engine, Transform& screen, Action action) {
    return onClick(UiFactory::button(engine, "BtnBack", screen, {0, 1}, kBackOffset, kBackSize, "BACK",
                                     UiFactory::kButtonDark, 40),
                   std::move(action));
}

// A screen over the whole canvas waiting at `away`, with its title (a text named `titleName`)
// and its back control.
GameObject* titledScreen(Engine& engine, Transform& parent, const std::string& name, const glm::vec4& color,
                         const glm::vec2& away, const std::string& titleName, const std::string& heading, Action back) {
    GameObject* screen = fullScreen(engine, name, parent, color, away);
    title(engine, screen->transform(), titleName, heading);
    backButton(engine, screen->transform(), std::move(back));
    return screen;
}

Image* picture(Engine& engine, const std::string& name, Transform& parent, const glm::vec2& anchor,
               const glm::vec2& offset, const glm::vec2& size, SpritePtr sprite) {
    GameObject* o = UiFactory::panel(engine, name, parent, anchor, offset, size, glm::vec4(1));
    Image* image = o->getComponent<Image>();
    image->setSprite(std::move(sprite));
    image->setRaycastTarget(false);
    return image;
}

Slider* statBar(Engine& engine, Transform& parent, const std::string& name, const std::string& caption, float y) {
    UiFactory::label(engine, name + "Caption", parent, {0.5f, 0.5f}, {-220, y}, {260, 60}, caption, 36,
                     UiFactory::kTextLight, TextAnchor::MiddleLeft);
    GameObject* bar = UiFactory::panel(engine, name, parent, {0.5f, 0.5f}, {150, y}, {400, 34}, kBarBack);
    bar->getComponent<Image>()->setRaycastTarget(false);
    GameObject* fill = engine.createObject("Fill", &bar->transform());
    RectTransform& fillRect = rectTransformOf(*fill);
    fillRect.setAnchors({0, 0}, {1, 1});
    fillRect.setSizeDelta({0, 0});
    Image* fillImage = fill->addComponent<Image>();
    fillImage->setColor(UiFactory::kButton);
    fillImage->setRaycastTarget(false);
    Slider* slider = bar->addComponent<Slider>();
    slider->setInteractable(false);
    slider->setFillRect(&fillRect);
    slider->setWholeNumbers(true);
    return slider;
}

// A question over a dimmed menu, with its two answers.
GameObject* question(Engine& engine, Transform& parent, const std::string& name, const std::string& heading,
                     const std::string& body, const std::string& yes, const glm::vec4& yesColor, Action onYes,
                     const std::string& no, Action onNo) {
    GameObject* dim = fullScreen(engine, name, parent, kDim);
    GameObject* box = UiFactory::panel(engine, "Box", dim->transform(), {0.5f, 0.5f}, {0, 0}, {1100, 560}, kBoxBack);
    Transform& b = box->transform();
    UiFactory::label(engine, "Heading", b, {0.5f, 1}, {0, -80}, {1000, 100}, heading, 60, UiFactory::kTextGold);
    UiFactory::label(engine, "Body", b, {0.5f, 0.5f}, {0, 20}, {960, 240}, body, 36);
    onClick(UiFactory::button(engine, "BtnYes", b, {0.5f, 0}, {-230, 100}, {380, 120}, yes, yesColor, 44),
            std::move(onYes));
    onClick(UiFactory::button(engine, "BtnNo", b, {0.5f, 0}, {230, 100}, {380, 120}, no, UiFactory::kButtonDark, 44),
            std::move(onNo));
    dim->setActive(false);
    return dim;
}

// Browsing arrows and the tank picture with its lock, as the two tank panels show them. The arrows
// sit close enough to the picture to read as its own, clear of the panels beside it.
constexpr float kTankArrowReach = 300.0f;
constexpr glm::vec2 kTankArrowSize{110, 170};

struct TankPanel {
    Ref<Image> picture, lock;
    Ref<GameObject> next, pre;
};

TankPanel tankPanel(Engine& engine, Transform& screen, const glm::vec2& anchor, StartSceneGame& game) {
    TankPanel panel;
    Image* tank = picture(engine, "ImgTank", screen, anchor, {0, 0}, glm::vec2(SkillIcons::kTankPictureSize),
                          SkillIcons::tankPictures(engine)[0]);
    tank->transform().setLocalScale(glm::vec3(kTankPictureScale, kTankPictureScale, 1));
    panel.picture = tank;
    panel.lock = picture(engine, "LockTank", screen, anchor, {0, 0}, {150, 150}, SkillIcons::lock(engine));
    panel.pre = &onClick(UiFactory::button(engine, "BtnPreTank", screen, anchor, {-kTankArrowReach, 0}, kTankArrowSize, "<",
                                           UiFactory::kButtonDark, 72),
                         run(game, &StartSceneGame::Pre))
                     ->gameObject();
    panel.next = &onClick(UiFactory::button(engine, "BtnNextTank", screen, anchor, {kTankArrowReach, 0}, kTankArrowSize, ">",
                                            UiFactory::kButtonDark, 72),
                          run(game, &StartSceneGame::Next))
                      ->gameObject();
    return panel;
}

Button* playButton(Engine& engine, Transform& screen, const glm::vec2& anchor, LoadScenes& loader, int sceneIndex) {
    return onClick(UiFactory::button(engine, "BtnPlay", screen, anchor, {0, 0}, {480, 150}, "PLAY", UiFactory::kButton, 64),
                   [ref = Ref<LoadScenes>(&loader), sceneIndex] {
                       if (ref) ref->LoadScenesLevel(sceneIndex);
                   });
}

// [SECTION] The counter bar and the home screen
// Each counter: a panel whose first child is the number's text.
void counter(Engine& engine, Transform& bar, const std::string& name, const glm::vec2& offset, const std::string& unit) {
    GameObject* box = UiFactory::panel(engine, name, bar, {1, 1}, offset, {320, 90}, UiFactory::kPanel);
    UiFactory::label(engine, "Value", box->transform(), {0.5f, 0.5f}, {-50, 0}, {180, 90}, "0", 44, UiFactory::kTextGold,
                     TextAnchor::MiddleRight);
    UiFactory::label(engine, "Unit", box->transform(), {1, 0.5f}, {-55, 0}, {110, 90}, unit, 28);
}

GameObject* counterBar(Engine& engine, Transform& canvas) {
    GameObject* bar = fullScreen(engine, "General", canvas, kClear);
    bar->getComponent<Image>()->setRaycastTarget(false);
    counter(engine, bar->transform(), "Cards", {-540, -70}, "CARDS");
    counter(engine, bar->transform(), "Coins", {-190, -70}, "COINS");
    return bar;
}

AnimationClipPtr attentionPulse() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Attention";
    clip->length = kAttentionSeconds;
    clip->sample = [](GameObject& o, float t) {
        const float wave = std::sin(3.14159265f * std::clamp(t / kAttentionSeconds, 0.0f, 1.0f));
        if (Image* flash = o.getComponent<Image>()) flash->setColor({1, 1, 1, kAttentionAlpha * wave});
        o.transform().setLocalScale(glm::vec3(1 + kAttentionGrowth * wave, 1 + kAttentionGrowth * wave, 1));
    };
    return clip;
}

GameObject* homeScreen(Engine& engine, Transform& canvas, StartSceneGame& game) {
    GameObject* home = fullScreen(engine, "Home", canvas, kClear);
    home->getComponent<Image>()->setRaycastTarget(false);
    Transform& h = home->transform();
    UiFactory::label(engine, "Title", h, {0.5f, 0.76f}, {0, 0}, {1400, 220}, "TANK ARENA", 150, UiFactory::kTextGold);
    Button* deathmatch = onClick(UiFactory::button(engine, "btnMode1", h, {0.5f, 0.47f}, {-330, 0}, {580, 190},
                                                   "DEATHMATCH", UiFactory::kButton, 60),
                                 run(game, &StartSceneGame::ClickMode1));
    GameObject* flash = UiFactory::panel(engine, "Attention", deathmatch->transform(), {0.5f, 0.5f}, {0, 0}, {580, 190},
                                         {1, 1, 1, 0});
    flash->getComponent<Image>()->setRaycastTarget(false);
    auto* pulse = flash->addComponent<Animation>();
    pulse->setPlayAutomatically(false);
    pulse->addClip(attentionPulse());
    onClick(UiFactory::button(engine, "btnMode2", h, {0.5f, 0.47f}, {330, 0}, {580, 190}, "CAMPAIGN", UiFactory::kButton, 60),
            run(game, &StartSceneGame::ClickMode2));
    const std::pair<const char*, void (StartSceneGame::*)()> row[] = {{"CHESTS", &StartSceneGame::ClickShop},
                                                                     {"INVENTORY", &StartSceneGame::ClickInventory},
                                                                     {"CARDS", &StartSceneGame::ClickShopCard},
                                                                     {"COINS", &StartSceneGame::ClickShopMoney}};
    for (int i = 0; i < 4; ++i)
        onClick(UiFactory::button(engine, std::string("Btn") + row[i].first, h, {0.5f, 0.2f},
                                  {-495.0f + 330.0f * static_cast<float>(i), 0}, {300, 120}, row[i].first,
                                  UiFactory::kButtonDark, 40),
                run(game, row[i].second));
    onClick(UiFactory::button(engine, "BtnSetting", h, {0, 1}, {160, -80}, {260, 100}, "SETTINGS", UiFactory::kButtonDark, 40),
            run(game, &StartSceneGame::Setting));
    onClick(UiFactory::button(engine, "BtnQuit", h, {0, 0}, {130, 80}, {200, 90}, "QUIT", UiFactory::kButtonDark, 40),
            run(game, &StartSceneGame::AskQuit));
    return home;
}

// [SECTION] The deathmatch screen
GameObject* deathmatchScreen(Engine& engine, Transform& canvas, StartSceneGame& game, LoadScenes& loader) {
    GameObject* screen = titledScreen(engine, canvas, "Mode1", kScreenBack, StartSceneGame::kMode1Away, "Title",
                                      "DEATHMATCH", run(game, &StartSceneGame::BackToHome));
    Transform& s = screen->transform();
    UiFactory::label(engine, "Rules", s, {0.5f, 1}, {0, -170}, {1500, 60}, "Five rounds against three tanks", 36);
    const TankPanel panel = tankPanel(engine, s, {0.3f, 0.52f}, game);
    game.imgTankMode1 = panel.picture;
    game.lockTankMode1 = panel.lock;
    game.nextMode1 = panel.next;
    game.preMode1 = panel.pre;
    GameObject* stats = UiFactory::panel(engine, "Stats", s, {0.71f, 0.6f}, {0, 0}, {760, 330}, UiFactory::kPanel);
    game.bloodSlider = statBar(engine, stats->transform(), "HealthBar", "HEALTH", 90);
    game.damageSlider = statBar(engine, stats->transform(), "DamageBar", "DAMAGE", 0);
    game.launchForceSlider = statBar(engine, stats->transform(), "LaunchForceBar", "RANGE", -90);
    game.playMode1 = playButton(engine, s, {0.72f, 0.22f}, loader, LoadScenes::kDeathmatchScene);
    screen->setActive(false);
    return screen;
}

// [SECTION] The campaign screens: map choice, level grid, missions
GameObject* mapChoice(Engine& engine, Transform& campaign, StartSceneGame& game) {
    GameObject* screen = titledScreen(engine, campaign, "screenMap", kClear, {0, 0}, "Title", "CHOOSE A MAP",
                                      run(game, &StartSceneGame::BackToHome));
    Transform& s = screen->transform();
    const std::vector<SpritePtr> backdrops = MenuPictures::mapBackdrops(engine);
    for (int map = 0; map < LevelTable::kMaps; ++map) {
        const int row = map < 4 ? 0 : 1;
        const int col = row == 0 ? map : map - 4;
        const float rowWidth = row == 0 ? 4.0f : 3.0f;
        const glm::vec2 offset{(static_cast<float>(col) - (rowWidth - 1) / 2) * 420.0f, row == 0 ? 130.0f : -200.0f};
        Button* tile = UiFactory::button(engine, "BtnMap" + std::to_string(map + 1), s, {0.5f, 0.5f}, offset, {380, 280},
                                         "", glm::vec4(1));
        tile->getComponent<Image>()->setSprite(backdrops[static_cast<size_t>(map)]);
        UiFactory::label(engine, "Name", tile->transform(), {0.5f, 0.5f}, {0, 30}, {360, 80},
                         LevelTable::maps()[static_cast<size_t>(map)].name, 46);
        const int first = map * LevelTable::kLevelsPerMap + 1;
        UiFactory::label(engine, "Levels", tile->transform(), {0.5f, 0.5f}, {0, -50}, {360, 60},
                         "Levels " + std::to_string(first) + "-" + std::to_string(first + LevelTable::kLevelsPerMap - 1), 32);
        onClick(tile, [ref = Ref<StartSceneGame>(&game), map] {
            GeneralScript::numSelectMaps = map;
            if (ref) ref->SelectMaps();
        });
    }
    return screen;
}

// One map's page: ten level buttons in two rows.
Prefab levelPage() {
    return Prefab("GridLevels", [](GameObject& root) {
        rectTransformOf(root).setSize(kPageSize);
        auto* grid = root.addComponent<GridLayoutGroup>();
        grid->setCellSize(kLevelButtonSize);
        grid->setSpacing(kLevelButtonSpacing);
        grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->setConstraintCount(kLevelColumns);
        grid->setChildAlignment(TextAnchor::MiddleCenter);
    });
}

// A level button: "bg", "txtNum", "bgLock" and the three star slots of "grStar" (in each slot
// child 0 is the empty star, child 1 the earned one).
Prefab levelButton(SpritePtr emptyStar, SpritePtr earnedStar, SpritePtr lock) {
    return Prefab("BtnLevel", [=](GameObject& root) {
        Engine& engine = root.engine();
        rectTransformOf(root).setSize(kLevelButtonSize);
        root.addComponent<Image>()->setColor({0.02f, 0.02f, 0.04f, 0.9f});
        root.addComponent<Button>();
        Transform& r = root.transform();
        GameObject* bg = UiFactory::panel(engine, "bg", r, {0.5f, 0.5f}, {0, 0}, kLevelButtonSize - glm::vec2(12),
                                          glm::vec4(1));
        bg->getComponent<Image>()->setRaycastTarget(false);
        UiFactory::label(engine, "txtNum", r, {0.5f, 0.5f}, {0, 25}, {200, 120}, "1", 80);
        GameObject* stars = engine.createObject("grStar", &r);
        rectTransformOf(*stars).setAnchors({0.5f, 0}, {0.5f, 0});
        rectTransformOf(*stars).setSize({kStarSize.x * 3, kStarSize.y});
        rectTransformOf(*stars).setAnchoredPosition({0, 45});
        for (int k = 0; k < 3; ++k) {
            GameObject* slot = engine.createObject("Star" + std::to_string(k), &stars->transform());
            rectTransformOf(*slot).setSize(kStarSize);
            rectTransformOf(*slot).setAnchoredPosition({(static_cast<float>(k) - 1) * kStarSize.x, 0});
            for (const SpritePtr& look : {emptyStar, earnedStar}) {
                GameObject* star = engine.createObject(look == emptyStar ? "Empty" : "Earned", &slot->transform());
                rectTransformOf(*star).setSize(kStarSize);
                Image* image = star->addComponent<Image>();
                image->setSprite(look);
                image->setRaycastTarget(false);
            }
        }
        GameObject* cover = UiFactory::panel(engine, "bgLock", r, {0.5f, 0.5f}, {0, 0}, kLevelButtonSize, {0, 0, 0, 0.6f});
        cover->getComponent<Image>()->setRaycastTarget(false);
        // In the corner, so that the level's number still reads through the cover.
        GameObject* icon = UiFactory::panel(engine, "Lock", cover->transform(), {1, 1}, {-42, -42}, {64, 64}, glm::vec4(1));
        icon->getComponent<Image>()->setSprite(lock);
        icon->getComponent<Image>()->setRaycastTarget(false);
    });
}

// A mission row: a star mark, then the row's text as child 1.
Prefab missionRow(SpritePtr mark) {
    return Prefab("Mission", [=](GameObject& root) {
        Engine& engine = root.engine();
        rectTransformOf(root).setSize(kMissionRowSize);
        GameObject* icon = UiFactory::panel(engine, "Mark", root.transform(), {0, 0.5f}, {45, 0}, {60, 60}, glm::vec4(1));
        icon->getComponent<Image>()->setSprite(mark);
        icon->getComponent<Image>()->setRaycastTarget(false);
        UiFactory::label(engine, "Text", root.transform(), {0, 0.5f}, {460, 0}, {740, 90}, "", 40, UiFactory::kTextLight,
                         TextAnchor::MiddleLeft);
    });
}

GameObject* levelScreen(Engine& engine, Transform& campaign, StartSceneGame& game) {
    GameObject* screen = fullScreen(engine, "screenLevel", campaign, kClear, StartSceneGame::kLevelAway);
    Transform& s = screen->transform();
    // Child 0: the map's backdrop.
    GameObject* backdrop = fullScreen(engine, "Background", s, glm::vec4(1));
    backdrop->getComponent<Image>()->setRaycastTarget(false);
    title(engine, s, "tittle", "");
    backButton(engine, s, run(game, &StartSceneGame::BackToSelectMaps));
    GameObject* viewport = engine.createObject("Viewport", &s);
    RectTransform& view = rectTransformOf(*viewport);
    view.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    view.setPivot({0, 0.5f});
    view.setSize(kPageSize);
    view.setAnchoredPosition({-kPageSize.x / 2, -40});
    viewport->addComponent<RectMask>();
    GameObject* content = engine.createObject("ContentLevels", &viewport->transform());
    RectTransform& c = rectTransformOf(*content);
    c.setAnchors({0, 0.5f}, {0, 0.5f});
    c.setPivot({0, 0.5f});
    c.setSize({kPageSize.x * LevelTable::kMaps, kPageSize.y});
    c.setAnchoredPosition({0, 0});
    auto* pages = content->addComponent<GridLayoutGroup>();
    pages->setCellSize(kPageSize);
    pages->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    game.contentLevels = content;
    onClick(UiFactory::button(engine, "BtnPrePage", s, {0, 0.5f}, {110, -40}, {110, 200}, "<", UiFactory::kButtonDark, 72),
            run(game, &StartSceneGame::clickPreLevel));
    onClick(UiFactory::button(engine, "BtnNextPage", s, {1, 0.5f}, {-110, -40}, {110, 200}, ">", UiFactory::kButtonDark, 72),
            run(game, &StartSceneGame::clickNextLevel));
    screen->setActive(false);
    return screen;
}

GameObject* missionScreen(Engine& engine, Transform& campaign, StartSceneGame& game, LoadScenes& loader) {
    GameObject* screen = titledScreen(engine, campaign, "screenMission", kClear, StartSceneGame::kMissionAway, "Tittle",
                                      "LEVEL 1", run(game, &StartSceneGame::BackToLevel));
    Transform& s = screen->transform();
    GameObject* box = UiFactory::panel(engine, "MissionBox", s, {0.3f, 0.5f}, {0, 0}, {900, 560}, UiFactory::kPanel);
    UiFactory::label(engine, "Heading", box->transform(), {0.5f, 1}, {0, -60}, {860, 80}, "MISSIONS", 48, UiFactory::kTextGold);
    GameObject* rows = engine.createObject("ContentMissions", &box->transform());
    RectTransform& rt = rectTransformOf(*rows);
    rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.setSize({kMissionRowSize.x, kMissionRowSize.y * 4});
    rt.setAnchoredPosition({0, -30});
    auto* list = rows->addComponent<GridLayoutGroup>();
    list->setCellSize(kMissionRowSize);
    list->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    list->setConstraintCount(1);
    game.contentMissions = rows;
    game.prefabMission = missionRow(MenuPictures::star(engine, true));
    const TankPanel panel = tankPanel(engine, s, {0.74f, 0.56f}, game);
    game.imgTankMode2 = panel.picture;
    game.lockTankMode2 = panel.lock;
    game.nextMode2 = panel.next;
    game.preMode2 = panel.pre;
    UiFactory::label(engine, "txtLevelTank", s, {0.74f, 0.56f}, {0, -250}, {400, 60}, "Level 1", 40);
    game.playMode2 = playButton(engine, s, {0.74f, 0.16f}, loader, LoadScenes::kCampaignScene);
    screen->setActive(false);
    return screen;
}

GameObject* campaignScreen(Engine& engine, Transform& canvas, StartSceneGame& game, LoadScenes& loader) {
    GameObject* screen = fullScreen(engine, "Mode2", canvas, kScreenBack, StartSceneGame::kMode2Away);
    Transform& s = screen->transform();
    game.screenMap = mapChoice(engine, s, game);
    game.screenLevel = levelScreen(engine, s, game);
    game.screenMission = missionScreen(engine, s, game, loader);
    game.prefabGridLevels = levelPage();
    game.prefabBtnLevel = levelButton(MenuPictures::star(engine, false), MenuPictures::star(engine, true),
                                      SkillIcons::lock(engine));
    game.bgTypeLevels = MenuPictures::mapBackdrops(engine);
    game.imgTypeLevels = MenuPictures::levelTiles(engine);
    screen->setActive(false);
    return screen;
}

// [SECTION] The screens still to come, the settings and the questions
GameObject* comingSoon(Engine& engine, Transform& canvas, const std::string& name, const std::string& heading,
                       const glm::vec2& away, StartSceneGame& game) {
    GameObject* screen = titledScreen(engine, canvas, name, kScreenBack, away, "Title", heading,
                                      run(game, &StartSceneGame::BackToHome));
    Transform& s = screen->transform();
    UiFactory::label(engine, "Soon", s, {0.5f, 0.5f}, {0, 0}, {1200, 160}, "Coming soon", 90);
    screen->setActive(false);
    return screen;
}

// The chests are still to come; the video reward's free chest already has its panel.
GameObject* chestShop(Engine& engine, Transform& canvas, StartSceneGame& game) {
    GameObject* screen = comingSoon(engine, canvas, "Shop", "CHESTS", StartSceneGame::kShopAway, game);
    Transform& s = screen->transform();
    Shop* shop = screen->addComponent<Shop>();
    shop->showChest = &s.find("Soon")->gameObject();
    GameObject* reward = UiFactory::panel(engine, "YourReward", s, {0.5f, 0.5f}, {0, 0}, {700, 300}, UiFactory::kPanel);
    UiFactory::label(engine, "Name", reward->transform(), {0.5f, 0.5f}, {0, 0}, {700, 300}, "FREE CHEST", 64,
                     UiFactory::kTextGold);
    reward->setActive(false);
    shop->yourReward = reward;
    screen->addComponent<CountDownTimeBuy>();
    return screen;
}

// A two-look switch: child 0 is the look for off, child 1 the look for on.
GameObject* toggle(Engine& engine, Transform& box, const std::string& name, const std::string& caption, float y,
                   Action action) {
    Button* b = onClick(UiFactory::button(engine, name, box, {0.5f, 0.5f}, {0, y}, {520, 110}, "", kToggleOff), std::move(action));
    for (const auto& [look, color] : {std::pair{"OFF", kToggleOff}, std::pair{"ON", kToggleOn}}) {
        GameObject* o = UiFactory::panel(engine, std::string("Look") + look, b->transform(), {0.5f, 0.5f}, {0, 0}, {520, 110}, color);
        o->getComponent<Image>()->setRaycastTarget(false);
        UiFactory::label(engine, "Caption", o->transform(), {0.5f, 0.5f}, {0, 0}, {520, 110}, caption + ": " + look, 44);
    }
    return &b->gameObject();
}

GameObject* settings(Engine& engine, Transform& canvas, StartSceneGame& game) {
    GameObject* area = fullScreen(engine, "AreaSetting", canvas, kDim);
    GameObject* box = UiFactory::panel(engine, "Box", area->transform(), {0.5f, 0.5f}, {0, 0}, {760, 760}, kBoxBack);
    Transform& b = box->transform();
    UiFactory::label(engine, "Heading", b, {0.5f, 1}, {0, -80}, {700, 100}, "SETTINGS", 64, UiFactory::kTextGold);
    game.btnSettingMusic = toggle(engine, b, "BtnMusic", "MUSIC", 150, run(game, &StartSceneGame::ClickMusic));
    game.btnSettingSound = toggle(engine, b, "BtnSound", "SOUND", 10, run(game, &StartSceneGame::ClickSound));
    onClick(UiFactory::button(engine, "BtnReset", b, {0.5f, 0.5f}, {0, -140}, {520, 110}, "RESET PROGRESS", kDanger, 40),
            run(game, &StartSceneGame::AskResetProgress));
    onClick(UiFactory::button(engine, "BtnClose", b, {0.5f, 0}, {0, 90}, {360, 110}, "CLOSE", UiFactory::kButton, 44),
            run(game, &StartSceneGame::Setting));
    return area;
}

void buildMenuScreens(Engine& engine, Transform& root, StartSceneGame& game, LoadScenes& loader) {
    GameObject* canvas = canvasOf(engine, "Menu", root);
    Transform& c = canvas->transform();
    game.home = homeScreen(engine, c, game);
    game.mode1 = deathmatchScreen(engine, c, game, loader);
    game.mode2 = campaignScreen(engine, c, game, loader);
    game.shop = chestShop(engine, c, game);
    game.inventory = comingSoon(engine, c, "Inventory", "INVENTORY", StartSceneGame::kInventoryAway, game);
    game.inventory->addComponent<Inventory>();
    game.shopCard = comingSoon(engine, c, "ShopCard", "CARD SHOP", StartSceneGame::kShopCardAway, game);
    game.shopCard->addComponent<ShopCard>();
    game.shopMoney = comingSoon(engine, c, "ShopMoney", "COIN SHOP", StartSceneGame::kShopMoneyAway, game);
    game.shopMoney->addComponent<ShopMoney>();
    // Over the shops, which keep it in view.
    game.general = counterBar(engine, c);
    game.areaSetting = settings(engine, c, game);
    game.confirmReset = question(
        engine, c, "ConfirmReset", "RESET ALL PROGRESS?",
        "Every level's stars and unlocks, every tank and skill upgrade and piece, and all your coins and cards "
        "are lost. This cannot be undone.",
        "RESET", kDanger, run(game, &StartSceneGame::ConfirmResetProgress), "CANCEL",
        run(game, &StartSceneGame::CancelResetProgress));
    game.confirmQuit = question(engine, c, "ConfirmQuit", "QUIT TANK ARENA?", "Your progress is saved.", "QUIT", kDanger,
                                run(game, &StartSceneGame::ConfirmQuit), "STAY", run(game, &StartSceneGame::CancelQuit));
}

// [SECTION] Loading screens and the focus frame
GameObject* loadingScreen(Engine& engine, Transform& canvas, const std::string& name, const std::string& heading,
                          Ref<Slider>& bar, Ref<Text>& percent) {
    GameObject* screen = fullScreen(engine, name, canvas, {0.04f, 0.05f, 0.09f, 1});
    Transform& s = screen->transform();
    UiFactory::label(engine, "Heading", s, {0.5f, 0.62f}, {0, 0}, {1400, 160}, heading, 110, UiFactory::kTextGold);
    UiFactory::label(engine, "Loading", s, {0.5f, 0.45f}, {0, 0}, {800, 80}, "LOADING", 48);
    GameObject* track = UiFactory::panel(engine, "Slider", s, {0.5f, 0.35f}, {0, 0}, {1100, 46}, kLoadingTrack);
    GameObject* fill = engine.createObject("Fill", &track->transform());
    RectTransform& fillRect = rectTransformOf(*fill);
    fillRect.setAnchors({0, 0}, {1, 1});
    fillRect.setSizeDelta({0, 0});
    fill->addComponent<Image>()->setColor(UiFactory::kButton);
    Slider* slider = track->addComponent<Slider>();
    slider->setInteractable(false);
    slider->setFillRect(&fillRect);
    slider->setValue(0);
    bar = slider;
    percent = UiFactory::label(engine, "Percent", s, {0.5f, 0.27f}, {0, 0}, {400, 80}, "0%", 48);
    screen->setActive(false);
    return screen;
}

void buildLoadingScreens(Engine& engine, Transform& root, LoadScenes& loader) {
    GameObject* canvas = canvasOf(engine, "Loading", root, kLoadingSortOrder);
    loader.loadingScene1 = loadingScreen(engine, canvas->transform(), "LoadingScene1", "DEATHMATCH", loader.slider1,
                                         loader.progressText1);
    loader.loadingScene2 = loadingScreen(engine, canvas->transform(), "LoadingScene2", "CAMPAIGN", loader.slider2,
                                         loader.progressText2);
}

void buildFocusFrame(Engine& engine, Transform& root, MenuFocus& focus) {
    GameObject* canvas = canvasOf(engine, "Focus", root, kFocusSortOrder);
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

// [SECTION] The scene
void buildServiceBridge(Engine& engine) {
    GameObject* bridge = engine.createObject("KIVBridge");
    bridge->addComponent<KIVBridge>();
    bridge->addComponent<DontDestroyOnLoadThis>();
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
    buildServiceBridge(engine);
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
    GameObject* camObject = engine.createObject("MenuCamera", &r);
    camObject->transform().setLocalPosition({0, 10, -20});
    camObject->transform().lookAt({0, 0, 0});
    camObject->addComponent<Camera>()->setBackgroundColor({0.10f, 0.14f, 0.22f, 1});
    GameObject* music = engine.createObject("Music", &r);
    game->musicBackGround = music->addComponent<AudioSource>(SoundBank::kMenuMusic, true);
    buildMenuScreens(engine, r, *game, *loader);
    buildLoadingScreens(engine, r, *loader);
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
