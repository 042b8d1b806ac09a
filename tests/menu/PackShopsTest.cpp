// The card and coin shops in the start scene: the lists rebuilt at each opening, the coin buttons
// following the card balance, the checked spend behind them, and the card packs' grant.
#include "MenuFixture.h"
#include "menu/ShopCard.h"
#include "menu/ShopMoney.h"
#include "state/Balances.h"

namespace ta::testing {
namespace {

struct PackShopsTest : MenuFixture {
    // The balances are stored after the fresh engine exists and before the menu opens, so the
    // shops start from them. A test can call this repeatedly, and each call replaces the menu, so
    // pointers to its objects must be fetched again.
    void openWith(std::int64_t money, std::int64_t cards) {
        freshEngine();
        prefs->setInt(GeneralScript::kMoneyKey, static_cast<int>(money));
        prefs->setInt(GeneralScript::kCardKey, static_cast<int>(cards));
        openMenu();
    }
    std::int64_t money() const { return Balances::read(*prefs, GeneralScript::kMoneyKey); }
    std::int64_t cards() const { return Balances::read(*prefs, GeneralScript::kCardKey); }
    // The entries being shown (old ones wait hidden for the frame's end).
    static std::vector<GameObject*> shown(const Ref<GameObject>& content) {
        std::vector<GameObject*> out;
        for (Transform* t : content->transform().children())
            if (t->gameObject().activeSelf()) out.push_back(&t->gameObject());
        return out;
    }
    // One flag per shown pack, in list order, so index i here is the pack number that ActionBuy()
    // takes.
    std::vector<bool> coinButtons() {
        std::vector<bool> on;
        for (GameObject* item : shown(ShopMoney::Instance()->content))
            on.push_back(item->transform().find("btnBuyMoney")->gameObject().getComponent<Button>()->interactable());
        return on;
    }
};

TEST_F(PackShopsTest, TheCoinButtonsFollowTheCardBalanceBeforeAndAfterABuy) {
    struct Case {
        const char* what;
        std::int64_t cards;
        int pack;
        std::vector<bool> before;
        std::int64_t cardsAfter, coinsGained;
        std::vector<bool> after;
    };
    // The packs cost 10, 50, 200, 800, 2000 and 4000 cards. With 49 cards pack 0 leaves 49 - 10 =
    // 39, which still covers another pack 0 but not the 50 of pack 1. With 4000, pack 5 leaves 0
    // and every button goes off. Indexes run from 0 to 5, so 6 must change nothing.
    const Case cases[] = {
        {"49 cards", 49, 0, {true, false, false, false, false, false}, 39, 2000, {true, false, false, false, false, false}},
        {"exactly 4000 cards", 4000, 5, {true, true, true, true, true, true}, 0, 1000000,
         {false, false, false, false, false, false}},
        {"a pack the balance does not cover", 49, 1, {true, false, false, false, false, false}, 49, 0,
         {true, false, false, false, false, false}},
        {"an index no pack has", 4000, 6, {true, true, true, true, true, true}, 4000, 0, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWith(100, c.cards);
        game().ClickShopMoney();
        EXPECT_EQ(coinButtons(), c.before);
        // Calling ActionBuy() directly goes past the disabled button, so the spend has to check
        // the balance and the index itself. No frame runs before the expectations, so the buttons
        // must be up to date when the call returns.
        ShopMoney::Instance()->ActionBuy(c.pack);
        EXPECT_EQ(cards(), c.cardsAfter);
        EXPECT_EQ(money(), 100 + c.coinsGained);
        EXPECT_EQ(coinButtons(), c.after);
    }
}

TEST_F(PackShopsTest, TwoPressesInOneFrameBuyOnce) {
    // Ten cards pay for the first pack exactly once. A second purchase would show as 4000 coins or
    // a balance of -10.
    openWith(0, 10);
    game().ClickShopMoney();
    GameObject* first = shown(ShopMoney::Instance()->content)[0];
    Button* buy = first->transform().find("btnBuyMoney")->gameObject().getComponent<Button>();
    buy->onClick().invoke();
    buy->onClick().invoke();
    EXPECT_EQ(cards(), 0);
    EXPECT_EQ(money(), 2000);
}

TEST_F(PackShopsTest, TheCoinListShowsEachPacksPriceAndCoins) {
    openWith(0, 0);
    game().ClickShopMoney();
    const std::vector<GameObject*> items = shown(ShopMoney::Instance()->content);
    ASSERT_EQ(items.size(), 6u);
    const char* prices[] = {"10", "50", "200", "800", "2000", "4000"};
    const char* coins[] = {"+2000", "+10500", "+44000", "+185000", "+500000", "+1000000"};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(textAt(*items[i], "money"), coins[i]);
        // The price is the text of the buy button's first child, while the coins stand in the
        // entry's own "money" text.
        EXPECT_EQ(items[i]->transform().find("btnBuyMoney")->child(0)->gameObject().getComponent<Text>()->text(), prices[i]);
    }
}

TEST_F(PackShopsTest, OpeningAShopTwiceShowsSixEntries) {
    openWith(0, 0);
    for (int i = 0; i < 2; ++i) {
        game().ClickShopMoney();
        game().ClickShopCard();
    }
    // Entries replaced by a later opening are hidden at once but stay children until the frame
    // ends. Without this frame childCount() would still include them, though shown() would not.
    frames(1);
    EXPECT_EQ(shown(ShopMoney::Instance()->content).size(), 6u);
    EXPECT_EQ(ShopMoney::Instance()->content->transform().childCount(), 6);
    EXPECT_EQ(shown(ShopCard::Instance()->content).size(), 6u);
}

TEST_F(PackShopsTest, ACardPackCreditsItsCardsAndSaysItIsFree) {
    const int gained[] = {20, 125, 300, 700, 1600, 3200};
    for (int pack = 0; pack < 6; ++pack) {
        SCOPED_TRACE(pack);
        // Starting from 7 cards shows that the pack is added to the balance and does not replace
        // it: pack 0 gives 7 + 20 = 27.
        openWith(0, 7);
        game().ClickShopCard();
        GameObject* item = shown(ShopCard::Instance()->content)[static_cast<size_t>(pack)];
        EXPECT_EQ(textAt(*item, "money"), "+" + std::to_string(gained[pack]));
        GameObject& buy = item->transform().find("btnBuyCard")->gameObject();
        EXPECT_EQ(textAt(buy, "Caption"), "FREE");
        buy.getComponent<Button>()->onClick().invoke();
        EXPECT_EQ(cards(), 7 + gained[pack]);
    }
    // The last valid pack is 5, so 6 is refused and the balance stays at the last round's 7 + 3200
    // = 3207.
    EXPECT_FALSE(ShopCard::Instance()->ActionBuy(6));
    EXPECT_EQ(cards(), 7 + gained[5]);
}

} // namespace
} // namespace ta::testing
