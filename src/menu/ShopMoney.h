// The coin shop, which turns cards into coins: six packs, each bought with a card price through
// the checked spend, so the card balance never goes below 0 whatever presses arrive. The list is
// rebuilt at every opening and after every buy, its buttons following the card balance.
#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/ui/Sprite.h"

namespace ta {

class GameObject;

class ShopMoney : public Component {
public:
    static constexpr int kPacks = 6;

    ShopMoney() { instance = this; }

    inline static Ref<ShopMoney> instance;
    static ShopMoney* Instance() { return instance.get(); }

    // --- scene data ---
    std::vector<SpritePtr> listImgMoney;
    Ref<GameObject> content;
    Prefab prefabItem;  // children "imgMoney", "money", "btnBuyMoney" (its child 0 the price)
    std::array<float, kPacks> prices{10, 50, 200, 800, 2000, 4000};
    std::array<int, kPacks> money{2000, 10500, 44000, 185000, 500000, 1000000};

    int listsBuilt = 0;

    // Builds the list of coin packs again.
    void CreateItemMoney();
    // Buys pack `index`: false (nothing taken) for an index no pack has, a balance that does not
    // cover its price or a write that failed.
    bool ActionBuy(int index);
    void awake() override;
    void onDestroy() override;
};

} // namespace ta
