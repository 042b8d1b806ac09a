/*
 * Lays out the deathmatch menu screen and hands its live parts to the start menu, which keeps
 * pointers to the picture, lock, arrows, bars and play button. The picture can also be swiped: a
 * paging view with empty pages turns the drag into a page number, and that number is reached by
 * calling the menu's own Next and Pre. The menu's tank index thus stays the one source of which
 * tank is shown.
 */
#include "content/DeathmatchScreen.h"

#include <string>

#include "battle/LoadScenes.h"
#include "content/MenuScreenKit.h"
#include "content/UiFactory.h"
#include "menu/InfiniteScrollSnap.h"
#include "menu/MenuScreenTable.h"
#include "menu/StartSceneGame.h"
#include "menu/TankBrowser.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ta {

namespace {

using Kit = MenuScreenKit;

// The swipe area covers the picture and leaves the arrows beside it free.
constexpr glm::vec2 kSwipeSize{460, 460};

constexpr glm::vec2 kBarValueSize{120, 50};

// A statistic bar with its number at its right end.
Slider* statBar(Engine& engine, Transform& parent, const std::string& name, const std::string& caption, float y) {
    Slider* bar = MenuScreenKit::statBar(engine, parent, name, caption, y, {-220, {260, 60}, 36, 150, {400, 34}});
    // The offset is the label's centre, -120 / 2 - 8 = -68 from the bar's right end, which leaves
    // 8 units between the number's box and that end. The object is named by TankBrowser's
    // constant, so keep the two in step.
    UiFactory::label(engine, TankBrowser::kBarValue, bar->transform(), {1, 0.5f}, {-kBarValueSize.x / 2 - 8, 0},
                     kBarValueSize, "0", 30, UiFactory::kTextLight, TextAnchor::MiddleRight);
    return bar;
}

} // namespace

GameObject* DeathmatchScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game, LoadScenes& loader) {
    GameObject* screen = Kit::titledScreen(engine, canvas, "Mode1", Kit::kScreenBack, Kit::awayOf(MenuScreen::Deathmatch),
                                           "Title", "DEATHMATCH", Kit::run(game, &StartSceneGame::BackToHome));
    Transform& s = screen->transform();
    UiFactory::label(engine, "Rules", s, {0.5f, 1}, {0, -170}, {1500, 60}, "Five rounds against three tanks", 36);
    // The tank panel, the swipe area and the tank texts share the anchor {0.3, 0.52}. Move one and
    // the others must follow, or the swipe no longer lies over the picture.
    const Kit::TankPanel panel = Kit::tankPanel(engine, s, {0.3f, 0.52f}, game);
    game.imgTankMode1 = panel.picture;
    game.lockTankMode1 = panel.lock;
    game.nextMode1 = panel.next;
    game.preMode1 = panel.pre;
    GameObject* stats = UiFactory::panel(engine, "Stats", s, {0.71f, 0.6f}, {0, 0}, {760, 330}, UiFactory::kPanel);
    game.bloodSlider = statBar(engine, stats->transform(), "HealthBar", "HEALTH", 90);
    game.damageSlider = statBar(engine, stats->transform(), "DamageBar", "DAMAGE", 0);
    game.launchForceSlider = statBar(engine, stats->transform(), "LaunchForceBar", "RANGE", -90);
    game.playMode1 = Kit::playButton(engine, s, {0.72f, 0.22f}, loader, LoadScenes::kDeathmatchScene);
    // Added after the tank panel, which makes it the later sibling over the picture.
    tankSwipe(engine, s, {0.3f, 0.52f}, game);
    Kit::tankTexts(engine, s, {0.3f, 0.52f}, {0.72f, 0.22f});
    screen->setActive(false);
    return screen;
}

// A paging view of one unseen page a tank: it only measures the swipe, and the page it reaches is
// browsed to through Next and Pre, so the battle's tank and the arrows follow as they do for a tap.
void DeathmatchScreen::tankSwipe(Engine& engine, Transform& screen, const glm::vec2& anchor, StartSceneGame& game) {
    GameObject* area = UiFactory::panel(engine, "TankSwipe", screen, anchor, {0, 0}, kSwipeSize, Kit::kClear);
    GameObject* pages = engine.createObject("Pages", &area->transform());
    RectTransform& content = rectTransformOf(*pages);
    // Anchor and pivot both sit at the left middle, so position 0 shows page 0 and each further
    // page lies one swipe width to the left: page 2 is reached at x = -920.
    content.setAnchors({0, 0.5f}, {0, 0.5f});
    content.setPivot({0, 0.5f});
    content.setSize({kSwipeSize.x * StartSceneGame::kTanks, kSwipeSize.y});
    content.setAnchoredPosition({0, 0});
    for (int tank = 0; tank < StartSceneGame::kTanks; ++tank)
        rectTransformOf(*engine.createObject("Tank" + std::to_string(tank), &pages->transform())).setSize(kSwipeSize);
    auto* scroll = area->addComponent<ScrollRect>();
    scroll->setContent(&content);
    // Sideways drags alone move the pages. Unrestricted movement does not pull the content back at
    // its ends, and without inertia it stops where the finger lets go, leaving the rest to the
    // pager.
    scroll->setVertical(false);
    scroll->setMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->setInertia(false);
    auto* pager = area->addComponent<InfiniteScrollSnap>();
    // The callbacks hold a Ref and test it before use, so they do nothing, or report page 0, once
    // the menu is gone.
    const Ref<StartSceneGame> menu(&game);
    pager->shownPage = [menu] { return menu ? menu->numInfoTank : 0; };
    pager->OnCompleteEvent.addListener([menu](int tank) {
        // At most one of the two loops does any work. From tank 1 to page 3 Next runs twice and
        // the second loop finds the index equal. The turn limit ends the loop even if a call
        // leaves the index unchanged, and the menu is tested again before each turn.
        for (int turns = 0; menu && menu->numInfoTank < tank && turns < StartSceneGame::kTanks; ++turns) menu->Next();
        for (int turns = 0; menu && menu->numInfoTank > tank && turns < StartSceneGame::kTanks; ++turns) menu->Pre();
    });
}

} // namespace ta
