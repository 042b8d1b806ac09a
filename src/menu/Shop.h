// The chest shop screen. What is here so far: the choice of chests, the opening panel of a free
// chest, and the way back to the campaign result 5 s after the result's video opened one. Buying
// chests, drawing and paying their rewards and the free chest's timer are still to come.
#pragma once
#include "state/ChestShopSeam.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;

class Shop : public ChestShopSeam {
public:
    static constexpr float kBackToResultSeconds = 5.0f;

    inline static Ref<Shop> instance;
    static Shop* Instance() { return instance.get(); }

    // --- scene data ---
    Ref<GameObject> showChest;   // the three chests and their buttons
    Ref<GameObject> yourReward;  // the opening panel
    Ref<GameObject> btnBackInOpenChest;

    // --- state ---
    float timeCheckViewVideoCase2 = 0;
    // Set by the start menu's video reward before it opens the free chest.
    bool checkViewVideo = false;

    void ResetInterface() override;
    void OpenChestFree(int index) override;

    void awake() override;
    void update() override;
    void onDestroy() override;
};

} // namespace ta
