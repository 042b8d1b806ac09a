/*
 * Plays one visit to the start menu the way a person would: load the scene, tap into the shop,
 * open chests until none can be bought, then tap into the inventory and turn pieces into tanks and
 * levels. The shop comes first because its chests give pieces that the inventory then spends. Both
 * stages append to one Visit record, which is written out as JSON at the end. Balances and
 * progress are read from storage again whenever they are needed, since each opening or press can
 * change them.
 */
#include "app/PlayerSpending.h"

#include "content/StartScene.h"
#include "menu/Inventory.h"
#include "menu/Shop.h"
#include "menu/StartSceneGame.h"
#include "menu/UpgradeRule.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "state/Balances.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// No balance buys this many chests in one visit; the bound only keeps a faulty shop from looping.
constexpr int kMostChestsPerVisit = 10000;
// Caps the upgrade loops in the same way; otherwise they end only when a press is refused.
constexpr int kMostPressesPerItem = 1000;

std::int64_t balance(const char* key) { return Balances::read(Preferences::current(), key); }

gameInfor progressNow() {
    gameInfor game;
    (void)ProgressFile::current().read(game);
    return game;
}

// The chest the balances buy now: the free silver chest while its day has come, then the dearest
// one the cards or coins cover; -1 when none.
struct ChestChoice {
    int chest = -1;
    bool free = false;
};

// The free chest is offered without looking at the clock, and the shop refuses it if it is not
// due. After that the dearest affordable chest wins: if gold cost 50 cards and silver 20, then 75
// cards would buy a gold, the 25 left a silver, and the last 5 would leave only bronze, which is
// paid in coins.
ChestChoice nextChest(const Shop& shop, bool freeTried) {
    if (!freeTried) return {PlayerSpending::kSilver, true};
    const std::int64_t cards = balance(GeneralScript::kCardKey);
    if (cards >= shop.price(PlayerSpending::kGold)) return {PlayerSpending::kGold, false};
    if (cards >= shop.price(PlayerSpending::kSilver)) return {PlayerSpending::kSilver, false};
    if (balance(GeneralScript::kMoneyKey) >= shop.price(PlayerSpending::kBronze)) return {PlayerSpending::kBronze, false};
    return {};
}

const char* chestName(int chest, bool free) {
    if (free) return "free";
    return chest == PlayerSpending::kBronze ? "bronze" : chest == PlayerSpending::kSilver ? "silver" : "gold";
}

// Presses item `id` and writes the press at once, as the 3 s on screen would end.
bool pressAndWrite(Inventory& inventory, Inventory::Kind kind, int id) {
    // A refused press is never finished. False from either call ends the caller's upgrade loop.
    if (inventory.press(kind, id) != UpgradeRule::Refusal::None) return false;
    return inventory.finish(kind, id) == UpgradeRule::Refusal::None;
}

} // namespace

// Both factors are widened before the product, so large values cannot overflow an integer.
double PlayerSpending::strength(const tankInfor& t) {
    return static_cast<double>(t.blood) * static_cast<double>(t.damage);
}

// In these records isLock is true for an owned tank. The first pass sets the bar to the current
// tank's strength, or to -1 when it is not owned, and the second takes only a strictly stronger
// one. With the current tank at 10 x 5 = 50, a 5 x 10 tank ties and is passed over, while a 6 x 10
// tank is taken.
int PlayerSpending::strongestOwned(const gameInfor& game, int current) {
    int best = current;
    double bestStrength = -1;
    for (const tankInfor& t : game.tankInfor)
        if (t.id == current) bestStrength = t.isLock ? strength(t) : -1;
    for (const tankInfor& t : game.tankInfor)
        if (t.isLock && strength(t) > bestStrength) {
            best = t.id;
            bestStrength = strength(t);
        }
    return best;
}

// Each early return leaves `reached` false, so the caller can tell a visit that broke off from one
// that bought nothing.
PlayerSpending::Visit PlayerSpending::visit(Engine& engine, int tank, const std::array<int, 3>& skills) {
    Visit v;
    v.tank = tank;
    if (!engine.scenes().loadNow(StartScene::kName)) return v;
    // A frame runs after the load and after each tap, before the next Instance() is asked for, so
    // that the scene can react first.
    engine.frame(kFrameTime);
    StartSceneGame* menu = StartSceneGame::Instance();
    if (!menu) return v;
    menu->ClickShop();
    engine.frame(kFrameTime);
    Shop* shop = Shop::Instance();
    if (!shop) return v;
    buyChests(engine, *shop, v);
    menu->ClickInventory();
    engine.frame(kFrameTime);
    Inventory* inventory = Inventory::Instance();
    if (!inventory) return v;
    spendPieces(engine, *inventory, tank, skills, v);
    v.reached = true;
    // The order is that of the stored records, not of the slots: slots 3, 0, 5 over records stored
    // as 0, 3, 5 come out as 0, 3, 5.
    for (const skillInfor& s : progressNow().skillInfor)
        for (const int slot : skills)
            if (s.id == slot) v.skills.push_back(s);
    v.money = balance(GeneralScript::kMoneyKey);
    v.card = balance(GeneralScript::kCardKey);
    return v;
}

void PlayerSpending::buyChests(Engine& engine, Shop& shop, Visit& v) {
    bool freeTried = false;
    for (int i = 0; i < kMostChestsPerVisit; ++i) {
        const ChestChoice choice = nextChest(shop, freeTried);
        if (choice.chest < 0) break;
        // Set whatever the shop answers, so a refused free chest is not asked for again on every
        // pass.
        freeTried = true;
        const Shop::Opening& o = shop.open(choice.chest, choice.free);
        if (o.refused == Shop::Refusal::None)
            v.chests.push_back({o.chest, o.free, o.paidMoney, o.paidCard, o.rewards});
        else if (!choice.free)
            break;  // the shop refused what the balance seemed to cover: leave it
        // The player taps back to the chest choice before the next one.
        engine.frame(kFrameTime);
        shop.ResetInterface();
    }
}

// Tanks first (an opened tank may be the stronger one to play), then the played tank's levels,
// then the levels of the skills in the slots.
void PlayerSpending::spendPieces(Engine& engine, Inventory& inventory, int tank, const std::array<int, 3>& skills,
                                 Visit& v) {
    const auto record = [&v](const char* kind, int id, bool opened) {
        v.presses.push_back({kind, id, opened ? "open" : "upgrade"});
    };
    // The loop walks a snapshot taken before the first press, so each tank is tried at most once,
    // and a refusal just moves on to the next.
    for (const tankInfor& t : progressNow().tankInfor)
        if (!t.isLock && t.numPiece >= UpgradeRule::kPieces && pressAndWrite(inventory, Inventory::Kind::Tank, t.id))
            record(ChestRewards::kTank, t.id, true);
    // Progress is read again because the snapshot above still shows the newly opened tanks as not
    // owned.
    v.tank = strongestOwned(progressNow(), tank);
    for (int i = 0; i < kMostPressesPerItem && pressAndWrite(inventory, Inventory::Kind::Tank, v.tank); ++i)
        record(ChestRewards::kTank, v.tank, false);
    inventory.ChooseUpgrade(1);
    for (const int skill : skills) {
        if (skill < 0) continue;
        for (int i = 0; i < kMostPressesPerItem && pressAndWrite(inventory, Inventory::Kind::Skill, skill); ++i)
            record(ChestRewards::kSkill, skill, false);
    }
    engine.frame(kFrameTime);
}

// `reached` is not written, so a caller that needs it must look at the Visit itself.
std::string PlayerSpending::json(const Visit& v) {
    Json chests = Json::array();
    for (const Chest& c : v.chests) {
        Json rewards = Json::array();
        for (const DrawnReward& r : c.rewards)
            rewards.push_back(Json{{"kind", r.kind}, {"value", r.value}, {"pieces", r.pieces}});
        chests.push_back(Json{{"chest", chestName(c.chest, c.free)},
                              {"paid", Json{{"money", c.paidMoney}, {"card", c.paidCard}}},
                              {"rewards", rewards}});
    }
    Json presses = Json::array();
    for (const Press& p : v.presses) presses.push_back(Json{{"kind", p.kind}, {"id", p.id}, {"action", p.action}});
    Json skills = Json::array();
    for (const skillInfor& s : v.skills)
        skills.push_back(Json{{"id", s.id}, {"level", s.level}, {"coolDown", s.coolDown}});
    return JsonText::dump(Json{{"chests", chests}, {"presses", presses}, {"tank", v.tank}, {"skills", skills},
                               {"money", v.money}, {"card", v.card}});
}

} // namespace ta
