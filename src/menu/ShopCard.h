// The card shop: six card packs. No payment service exists yet, so a pack is granted as it is:
// every buy goes through one grant, where a payment step can stand later; the buttons say the
// packs are free.
#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/ui/Sprite.h"

namespace ta {

class GameObject;

class ShopCard : public Component {
public:
    static constexpr int kPacks = 6;

    ShopCard() { instance = this; }

    inline static Ref<ShopCard> instance;
    static ShopCard* Instance() { return instance.get(); }

    // --- scene data ---
    std::vector<SpritePtr> listImgCard;
    Ref<GameObject> content;
    Prefab prefabItem;  // children "imgCard", "money", "btnBuyCard"
    std::array<int, kPacks> money{20, 125, 300, 700, 1600, 3200};

    int listsBuilt = 0;

    // Builds the list of card packs again.
    void CreateItemCard();
    // Buys pack `index`; false for an index no pack has or a grant that could not be stored.
    bool ActionBuy(int index);
    void awake() override;
    void onDestroy() override;

private:
    bool grant(int index);
};

} // namespace ta
