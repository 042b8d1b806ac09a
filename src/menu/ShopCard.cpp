/*
 * Fills the card shop's list from a prefab and credits the pack whose button is pressed.
 * CreateItemCard wires each row's button to ActionBuy, which checks the index and leaves the
 * storing to grant. Balances are written through ResultCommit, and the list itself does not depend
 * on them, so a buy does not rebuild it.
 */
#include "menu/ShopCard.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/ResultCommit.h"

namespace ta {

namespace {
constexpr const char* kLogTag = "shop";
}

void ShopCard::awake() { instance = this; }

void ShopCard::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void ShopCard::CreateItemCard() {
    // Counts calls, including those that return below without a list to fill.
    ++listsBuilt;
    if (!content || !prefabItem) return;
    // The old rows go first; otherwise a rebuild would add six more below them.
    engine().destroyChildren(content->transform(), /*hideNow=*/true);
    for (int i = 0; i < kPacks; ++i) {
        GameObject* item = engine().instantiate(prefabItem, &content->transform());
        Transform& t = item->transform();
        if (Transform* img = t.find("imgCard"))
            if (Image* picture = img->gameObject().getComponent<Image>();
                picture && i < static_cast<int>(listImgCard.size())) {
                // A pack without an entry in listImgCard keeps the prefab's own picture.
                picture->setSprite(listImgCard[static_cast<size_t>(i)]);
                picture->setNativeSize();
            }
        if (Transform* text = t.find("money"))
            if (Text* label = text->gameObject().getComponent<Text>())
                label->setText("+" + std::to_string(money[static_cast<size_t>(i)]));
        if (Transform* buy = t.find("btnBuyCard"))
            if (Button* b = buy->gameObject().getComponent<Button>())
                b->onClick().addListener([self = Ref<ShopCard>(this), i] {
                    if (self) self->ActionBuy(i);
                });
    }
}

bool ShopCard::ActionBuy(int index) {
    Log::debug(kLogTag, "Buy card ------------ {}", index);
    if (index < 0 || index >= kPacks) return false;
    return grant(index);
}

// The one place a pack's cards are credited.
bool ShopCard::grant(int index) {
    // Expects an index already checked by ActionBuy, as the array access does no check.
    ResultCommit commit;
    commit.credit(GeneralScript::kCardKey, static_cast<float>(money[static_cast<size_t>(index)]));
    if (commit.commit(ProgressFile::current(), Preferences::current())) return true;
    Log::error(kLogTag, "card pack {} could not be stored", index);
    return false;
}

} // namespace ta
