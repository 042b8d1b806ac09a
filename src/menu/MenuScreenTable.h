// The start menu's screens in one table: for each, where it rests while shown, where it slides
// to when it leaves, the screen back leads to, and the screen it lies inside (the campaign's map,
// levels and missions lie inside the campaign screen; the others lie on the menu's canvas). It
// also holds the screens as the scene built them. Navigation, back and the slides read it:
// adding a screen is its builder in content/ and a row here.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "platform/Ref.h"

namespace ta {

class GameObject;

// In the order of the table's rows.
enum class MenuScreen {
    Home,
    Deathmatch,
    Campaign,
    ChestShop,
    Inventory,
    CardShop,
    CoinShop,
    CampaignMap,
    Levels,
    Missions,
};

class MenuScreenTable {
public:
    struct Row {
        MenuScreen screen;
        glm::vec2 rest;
        glm::vec2 away;                    // its resting place for a screen that never slides
        MenuScreen backTo;                 // where back leads from it; the home screen's own row: itself
        std::optional<MenuScreen> inside;  // the screen it lies inside; none: the menu's canvas
    };

    static constexpr glm::vec2 kRest{0, 0};
    static constexpr std::size_t kScreens = 10;

    static std::span<const Row> rows();
    static const Row& row(MenuScreen screen);

    // Whether two screens lie in the same place and so replace each other.
    static bool sameSet(MenuScreen a, MenuScreen b);
    // The back steps from `screen` to the first screen of its set (0 for that one).
    static int depth(MenuScreen screen);
    // The screen a screen that holds others shows first, if it holds any.
    static std::optional<MenuScreen> firstInside(MenuScreen holder);

    Ref<GameObject>& object(MenuScreen screen) { return objects_[index(screen)]; }
    const Ref<GameObject>& object(MenuScreen screen) const { return objects_[index(screen)]; }
    // Active itself (what the screen's own switch says).
    bool active(MenuScreen screen) const;
    // Active, and so is the screen it lies inside.
    bool shown(MenuScreen screen) const;

private:
    static std::size_t index(MenuScreen screen) { return static_cast<std::size_t>(screen); }

    std::array<Ref<GameObject>, kScreens> objects_;
};

} // namespace ta
