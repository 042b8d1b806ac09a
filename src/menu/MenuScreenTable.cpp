/*
 * Holds the fixed rows of the screens and answers questions about their order and nesting. Lookups
 * use the enum value as the index, so the row order is checked when compiling. Sets and depths are
 * worked out from `inside` and `backTo` rather than stored, while the active and shown tests read
 * the scene objects.
 */
#include "menu/MenuScreenTable.h"

#include "platform/GameObject.h"

namespace ta {

namespace {

using Row = MenuScreenTable::Row;
constexpr glm::vec2 kRest = MenuScreenTable::kRest;

// A holder must stand before the screens inside it, and a deeper screen after a shallower one:
// MenuNavigation searches from the end for the innermost.
constexpr std::array<Row, MenuScreenTable::kScreens> kRows{{
    {MenuScreen::Home, kRest, kRest, MenuScreen::Home, std::nullopt},
    {MenuScreen::Deathmatch, kRest, {1950, 0}, MenuScreen::Home, std::nullopt},
    {MenuScreen::Campaign, kRest, {-1950, 0}, MenuScreen::Home, std::nullopt},
    {MenuScreen::ChestShop, kRest, {0, 1110}, MenuScreen::Home, std::nullopt},
    {MenuScreen::Inventory, kRest, {0, -1110}, MenuScreen::Home, std::nullopt},
    {MenuScreen::CardShop, kRest, {1950, 1110}, MenuScreen::Home, std::nullopt},
    {MenuScreen::CoinShop, kRest, {-1950, -1110}, MenuScreen::Home, std::nullopt},
    // Back from the map leaves the campaign.
    {MenuScreen::CampaignMap, kRest, kRest, MenuScreen::Home, MenuScreen::Campaign},
    {MenuScreen::Levels, kRest, {-2000, 0}, MenuScreen::CampaignMap, MenuScreen::Campaign},
    {MenuScreen::Missions, kRest, {0, 1234}, MenuScreen::Levels, MenuScreen::Campaign},
}};

constexpr bool rowsInEnumOrder() {
    // A row left out at the end would be zero-filled and read as Home, which fails here too.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].screen) != i) return false;
    return true;
}
static_assert(rowsInEnumOrder(), "the rows follow the order of MenuScreen");

} // namespace

std::span<const Row> MenuScreenTable::rows() { return kRows; }

const Row& MenuScreenTable::row(MenuScreen screen) { return kRows[index(screen)]; }

bool MenuScreenTable::sameSet(MenuScreen a, MenuScreen b) { return row(a).inside == row(b).inside; }

int MenuScreenTable::depth(MenuScreen screen) {
    int steps = 0;
    // Missions leads to Levels, then CampaignMap, whose back leaves the set: depth 2. A ring of
    // `backTo` within a set, other than a screen leading to itself, would never end.
    for (MenuScreen s = screen; row(s).backTo != s && sameSet(row(s).backTo, s); s = row(s).backTo) ++steps;
    return steps;
}

std::optional<MenuScreen> MenuScreenTable::firstInside(MenuScreen holder) {
    for (const Row& r : kRows)
        if (r.inside == holder && depth(r.screen) == 0) return r.screen;
    return std::nullopt;
}

bool MenuScreenTable::active(MenuScreen screen) const {
    const Ref<GameObject>& o = object(screen);
    return o && o->activeSelf();
}

bool MenuScreenTable::shown(MenuScreen screen) const {
    const std::optional<MenuScreen> holder = row(screen).inside;
    return active(screen) && (!holder || shown(*holder));
}

} // namespace ta
