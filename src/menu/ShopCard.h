// The card shop. Until it is built its screen says it is coming soon.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class ShopCard : public Component {
public:
    ShopCard() { instance = this; }

    inline static Ref<ShopCard> instance;
    static ShopCard* Instance() { return instance.get(); }

    int listsBuilt = 0;

    // Builds the list of card packs again.
    void CreateItemCard();
    void onDestroy() override;
};

} // namespace ta
