/*
 * Builds the coin pack rows and exchanges cards for coins. A button press reaches ActionBuy, which
 * takes the cards and adds the coins in one Preferences change, then calls CreateItemMoney so that
 * the buttons follow the new card balance.
 */
#include "menu/ShopMoney.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Balances.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {

constexpr const char* kLogTag = "shop";

Text* textOf(Transform* t) { return t ? t->gameObject().getComponent<Text>() : nullptr; }

// Whole cards for a price: negatives become 0 and fractions are rounded. Label, button state and
// charge all use it, so they agree.
std::int64_t units(float price) { return std::llround(std::max(0.0f, price)); }

} // namespace

void ShopMoney::awake() { instance = this; }

void ShopMoney::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void ShopMoney::CreateItemMoney() {
    ++listsBuilt;
    if (!content || !prefabItem) return;
    engine().destroyChildren(content->transform(), /*hideNow=*/true);
    // Read once for the whole list; the rows show this moment's balance until the next rebuild.
    const std::int64_t cards = Balances::read(Preferences::current(), GeneralScript::kCardKey);
    for (int i = 0; i < kPacks; ++i) {
        const size_t at = static_cast<size_t>(i);
        GameObject* item = engine().instantiate(prefabItem, &content->transform());
        Transform& t = item->transform();
        if (Transform* img = t.find("imgMoney"))
            if (Image* picture = img->gameObject().getComponent<Image>(); picture && at < listImgMoney.size()) {
                picture->setSprite(listImgMoney[at]);
                picture->setNativeSize();
            }
        if (Text* label = textOf(t.find("money"))) label->setText("+" + std::to_string(money[at]));
        Transform* buy = t.find("btnBuyMoney");
        if (Text* price = textOf(buy && buy->childCount() ? buy->child(0) : nullptr))
            price->setText(std::to_string(units(prices[at])));
        if (Button* b = buy ? buy->gameObject().getComponent<Button>() : nullptr) {
            // With 60 cards the packs at 10 and 50 can be pressed and the one at 200 cannot.
            b->setInteractable(cards >= units(prices[at]));
            b->onClick().addListener([self = Ref<ShopMoney>(this), i] {
                if (self) self->ActionBuy(i);
            });
        }
    }
}

// The button promised the balance; it is checked again here, so two presses of one frame buy once.
bool ShopMoney::ActionBuy(int index) {
    if (index < 0 || index >= kPacks) return false;
    const size_t at = static_cast<size_t>(index);
    bool paid = false;
    // Spending and adding share one change, so coins are not stored without their cards being
    // taken. Pack 0 takes 10 cards and adds 2000 coins; if spend refuses, paid stays false and no
    // coins are added.
    const bool stored = Preferences::current().changeTogether([&](Preferences& p) {
        paid = Balances::spend(p, GeneralScript::kCardKey, units(prices[at]));
        if (paid) Balances::add(p, GeneralScript::kMoneyKey, money[at]);
    });
    // Runs after failed buys too, which brings buttons built from an outdated balance up to date.
    CreateItemMoney();
    if (!stored || !paid) {
        // A failed write is reported as storage even if the spend had gone through; balance means
        // the write worked but the cards did not cover the price.
        Log::info(kLogTag, "coin pack {} not bought: {}", index, stored ? "balance" : "storage");
        return false;
    }
    Log::debug(kLogTag, "Mua Tien Thanh Cong ! ^^");
    return true;
}

} // namespace ta
