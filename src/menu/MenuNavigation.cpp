/*
 * Switches the start menu's screens on and off and slides them between the rest and away places of
 * their rows. Opening a screen and going back both begin by dropping a way home that is still due,
 * then show the target and move its neighbours. On the canvas the last step of going back is
 * delayed: backPending_ is true from the start of the slide until ProcessBack is called.
 */
#include "menu/MenuNavigation.h"

#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"

namespace ta {

using Table = MenuScreenTable;

MenuScreenTable& MenuNavigation::table() const { return menu_.screens; }

// A screen whose away place is its resting place never moves.
void MenuNavigation::slide(MenuScreen screen, const glm::vec2& to) {
    const Table::Row& row = Table::row(screen);
    const Ref<GameObject>& o = table().object(screen);
    if (!o || row.away == row.rest) return;
    menu_.engine().service<TweenService>().anchorPos(rectTransformOf(*o), to, kSlideSeconds);
}

void MenuNavigation::showOnly(MenuScreen screen) {
    if (const Ref<GameObject>& o = table().object(screen)) o->setActive(true);
    hideOthersOf(screen);
}

// Opening Levels hides CampaignMap and Missions but not Campaign, which holds them and so is in
// another set.
void MenuNavigation::hideOthersOf(MenuScreen screen) {
    for (const Table::Row& row : Table::rows()) {
        if (row.screen == screen || !Table::sameSet(row.screen, screen)) continue;
        if (const Ref<GameObject>& o = table().object(row.screen)) o->setActive(false);
    }
}

void MenuNavigation::slideDeeperAway(MenuScreen screen) {
    const int from = Table::depth(screen);
    for (const Table::Row& row : Table::rows())
        if (Table::sameSet(row.screen, screen) && Table::depth(row.screen) > from) slide(row.screen, row.away);
}

void MenuNavigation::open(MenuScreen screen) {
    cancelPendingBack();
    const Table::Row& row = Table::row(screen);
    showOnly(screen);
    // Already hidden by showOnly, the previous screen is still sent to its away place, so that
    // backTo can slide it in from there. For Missions that is Levels, sent to (-2000, 0).
    if (row.backTo != screen && Table::sameSet(row.backTo, screen)) slide(row.backTo, Table::row(row.backTo).away);
    slide(screen, row.rest);
    if (const std::optional<MenuScreen> first = Table::firstInside(screen)) backTo(*first);
}

void MenuNavigation::backTo(MenuScreen screen) {
    cancelPendingBack();
    if (!Table::row(screen).inside) {
        // On the canvas back leads home: the screens left keep showing while they slide away, and
        // the home screen's clean-up hides them once they are gone.
        slideDeeperAway(screen);
        if (const Ref<GameObject>& o = table().object(screen)) o->setActive(true);
        backPending_ = true;
        menu_.invoke(kSlideSeconds, [this] {
            // Cleared first, so that a cancelPendingBack reached from ProcessBack finds nothing to
            // cancel.
            backPending_ = false;
            menu_.ProcessBack();
        });
        return;
    }
    showOnly(screen);
    slide(screen, Table::row(screen).rest);
    slideDeeperAway(screen);
}

std::optional<MenuScreen> MenuNavigation::innermostShown() const {
    const std::span<const Table::Row> rows = Table::rows();
    // Read from the last row up, because holders come before what they hold and shallow screens
    // before deeper ones: with Campaign and Levels shown, Levels is found first.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (row->backTo != row->screen && table().shown(row->screen)) return row->screen;
    return std::nullopt;
}

void MenuNavigation::backFromInnermost() {
    const std::optional<MenuScreen> innermost = innermostShown();
    backTo(innermost ? Table::row(*innermost).backTo : MenuScreen::Home);
}

bool MenuNavigation::onHome() const {
    // The screens sliding away are still active, so the loop below would answer false.
    if (backPending_) return true;
    for (const Table::Row& row : Table::rows())
        if (row.screen != MenuScreen::Home && Table::sameSet(row.screen, MenuScreen::Home) && table().active(row.screen))
            return false;
    return true;
}

void MenuNavigation::cancelPendingBack() {
    if (!backPending_) return;
    menu_.cancelInvokes();
    backPending_ = false;
}

} // namespace ta
