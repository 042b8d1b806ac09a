/*
 * Builds the hidden chest shop over the campaign result. One panel holds two views, the row of
 * three chests and the opening view of a free chest, and the Shop component on the canvas receives
 * both along with the back button. The chest row starts active and the opening view inactive, so
 * activating the canvas shows the choice first.
 */
#include "content/ChestShopPanel.h"

#include <array>

#include "battle/GameManagerLevels.h"
#include "content/UiFactory.h"
#include "menu/Shop.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace ta {

namespace {

struct Chest {
    const char* name;
    glm::vec4 color;
};
constexpr std::array<Chest, 3> kChests{{
    {"BRONZE", {0.62f, 0.40f, 0.22f, 1}},
    {"SILVER", {0.70f, 0.72f, 0.78f, 1}},
    {"GOLD", {0.95f, 0.75f, 0.20f, 1}},
}};
constexpr glm::vec2 kChestSize{340, 260};

GameObject* chestChoice(Engine& engine, Transform& panel) {
    GameObject* choice = UiFactory::fullPanel(engine, "ShowChest", panel, {0, 0, 0, 0});
    for (size_t i = 0; i < kChests.size(); ++i) {
        // Gives x -420, 0 and 420. With chests 340 wide that leaves gaps of 80, and the outer
        // edges at 590 stay inside the panel's half width of 750.
        const float x = -420.0f + 420.0f * static_cast<float>(i);
        GameObject* chest = UiFactory::panel(engine, std::string("Chest") + std::to_string(i + 1), choice->transform(),
                                             {0.5f, 0.5f}, {x, 20}, kChestSize, kChests[i].color);
        UiFactory::label(engine, "Name", chest->transform(), {0.5f, 0.5f}, {0, 0}, kChestSize, kChests[i].name, 48,
                         UiFactory::kPanel);
    }
    return choice;
}

GameObject* openingPanel(Engine& engine, Transform& panel) {
    GameObject* opening = UiFactory::fullPanel(engine, "YourReward", panel, {0, 0, 0, 0});
    // Stands where the middle chest of the choice stands, in the bronze chest's colour.
    GameObject* chest = UiFactory::panel(engine, "ImgChest", opening->transform(), {0.5f, 0.5f}, {0, 20}, kChestSize,
                                         kChests[0].color);
    UiFactory::label(engine, "Name", chest->transform(), {0.5f, 0.5f}, {0, 0}, kChestSize, "FREE CHEST", 44,
                     UiFactory::kPanel);
    opening->setActive(false);
    return opening;
}

} // namespace

void ChestShopPanel::build(Engine& engine, Transform& root, GameManagerLevels& gm) {
    // Sort order 30 against the result canvas's 20, so the shop covers the result.
    GameObject* canvas = UiFactory::canvas(engine, "Shop", &root, 30);
    GameObject* panel = UiFactory::panel(engine, "Panel", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {1500, 1000},
                                         {0.06f, 0.07f, 0.12f, 0.97f});
    UiFactory::label(engine, "Title", panel->transform(), {0.5f, 1}, {0, -80}, {1200, 120}, "CHEST SHOP", 80,
                     UiFactory::kTextGold);
    Shop* shop = canvas->addComponent<Shop>();
    shop->showChest = chestChoice(engine, panel->transform());
    shop->yourReward = openingPanel(engine, panel->transform());
    // A child of the panel and not of either view, so switching between the views leaves it in
    // place.
    Button* back = UiFactory::button(engine, "BtnBackInOpenChest", panel->transform(), {0.5f, 0}, {0, 110}, {360, 110},
                                     "BACK", UiFactory::kButtonDark);
    Ref<GameManagerLevels> ref(&gm);
    back->onClick().addListener([ref] {
        if (ref) ref->BackShowResult();
    });
    shop->btnBackInOpenChest = &back->gameObject();
    canvas->setActive(false);
    gm.shop = canvas;
}

} // namespace ta
