/*
 * Opens one chest through the real start menu and reports the outcome as a line of JSON. It sets a
 * fake clock if one is asked for, loads the scene, taps into the shop, opens the chest and plays
 * out the opening frames before printing. The balances in the output are therefore read after
 * those frames, for a refusal as well as for a success.
 */
#include "app/ShopCommand.h"

#include <cmath>
#include <optional>
#include <ostream>

#include "content/StartScene.h"
#include "menu/FreeChestClock.h"
#include "menu/Shop.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/FakeWallClock.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "state/Balances.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// Long enough for the whole opening sequence to play, as the player would see it.
constexpr int kOpeningFrames = 150;

struct Choice {
    int index;
    bool free;
};

Choice choiceOf(const std::string& chest) {
    if (chest == "bronze") return {0, false};
    if (chest == "silver") return {1, false};
    if (chest == "gold") return {2, false};
    return {1, true};  // "free": the silver chest's daily opening
}

// The countdown is rounded to the nearest whole number, so 59.6 prints as 60.
std::string balances(const Shop& shop) {
    const Preferences& prefs = Preferences::current();
    return "\"money\":" + std::to_string(Balances::read(prefs, GeneralScript::kMoneyKey)) +
           ",\"card\":" + std::to_string(Balances::read(prefs, GeneralScript::kCardKey)) +
           ",\"free_in\":" + std::to_string(std::llround(shop.timeCountDownChest2));
}

// `value` has two meanings: with pieces it is the item's id, without them it is the amount. Value
// 3 with 5 pieces prints id 3, count 5; value 200 with no pieces prints id -1, count 200.
std::string rewardsJson(const Shop::Opening& o) {
    std::string text = "[";
    for (const DrawnReward& r : o.rewards) {
        const bool piece = r.pieces > 0;
        if (text.size() > 1) text += ",";
        text += "{\"kind\":\"" + r.kind + "\",\"id\":" + std::to_string(piece ? r.value : -1) +
                ",\"count\":" + std::to_string(piece ? r.pieces : r.value) + "}";
    }
    return text + "]";
}

} // namespace

int ShopCommand::run(Engine& engine, const LaunchOptions& o, std::ostream& out) {
    std::optional<FakeWallClock> fake;
    if (!o.shopNow.empty()) {
        CivilTime now;
        (void)CivilTime::parse(o.shopNow, now);  // checked by the command line
        fake.emplace(now);
        WallClock::setCurrent(&*fake);
    }
    // Puts the clock back on every return path. It is declared after `fake` and so destroyed
    // before it, which means the current clock never points at a dead object.
    struct ClockBack {
        bool set;
        ~ClockBack() {
            if (set) WallClock::setCurrent(nullptr);
        }
    } clockBack{fake.has_value()};

    if (!engine.scenes().loadNow(StartScene::kName)) return kNotStored;
    engine.frame(kFrameTime);
    StartSceneGame* menu = StartSceneGame::Instance();
    if (menu) menu->ClickShop();
    engine.frame(kFrameTime);
    Shop* shop = Shop::Instance();
    if (!shop) return kNotStored;
    const Choice choice = choiceOf(o.shopChest);
    const Shop::Opening opening = shop->open(choice.index, choice.free);
    for (int i = 0; i < kOpeningFrames; ++i) engine.frame(kFrameTime);
    if (opening.refused != Shop::Refusal::None) {
        out << "{\"event\":\"refused\",\"chest\":\"" << o.shopChest << "\",\"reason\":\""
            << Shop::refusalName(opening.refused) << "\"," << balances(*shop) << "}\n";
        // A storage failure shares its exit code with a scene or shop that did not come up; every
        // other refusal gets kRefused.
        return opening.refused == Shop::Refusal::Storage ? kNotStored : kRefused;
    }
    out << "{\"event\":\"chest\",\"chest\":\"" << o.shopChest << "\",\"paid\":{\"money\":" << opening.paidMoney
        << ",\"card\":" << opening.paidCard << "},\"rewards\":" << rewardsJson(opening) << "," << balances(*shop)
        << "}\n";
    return 0;
}

} // namespace ta
