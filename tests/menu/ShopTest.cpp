// The chest shop in the start scene, on a fake wall clock: the buy buttons and the checks behind
// them, the opening sequence and what cancels it, the rewards paid once through one commit, the
// free chest's countdown across restarts, the video chest and its automatic return.
#include <numeric>

#include "MenuFixture.h"
#include "menu/CountDownTimeBuy.h"
#include "menu/Shop.h"
#include "platform/AtomicFile.h"
#include "platform/FakeWallClock.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/effects/Animation.h"
#include "platform/ui/Image.h"
#include "state/Balances.h"

namespace ta::testing {
namespace {

// The chest tests move time in two separate ways: frames() runs the opening sequence and the
// button pulse, while `clock` drives the free chest's wait. The clock starts at noon local time,
// one hour (3600 s) east of UTC.
struct ShopFixture : MenuFixture {
    FakeWallClock clock{{2027, 3, 10, 12, 0, 0}, 3600};

    void SetUp() override {
        MenuFixture::SetUp();
        // The fake clock is in place before a test opens the menu, so the shop's first reading of
        // the free chest's wait already uses it.
        WallClock::setCurrent(&clock);
    }
    void TearDown() override {
        MenuFixture::TearDown();
        // The global pointer refers to a member of this fixture and would dangle once the fixture
        // is destroyed, so it is cleared here, after the base class has taken down what it set up.
        WallClock::setCurrent(nullptr);
    }
    // A fresh run of the game with these balances, on the chest screen.
    void openShopWith(std::int64_t money, std::int64_t cards) {
        // Just the two balances are set anew. Other stored values, such as the free chest's wait,
        // carry over from the run before, which is what lets a second call stand for a restart of
        // the game.
        freshEngine();
        prefs->setInt(GeneralScript::kMoneyKey, static_cast<int>(money));
        prefs->setInt(GeneralScript::kCardKey, static_cast<int>(cards));
        openMenu();
        game().ClickShop();
        frames(1);
    }
    Shop& shop() { return *Shop::Instance(); }
    std::int64_t money() const { return Balances::read(*prefs, GeneralScript::kMoneyKey); }
    std::int64_t cards() const { return Balances::read(*prefs, GeneralScript::kCardKey); }
    static bool interactable(const Ref<GameObject>& o) { return o->getComponent<Button>()->interactable(); }
    std::string freeText() { return shop().btnBuyTimeChest2->transform().child(0)->gameObject().getComponent<Text>()->text(); }
    // Coins or cards the last opening credited.
    std::int64_t credited(const char* kind) {
        std::int64_t sum = 0;
        // The kind must be checked before adding, because `value` is an amount for "money" and
        // "card" but the tank's index for "tank".
        for (const DrawnReward& r : shop().lastOpening().rewards)
            if (r.kind == kind) sum += r.value;
        return sum;
    }
    // The total over all tanks and skills, owned or not. Comparing it before and after an opening
    // with drawnPieces() shows that no piece was lost or counted twice, without knowing which ones
    // were drawn.
    int piecesOf(const gameInfor& g) {
        int n = 0;
        for (const tankInfor& t : g.tankInfor) n += t.numPiece;
        for (const skillInfor& s : g.skillInfor) n += s.numPiece;
        return n;
    }
    int drawnPieces() {
        int n = 0;
        for (const DrawnReward& r : shop().lastOpening().rewards) n += r.pieces;
        return n;
    }
    // This reads what has been saved and not a copy the shop may hold, so the tests see the result
    // of the commit itself. A failed read fails the test but still returns a default gameInfor.
    gameInfor storedProgress() {
        gameInfor g;
        EXPECT_TRUE(progress().read(g));
        return g;
    }
    Transform& slot(int i) { return *shop().listItem->transform().child(i); }
    Transform& back() { return *shop().yourReward->transform().find("btnBack"); }
};

// ---------------------------------------------------------------------------------------------
// Buying
// ---------------------------------------------------------------------------------------------
TEST_F(ShopFixture, EachBuyButtonIsEnabledExactlyWhenTheBalanceCoversItsPrice) {
    struct Case {
        const char* what;
        std::int64_t money, cards;
        bool chest1, chest2, chest3;
    };
    // Chest 1 costs 3000 coins, chests 2 and 3 cost 100 and 300 cards. The second row is one short
    // of the two lower prices, and the third meets them exactly, so an exact balance must count as
    // enough.
    const Case cases[] = {
        {"nothing", 0, 0, false, false, false},
        {"a coin and a card short", 2999, 99, false, false, false},
        {"exactly the prices", 3000, 100, true, true, false},
        {"the gold chest's price", 0, 300, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openShopWith(c.money, c.cards);
        EXPECT_EQ(interactable(shop().btnBuyChest1), c.chest1);
        EXPECT_EQ(interactable(shop().btnBuyChest2), c.chest2);
        EXPECT_EQ(interactable(shop().btnBuyChest3), c.chest3);
        EXPECT_EQ(textAt(*shop().btnBuyChest1, "Price"), "3000");
        EXPECT_EQ(textAt(*shop().btnBuyChest2, "Price"), "100");
        EXPECT_EQ(textAt(*shop().btnBuyChest3, "Price"), "300");
    }
}

// The price is taken once and the rewards credited on top; the counters follow.
TEST_F(ShopFixture, AnOpeningPaysItsPriceOnceAndCreditsItsRewards) {
    struct Case {
        int chest;
        std::int64_t money, cards;
        std::int64_t paidMoney, paidCards;
    };
    // The gold chest starts with 50 coins although it is paid in cards: its coins must end at 50
    // plus any drawn, which shows that the price comes out of the right balance.
    for (const Case& c : {Case{0, 3000, 0, 3000, 0}, Case{1, 0, 100, 0, 100}, Case{2, 50, 300, 0, 300}}) {
        SCOPED_TRACE(c.chest);
        openShopWith(c.money, c.cards);
        const int piecesBefore = piecesOf(storedProgress());
        tap(*(c.chest == 0 ? shop().btnBuyChest1 : c.chest == 1 ? shop().btnBuyChest2 : shop().btnBuyChest3));
        ASSERT_EQ(shop().lastOpening().refused, Shop::Refusal::None);
        // Rewards and slots pair up by index, so an opening has to draw as many rewards as the
        // list has slots.
        EXPECT_EQ(shop().lastOpening().rewards.size(), shop().listItem->transform().children().size());
        // Rewards may themselves be coins or cards, so the end balance is start - price +
        // credited: with 3000 coins and, say, 200 drawn, the bronze chest leaves 3000 - 3000 + 200
        // = 200.
        EXPECT_EQ(money(), c.money - c.paidMoney + credited("money"));
        EXPECT_EQ(cards(), c.cards - c.paidCards + credited("card"));
        EXPECT_EQ(piecesOf(storedProgress()), piecesBefore + drawnPieces());
        frames(1);
        Transform& bar = game().general->transform();
        EXPECT_EQ(textAt(bar.child(1)->gameObject(), "Value"), std::to_string(money()));
    }
}

TEST_F(ShopFixture, TwoPressesInOneFrameOpenOneChestAndNoBalanceGoesBelowZero) {
    openShopWith(0, 300);
    GameObject& buy = *shop().btnBuyChest3;
    const Rect r = rectTransformOf(buy).screenRect();
    const glm::vec2 at = r.min + r.size * 0.5f;
    // Both presses are queued before a frame runs, so the second arrives before the screen has had
    // a frame to change under it.
    for (int i = 0; i < 2; ++i) {
        engine->input().pushPointer({1, PointerPhase::Down, at});
        engine->input().pushPointer({1, PointerPhase::Up, at});
    }
    frames(1);
    ASSERT_EQ(shop().lastOpening().refused, Shop::Refusal::None);
    const std::int64_t left = credited("card");
    EXPECT_EQ(cards(), left) << "300 - 300, plus this opening's cards";
    // The opening is still running, so the refusal must be Busy; that check has to win over the
    // balance check, since the cards left may not cover 300 either.
    shop().OpenChest(2);  // and once more from code while it opens
    EXPECT_EQ(shop().lastOpening().refused, Shop::Refusal::Busy);
    EXPECT_EQ(cards(), left);
    EXPECT_GE(money(), 0);
}

TEST_F(ShopFixture, ARefusedOpeningChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(Shop&)> act;
        Shop::Refusal why;
    };
    const Case cases[] = {
        {"bronze without coins", [](Shop& s) { s.OpenChest(0); }, Shop::Refusal::Balance},
        {"gold with 299 cards", [](Shop& s) { s.OpenChest(2); }, Shop::Refusal::Balance},
        {"no fourth chest", [](Shop& s) { s.OpenChest(3); }, Shop::Refusal::Index},
        {"no chest -1", [](Shop& s) { s.OpenChestFree(-1); }, Shop::Refusal::Index},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both balances are one short of a price, 2999 of 3000 coins and 299 of 300 cards, while
        // the two index cases must be refused whatever the balances are.
        openShopWith(2999, 299);
        // Comparing the whole stored text catches any changed key, not just the two balances.
        const std::string before = prefs->text();
        c.act(shop());
        EXPECT_EQ(shop().lastOpening().refused, c.why);
        EXPECT_EQ(prefs->text(), before);
        EXPECT_TRUE(shop().showChest->activeSelf());
        EXPECT_FALSE(shop().yourReward->activeSelf());
    }
}

// Draw first, then one write: a write that fails leaves balances, pieces and the free chest's
// wait as they were, and the player is told.
TEST_F(ShopFixture, AWriteThatFailsChargesNothingAndLeavesThePieces) {
    // The paid and the free opening are both tried, since one must give back a price and the other
    // must not start its wait.
    for (int chest : {2, -2}) {  // -2: the free silver chest
        SCOPED_TRACE(chest);
        openShopWith(0, 300);
        const std::string prefsBefore = prefs->text();
        const gameInfor progressBefore = storedProgress();
        // The failure is armed last and hits the next write, so the setup above is stored normally
        // and the opening's own write is the one that fails.
        AtomicFile::failNextWriteBeforeRename();
        if (chest == 2) shop().OpenChest(2);
        else shop().OpenChestFree(1);
        EXPECT_EQ(shop().lastOpening().refused, Shop::Refusal::Storage);
        EXPECT_EQ(prefs->text(), prefsBefore);
        EXPECT_EQ(storedProgress(), progressBefore);
        EXPECT_TRUE(shop().note->gameObject().activeSelf());
        EXPECT_EQ(shop().note->text(), "The chest could not be opened: nothing was charged.");
        // A failed opening must not leave the shop busy, or the next attempt would be refused.
        EXPECT_FALSE(shop().opening()) << "the player may try again";
        EXPECT_EQ(freeText(), "Free");
    }
}

TEST_F(ShopFixture, AnUpgradeWrittenWhileTheShopIsOpenSurvivesTheNextOpening) {
    openShopWith(0, 300);
    gameInfor upgraded = storedProgress();
    upgraded.tankInfor[3].level = 4;
    upgraded.skillInfor[7].level = 2;
    // The upgrade goes straight to storage while the shop is already open. An opening that added
    // its pieces to progress loaded earlier and saved that would put the old levels back, so it
    // has to read the stored progress afresh.
    ASSERT_TRUE(progress().write(upgraded));
    shop().OpenChest(2);
    const gameInfor after = storedProgress();
    EXPECT_EQ(after.tankInfor[3].level, 4);
    EXPECT_EQ(after.skillInfor[7].level, 2);
    EXPECT_EQ(piecesOf(after), piecesOf(upgraded) + drawnPieces());
}

// Gold pieces are of tanks 7 to 9 and skills the player may not own: they are kept all the same.
TEST_F(ShopFixture, PiecesOfTanksAndSkillsNotOwnedAreKept) {
    // 3000 cards pay for the ten openings at 300 each, even if none of them draws a card.
    openShopWith(0, 3000);
    for (int i = 0; i < 10; ++i) {
        const gameInfor before = storedProgress();
        shop().OpenChest(2);
        const gameInfor after = storedProgress();
        for (const DrawnReward& r : shop().lastOpening().rewards) {
            // For a tank reward `value` is the index into tankInfor. As used here, isLock is false
            // for a tank the player does not own, the opposite of what the name suggests.
            if (r.kind == "tank") {
                EXPECT_FALSE(before.tankInfor[static_cast<size_t>(r.value)].isLock) << "not owned";
            }
        }
        EXPECT_EQ(piecesOf(after), piecesOf(before) + drawnPieces());
        // This ends the running sequence; without it the next OpenChest() would be refused as Busy
        // and draw nothing.
        shop().ResetInterface();
    }
}

// ---------------------------------------------------------------------------------------------
// The opening sequence
// ---------------------------------------------------------------------------------------------
TEST_F(ShopFixture, TheOpeningShowsSlotsAtOneSecondTheBackAtTwoAndTheOpenChestAt2Point2) {
    openShopWith(0, 300);
    shop().OpenChest(2);
    EXPECT_FALSE(shop().showChest->activeSelf());
    EXPECT_TRUE(shop().yourReward->activeSelf());
    EXPECT_EQ(shop().imgChest->sprite(), shop().arrImgChest[2]);
    frames(2);
    // The back control waits far off the screen at (9999, 9999) until its step comes, so its
    // position and not its active state tells whether the player can reach it.
    EXPECT_EQ(rectTransformOf(back().gameObject()).anchoredPosition(), glm::vec2(9999, 9999));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(slot(i).gameObject().activeSelf());
    // With the 2 frames above this makes 61, just past the one-second step at 60 frames a second.
    frames(59);  // 1.0 s
    EXPECT_TRUE(shop().checkOpen);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(slot(i).gameObject().activeSelf());
    // The count is now 61 + 91 = 152 frames, about 2.53 s, so both the step at 2 s and the one at
    // 2.2 s have run.
    frames(60 + 31);  // 2.5 s: the back control has slid in, the chest is open
    EXPECT_NEAR(rectTransformOf(back().gameObject()).anchoredPosition().x, 183, 1);
    EXPECT_NEAR(rectTransformOf(back().gameObject()).anchoredPosition().y, 115, 1);
    EXPECT_EQ(shop().imgChest->sprite(), shop().arrImgChestOpen[2]);
    // Each slot shows its reward and comes to rest on its target.
    frames(120);
    for (int i = 0; i < 4; ++i) {
        const DrawnReward& r = shop().lastOpening().rewards[static_cast<size_t>(i)];
        Transform& s = slot(i);
        const bool piece = r.pieces > 0;
        // Coins and cards show "+" and their amount. Pieces leave that text empty and show "x" and
        // a count from two upwards, so a single piece has no number: pieces 3 gives "x3", pieces 1
        // nothing.
        EXPECT_EQ(textAt(s.gameObject(), "Amount"), piece ? "" : "+" + std::to_string(r.value));
        EXPECT_EQ(s.find("Pieces")->gameObject().activeSelf(), piece && r.pieces > 1);
        if (piece && r.pieces > 1) {
            EXPECT_EQ(textAt(s.gameObject(), "Pieces"), "x" + std::to_string(r.pieces));
        }
        // Slots and targets are paired by child index, so the two lists must keep the same order
        // and length.
        const glm::vec3 target = shop().listTarget->transform().child(i)->position();
        EXPECT_NEAR(glm::length(s.position() - target), 0.0f, 0.01f);
    }
}

TEST_F(ShopFixture, ResetInterfaceCancelsEveryStepStillToCome) {
    // Twice the gold price, so that 300 cards are left and the buy button can be expected to work
    // again after the reset.
    openShopWith(0, 600);
    shop().OpenChest(2);
    frames(30);  // 0.5 s: nothing shown yet
    shop().ResetInterface();
    // 30 + 150 frames is 3 s after the opening, past the last step at 2.2 s, so a step that had
    // not been cancelled would have shown itself by now.
    frames(150);
    EXPECT_TRUE(shop().showChest->activeSelf());
    EXPECT_FALSE(shop().yourReward->activeSelf());
    EXPECT_FALSE(shop().checkOpen);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(slot(i).gameObject().activeSelf());
    EXPECT_EQ(rectTransformOf(back().gameObject()).anchoredPosition(), glm::vec2(9999, 9999));
    EXPECT_EQ(shop().imgChest->sprite(), shop().arrImgChest[2]) << "the open picture never came";
    EXPECT_TRUE(interactable(shop().btnBuyChest3)) << "300 cards left, plus any drawn";
}

TEST_F(ShopFixture, TheBuyButtonsPulseFromTwoToTwoPointNineSecondsOfEachCycle) {
    openShopWith(0, 0);
    // The pulse animations are found by child position, the third child on a chest's buy button
    // and the second on the free chest's. Reordering those children would break this lookup.
    Animation* pulse = shop().btnBuyChest2->transform().child(2)->gameObject().getComponent<Animation>();
    Animation* freePulse = shop().btnBuyTimeChest2->transform().child(1)->gameObject().getComponent<Animation>();
    ASSERT_NE(pulse, nullptr);
    ASSERT_NE(freePulse, nullptr);
    const float start = shop().timeAnimButton;
    // The cycle has already advanced while the shop was opened, so the wait is measured from its
    // present time and stops two frames short of the start. From 0 it would be 2 * 60 - 2 = 118
    // frames; the 4 frames that follow then cross the start.
    frames(static_cast<int>((Shop::kAttentionStart - start) * 60) - 2);
    EXPECT_FALSE(pulse->isPlaying());
    frames(4);
    EXPECT_TRUE(pulse->isPlaying());
    EXPECT_TRUE(freePulse->isPlaying());
    // A further 60 frames bring the time to about 3 s after the cycle began, past the pulse's end
    // at 2.9 s.
    frames(60);
    EXPECT_FALSE(pulse->isPlaying()) << "the cycle began again";
}

// ---------------------------------------------------------------------------------------------
// The free chest and its timer
// ---------------------------------------------------------------------------------------------
TEST_F(ShopFixture, TheFreeChestWaitsADayAcrossRestartsAndWhileTheGameIsPaused) {
    // Five seconds past midnight, not midnight itself, which has a case of its own in the next
    // test.
    clock.setLocal({2027, 3, 10, 0, 0, 5});
    openShopWith(0, 0);
    EXPECT_EQ(freeText(), "Free");
    tap(*shop().btnBuyTimeChest2);
    ASSERT_EQ(shop().lastOpening().refused, Shop::Refusal::None);
    EXPECT_EQ(freeText(), "24:00:00");
    EXPECT_FALSE(interactable(shop().btnBuyTimeChest2));
    // Five seconds after the opening, 24:00:00 has become 23:59:55. The later readings continue
    // from there: another 60 s gives 23:58:55, and two hours more gives 21:58:55.
    clock.setLocal({2027, 3, 10, 0, 0, 10});
    frames(1);
    EXPECT_EQ(freeText(), "23:59:55");
    // The time scale at 0 (how the game is hidden) does not stop it.
    Time::setTimeScale(0);
    clock.advance(60);
    frames(1);
    EXPECT_EQ(freeText(), "23:58:55");
    // The time scale is a global setting, so it is put back before the test goes on.
    Time::setTimeScale(1);
    // The first opening has to be ended here, or the refusal below would be Busy and say nothing
    // about the timer.
    shop().ResetInterface();
    shop().OpenChestFree(1);
    EXPECT_EQ(shop().lastOpening().refused, Shop::Refusal::Timer);
    // A restart reads the same wait.
    openShopWith(0, 0);
    EXPECT_EQ(freeText(), "23:58:55");
    EXPECT_FALSE(interactable(shop().btnBuyTimeChest2));
    clock.advance(2 * 3600);
    openShopWith(0, 0);
    EXPECT_EQ(freeText(), "21:58:55");
    // In total 24 h 1 min 5 s have now passed since the opening, so the wait is over, and one
    // frame is enough for the label and the button to follow.
    clock.advance(22 * 3600);
    frames(1);
    EXPECT_EQ(freeText(), "Free");
    EXPECT_TRUE(interactable(shop().btnBuyTimeChest2));
}

TEST_F(ShopFixture, OpenedAtMidnightTheNextTimerFindsTheChestFree) {
    clock.setLocal({2027, 3, 10, 0, 0, 0});
    openShopWith(0, 0);
    shop().OpenChestFree(1);
    ASSERT_EQ(shop().lastOpening().refused, Shop::Refusal::None);
    // An opening at exactly 00:00:00 leaves no wait at the next Timer() call, whereas one at
    // 00:00:05 waits the full 24 hours. The call is made directly, so no frame is needed.
    CountDownTimeBuy::Instance()->Timer();
    EXPECT_EQ(shop().timeCountDownChest2, 0);
    EXPECT_EQ(freeText(), "Free");
}

TEST_F(ShopFixture, AClockSetBackOrAZoneChangeNeverLengthensTheWait) {
    openShopWith(0, 0);
    shop().OpenChestFree(1);
    clock.advance(3600);
    // The offset goes from one hour to six, which moves the local time but not the time elapsed.
    // Just the one hour that really passed comes off the 24.
    clock.setUtcOffset(3600 + 5 * 3600);
    frames(1);
    EXPECT_EQ(freeText(), "23:00:00") << "five hours east moves nothing";
    // The clock now stands 71 hours before the opening. Taken literally that would leave 24 + 71 =
    // 95 hours, so the wait is held at a day's 86400 s, and the repeated frames check that it does
    // not creep up.
    clock.advance(-3 * 86400);
    for (int i = 0; i < 3; ++i) {
        frames(1);
        EXPECT_LE(shop().timeCountDownChest2, 86400.0f);
    }
    EXPECT_EQ(freeText(), "24:00:00");
}

// ---------------------------------------------------------------------------------------------
// The video chest
// ---------------------------------------------------------------------------------------------
TEST_F(ShopFixture, TheVideoButtonSaysNoVideoAndItsRewardOpensTheBronzeChestFree) {
    openShopWith(0, 0);
    tap(*shop().btnBuyVideoChest1);
    EXPECT_TRUE(shop().note->gameObject().activeSelf());
    EXPECT_EQ(shop().note->text(), "No video is available right now.");
    EXPECT_FALSE(shop().opening());
    // What the advert's completion runs.
    shop().OpenVideoFreeChest();
    // The shop starts with no coins and no cards, so an opening that asked for the bronze price
    // would be refused. The balances afterwards are exactly what was credited.
    EXPECT_EQ(shop().lastOpening().refused, Shop::Refusal::None);
    EXPECT_EQ(shop().lastOpening().chest, 0);
    EXPECT_EQ(money(), credited("money"));
    EXPECT_EQ(cards(), credited("card"));
    // Starting an opening also removes the "no video" note left by the tap above.
    EXPECT_FALSE(shop().note->gameObject().activeSelf());
}

TEST_F(ShopFixture, TheHomeScreensVideoChestReturnsHomeAfterFiveSeconds) {
    openShopWith(0, 0);
    game().ViewVideo();
    frames(2);
    EXPECT_FALSE(shop().btnBackInOpenChest->activeSelf()) << "no way back while it returns by itself";
    // 2 + 290 frames is just short of the 300 that make five seconds, so the return is still
    // pending; the next 10 take it to 302.
    frames(60 * 5 - 10);
    EXPECT_TRUE(shop().checkViewVideo);
    frames(10);
    EXPECT_FALSE(shop().checkViewVideo);
    // The return home uses the usual slide, and the shop is hidden half a second later, so it
    // needs these frames before it is gone.
    frames(40);
    EXPECT_TRUE(visible(game().home));
    EXPECT_FALSE(visible(game().shop));
    // The back control was hidden for the automatic return and must be active again, or the next
    // ordinary opening would leave the player without a way back.
    EXPECT_TRUE(shop().btnBackInOpenChest->activeSelf());
}

} // namespace
} // namespace ta::testing
