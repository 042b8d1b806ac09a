// The screen table drives the start menu: for each row, opening the screen slides it from where it
// waits to its resting place while the screen before it waits at its away place, and back returns
// to that screen.
#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "menu/MenuNavigation.h"
#include "menu/MenuScreenTable.h"

namespace ta {
namespace {

using Row = MenuScreenTable::Row;

struct ScreenTable : testing::MenuFixture {
    static constexpr int kSlideFrames = static_cast<int>(MenuNavigation::kSlideSeconds / kFrame) + 1;

    MenuScreenTable& table() { return game().screens; }
    glm::vec2 placeOf(MenuScreen s) { return rectTransformOf(*table().object(s)).anchoredPosition(); }
    // Opens `screen` the way a player reaches it from home: the screen before it in its set, or
    // the screen it lies in, first.
    void reach(MenuScreen screen) {
        const Row& row = MenuScreenTable::row(screen);
        if (row.backTo == screen) return;
        if (MenuScreenTable::sameSet(row.backTo, screen)) reach(row.backTo);
        else if (row.inside) reach(*row.inside);
        game().navigation().open(screen);
    }
};

TEST_F(ScreenTable, EachScreenSlidesInOverTheOneBeforeItAndBackReturnsThere) {
    openMenu();
    for (const Row& row : MenuScreenTable::rows()) {
        if (row.backTo == row.screen) continue;  // home, where back asks to quit
        const Row& before = MenuScreenTable::row(row.backTo);
        SCOPED_TRACE(table().object(row.screen)->name());
        EXPECT_EQ(placeOf(row.screen), row.away) << "waits at its away place";
        reach(row.screen);
        frames(kSlideFrames);
        EXPECT_TRUE(table().shown(row.screen));
        EXPECT_EQ(placeOf(row.screen), row.rest);
        EXPECT_FALSE(table().shown(before.screen));
        EXPECT_EQ(placeOf(before.screen), before.away);

        game().GoBack();
        frames(kSlideFrames);
        EXPECT_FALSE(table().shown(row.screen));
        EXPECT_EQ(placeOf(row.screen), row.away);
        EXPECT_TRUE(table().shown(before.screen));
        EXPECT_EQ(placeOf(before.screen), before.rest);

        game().BackToHome();
        frames(kSlideFrames);
        ASSERT_TRUE(table().shown(MenuScreen::Home));
    }
}

} // namespace
} // namespace ta
