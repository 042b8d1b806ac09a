// The coin shop, which turns cards into coins. Until it is built its screen says it is coming soon.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class ShopMoney : public Component {
public:
    ShopMoney() { instance = this; }

    inline static Ref<ShopMoney> instance;
    static ShopMoney* Instance() { return instance.get(); }

    int listsBuilt = 0;

    // Builds the list of coin packs again.
    void CreateItemMoney();
    void onDestroy() override;
};

} // namespace ta
