#include "content/ChestShopScreen.h"

#include <array>
#include <string>

#include "battle/GameManagerLevels.h"
#include "content/MenuScreenKit.h"
#include "content/UiFactory.h"
#include "menu/CountDownTimeBuy.h"
#include "menu/MenuScreenTable.h"
#include "menu/Shop.h"
#include "menu/StartSceneGame.h"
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
constexpr int kOverResultSortOrder = 30;
constexpr glm::vec2 kPanelSize{1500, 1000};
constexpr glm::vec4 kPanelBack{0.06f, 0.07f, 0.12f, 0.97f};

// The start menu's screen.
// The chests are still to come; the video reward's free chest already has its panel.
GameObject* freeChestNote(Engine& engine, Transform& screen) {
    GameObject* reward = UiFactory::panel(engine, "YourReward", screen, {0.5f, 0.5f}, {0, 0}, {700, 300}, UiFactory::kPanel);
    UiFactory::label(engine, "Name", reward->transform(), {0.5f, 0.5f}, {0, 0}, {700, 300}, "FREE CHEST", 64,
                     UiFactory::kTextGold);
    reward->setActive(false);
    return reward;
}

// Over the campaign result.
GameObject* chestChoice(Engine& engine, Transform& panel) {
    GameObject* choice = UiFactory::fullPanel(engine, "ShowChest", panel, {0, 0, 0, 0});
    for (size_t i = 0; i < kChests.size(); ++i) {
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
    GameObject* chest = UiFactory::panel(engine, "ImgChest", opening->transform(), {0.5f, 0.5f}, {0, 20}, kChestSize,
                                         kChests[0].color);
    UiFactory::label(engine, "Name", chest->transform(), {0.5f, 0.5f}, {0, 0}, kChestSize, "FREE CHEST", 44,
                     UiFactory::kPanel);
    opening->setActive(false);
    return opening;
}

} // namespace

// The shop's controller comes first on each host, then the panels it switches.
GameObject* ChestShopScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game) {
    GameObject* screen = MenuScreenKit::comingSoon(engine, canvas, "Shop", "CHESTS", MenuScreen::ChestShop, game);
    Transform& s = screen->transform();
    Shop* shop = screen->addComponent<Shop>();
    shop->showChest = &s.find("Soon")->gameObject();
    shop->yourReward = freeChestNote(engine, s);
    screen->addComponent<CountDownTimeBuy>();
    return screen;
}

void ChestShopScreen::build(Engine& engine, Transform& root, GameManagerLevels& gm) {
    GameObject* canvas = UiFactory::canvas(engine, "Shop", &root, kOverResultSortOrder);
    GameObject* panel = UiFactory::panel(engine, "Panel", canvas->transform(), {0.5f, 0.5f}, {0, 0}, kPanelSize, kPanelBack);
    UiFactory::label(engine, "Title", panel->transform(), {0.5f, 1}, {0, -80}, {1200, 120}, "CHEST SHOP", 80,
                     UiFactory::kTextGold);
    Shop* shop = canvas->addComponent<Shop>();
    shop->showChest = chestChoice(engine, panel->transform());
    shop->yourReward = openingPanel(engine, panel->transform());
    Button* back = UiFactory::button(engine, "BtnBackInOpenChest", panel->transform(), {0.5f, 0}, {0, 110}, {360, 110},
                                     "BACK", UiFactory::kButtonDark);
    back->onClick().addListener([ref = Ref<GameManagerLevels>(&gm)] {
        if (ref) ref->BackShowResult();
    });
    shop->btnBackInOpenChest = &back->gameObject();
    canvas->setActive(false);
    gm.shop = canvas;
}

} // namespace ta
