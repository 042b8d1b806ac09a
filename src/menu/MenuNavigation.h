// The moves between the start menu's screens, read from the screen table. A screen opened
// replaces the others of its set and slides in to its resting place while the screen before it
// slides away; a screen that holds others opens on the first of them. Back to a screen slides the
// screens deeper in its set away: on the canvas they stay in view while they slide and hide half
// a second later, inside a screen they hide at once.
#pragma once
#include <optional>

#include "menu/MenuScreenTable.h"

namespace ta {

class StartSceneGame;

class MenuNavigation {
public:
    static constexpr double kSlideSeconds = 0.5;

    explicit MenuNavigation(StartSceneGame& menu) : menu_(menu) {}
    MenuNavigation(const MenuNavigation&) = delete;
    MenuNavigation& operator=(const MenuNavigation&) = delete;

    void open(MenuScreen screen);
    void backTo(MenuScreen screen);
    // Back one step from the innermost screen shown (home when none is).
    void backFromInnermost();

    // `screen` shown, the other screens of its set hidden.
    void showOnly(MenuScreen screen);
    void hideOthersOf(MenuScreen screen);

    // The home screen, or on the way there: the screens that slide away are already left.
    bool onHome() const;
    // A step taken before the home screen's delayed clean-up ran must not be undone by it.
    void cancelPendingBack();

private:
    MenuScreenTable& table() const;
    void slide(MenuScreen screen, const glm::vec2& to);
    void slideDeeperAway(MenuScreen screen);
    std::optional<MenuScreen> innermostShown() const;

    StartSceneGame& menu_;
    bool backPending_ = false;  // the clean-up of the way home is due
};

} // namespace ta
