/*
 * Plays the start menu's screens without a person: loads the start scene, opens a screen, presses
 * or buys, runs frames and reports the outcome as one JSON line. The menu objects come from their
 * Instance() pointers, asked for only after the scene has loaded and a frame has run; a missing
 * one ends the command with kNotStored and no line. Item records are read from the progress file
 * rather than the screen, so they show what was stored.
 */
#include "app/InventoryCommand.h"

#include <ostream>

#include "content/StartScene.h"
#include "menu/Inventory.h"
#include "menu/ShopCard.h"
#include "menu/ShopMoney.h"
#include "menu/StartSceneGame.h"
#include "menu/UpgradeRule.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "state/Balances.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/ProgressJson.h"

namespace ta {

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// Past the 3 s a press shows before it is written, as the player would wait them.
constexpr int kPressFrames = static_cast<int>(Inventory::kUpgradeSeconds * 60) + 2;

void frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrameTime);
}

bool openMenu(Engine& engine) {
    if (!engine.scenes().loadNow(StartScene::kName)) return false;
    engine.frame(kFrameTime);
    return StartSceneGame::Instance() != nullptr;
}

int refused(std::ostream& out, const std::string& reason, int code = InventoryCommand::kRefused) {
    out << JsonText::dump(Json{{"event", "refused"}, {"reason", reason}}) << "\n";
    return code;
}

// Reads the file anew on each call, so a call before a press and one after it can differ. An
// unreadable file and an unknown id both give a null Json.
Json recordOf(Inventory::Kind kind, int id) {
    gameInfor game;
    if (!ProgressFile::current().read(game)) return Json();
    const Json all = ProgressJson::toJson(game)[kind == Inventory::Kind::Tank ? "tankInfor" : "skillInfor"];
    for (const Json& r : all)
        if (r.value("id", -1) == id) return r;
    return Json();
}

// The stored flag runs against its name: isLock true counts as owned here, and a missing record or
// flag as not owned.
bool ownedNow(Inventory::Kind kind, int id) {
    const Json r = recordOf(kind, id);
    return r.is_object() && r.value("isLock", false);
}

} // namespace

int InventoryCommand::run(Engine& engine, const LaunchOptions& o, std::ostream& out) {
    if (!openMenu(engine)) return kNotStored;
    StartSceneGame::Instance()->ClickInventory();
    engine.frame(kFrameTime);
    Inventory* inventory = Inventory::Instance();
    if (!inventory) return kNotStored;
    if (o.inventoryAction == "list") {
        gameInfor game;
        if (!ProgressFile::current().read(game)) return refused(out, "read", kNotStored);
        const Json all = ProgressJson::toJson(game);
        out << JsonText::dump(Json{{"event", "inventory"}, {"tanks", all["tankInfor"]}, {"skills", all["skillInfor"]}})
            << "\n";
        return 0;
    }
    const Inventory::Kind kind = o.inventoryKind == "tank" ? Inventory::Kind::Tank : Inventory::Kind::Skill;
    if (kind == Inventory::Kind::Skill) inventory->ChooseUpgrade(1);
    const int id = o.inventoryId;
    const Json before = recordOf(kind, id);
    if (!before.is_object()) return refused(out, UpgradeRule::refusalName(UpgradeRule::Refusal::Index));
    // The screen offers one action per item; the one asked for must be it.
    const bool wantOpen = o.inventoryAction == "open";
    // Opening needs an item not yet owned, upgrading one that is: open on an owned item gives
    // Owned, upgrade on an unowned one NotOwned.
    if (wantOpen == ownedNow(kind, id))
        return refused(out, UpgradeRule::refusalName(wantOpen ? UpgradeRule::Refusal::Owned : UpgradeRule::Refusal::NotOwned));
    if (const UpgradeRule::Refusal r = inventory->press(kind, id); r != UpgradeRule::Refusal::None)
        return refused(out, UpgradeRule::refusalName(r));
    // A press that was accepted is not written yet. At 3 seconds this runs 3 * 60 + 2 = 182
    // frames, and only then is lastResult() asked how it ended.
    frames(engine, kPressFrames);
    if (const UpgradeRule::Refusal r = inventory->lastResult(); r != UpgradeRule::Refusal::None)
        return refused(out, UpgradeRule::refusalName(r), r == UpgradeRule::Refusal::Storage ? kNotStored : kRefused);
    out << JsonText::dump(Json{{"event", "inventory"},
                               {"kind", Inventory::kindName(kind)},
                               {"id", id},
                               {"before", before},
                               {"after", recordOf(kind, id)}})
        << "\n";
    return 0;
}

int InventoryCommand::buyPack(Engine& engine, const LaunchOptions& o, std::ostream& out) {
    if (!openMenu(engine)) return kNotStored;
    StartSceneGame& menu = *StartSceneGame::Instance();
    const bool cards = o.shopPacks == "cards";
    if (cards) menu.ClickShopCard();
    else menu.ClickShopMoney();
    engine.frame(kFrameTime);
    ShopCard* cardShop = ShopCard::Instance();
    ShopMoney* coinShop = ShopMoney::Instance();
    // Only the shop that was opened has to exist; the other pointer may be null and is not used.
    if (cards ? !cardShop : !coinShop) return kNotStored;
    const Preferences& prefs = Preferences::current();
    const std::int64_t cardsBefore = Balances::read(prefs, GeneralScript::kCardKey);
    const bool bought = cards ? cardShop->ActionBuy(o.shopPack) : coinShop->ActionBuy(o.shopPack);
    engine.frame(kFrameTime);
    if (!bought) {
        // ActionBuy tells only yes or no, so the reason is worked out here. The index comes first
        // because it guards the read of prices. Coin packs are paid in cards: with 5 cards and a
        // price of 8 the reason is balance. Whatever is left counts as storage and exits with
        // kNotStored.
        const bool index = o.shopPack < 0 || o.shopPack >= (cards ? ShopCard::kPacks : ShopMoney::kPacks);
        const bool balance = !cards && !index &&
                             cardsBefore < static_cast<std::int64_t>(coinShop->prices[static_cast<size_t>(o.shopPack)]);
        return refused(out, index ? "index" : balance ? "balance" : "storage", index || balance ? kRefused : kNotStored);
    }
    out << JsonText::dump(Json{{"event", "shop"},
                               {"pack", o.shopPack},
                               {"money", Balances::read(prefs, GeneralScript::kMoneyKey)},
                               {"card", Balances::read(prefs, GeneralScript::kCardKey)}})
        << "\n";
    return 0;
}

} // namespace ta
