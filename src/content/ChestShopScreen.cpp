/*
 * Builds the chest shop for two hosts, the start menu and the campaign result, through one shared
 * buildShop. That function puts the Shop controller on the host, loads its pictures, then builds
 * the chest choice and the opening panel and stores their parts in the controller's fields. The
 * buttons hold no logic: each calls back into the controller through a Ref. Several parts are
 * identified by their child position, so the order in which labels, pictures and pulses are
 * created matters. Both hosts add their own back button and leave the result hidden.
 */
#include "content/ChestShopScreen.h"

#include <array>
#include <string>

#include "battle/GameManagerLevels.h"
#include "content/ChestLooks.h"
#include "content/MenuScreenKit.h"
#include "content/SkillIcons.h"
#include "content/UiFactory.h"
#include "menu/CountDownTimeBuy.h"
#include "menu/MenuScreenTable.h"
#include "menu/Shop.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ta {

namespace {

using Kit = MenuScreenKit;

struct Chest {
    const char* name;
    const char* unit;  // what its price is paid in
};
// Ordered by chest index, the same index that picks the chest's picture, its buy button field and
// the argument of OpenChest.
constexpr std::array<Chest, Shop::kChests> kChests{{{"BRONZE", "COINS"}, {"SILVER", "CARDS"}, {"GOLD", "CARDS"}}};

// Four rewards per chest, resting in a row below the opening chest, clear of the back control
// that slides in at the panel's bottom left.
constexpr int kRewardSlots = 4;
// Slots are 220 wide, so 280 between centres leaves gaps of 60.
constexpr float kSlotSpacing = 280.0f;
// A resting slot reaches from -245 to -25, while the opening chest, 300 high and centred at 200,
// ends at 50. That keeps 75 free between them.
constexpr float kSlotRestY = -135.0f;
constexpr glm::vec2 kSlotSize{220, 220};

constexpr glm::vec2 kBodySize{1500, 820};
constexpr glm::vec2 kColumnSize{440, 620};
constexpr float kColumnSpacing = 500.0f;
constexpr glm::vec2 kBuySize{360, 100};
constexpr glm::vec2 kChestPictureSize{260, 260};
constexpr glm::vec2 kOpeningChestSize{300, 300};
constexpr glm::vec4 kVideoColor{0.30f, 0.62f, 0.35f, 1};
constexpr glm::vec4 kFreeColor{0.25f, 0.55f, 0.85f, 1};
// The pulse takes up exactly the part of the shop's attention cycle that follows its start mark.
constexpr float kAttentionSeconds = Shop::kAttentionCycle - Shop::kAttentionStart;
constexpr int kOverResultSortOrder = 30;
constexpr glm::vec2 kPanelSize{1600, 1000};
constexpr glm::vec4 kPanelBack{0.06f, 0.07f, 0.12f, 0.97f};

// The buttons' pulse, on a clear panel over the whole button.
void attention(Engine& engine, Transform& button, const glm::vec2& size) {
    GameObject* flash = UiFactory::panel(engine, "Attention", button, {0.5f, 0.5f}, {0, 0}, size, {1, 1, 1, 0});
    // The flash covers the whole button, so it must not catch the presses meant for the button.
    flash->getComponent<Image>()->setRaycastTarget(false);
    auto* pulse = flash->addComponent<Animation>();
    pulse->setPlayAutomatically(false);
    pulse->addClip(ChestLooks::attention(kAttentionSeconds));
}

// The caption stays empty because the callers add their own labels, whose child positions they
// rely on.
Button* buyButton(Engine& engine, Transform& column, const char* name, const glm::vec2& at, const glm::vec4& color) {
    return UiFactory::button(engine, name, column, {0.5f, 0.5f}, at, kBuySize, "", color);
}

// Child 0 the unit, child 1 the price, child 2 the pulse.
GameObject* priceButton(Engine& engine, Transform& column, int chest, Shop& shop) {
    Button* b = buyButton(engine, column, "btnBuy", {0, -90}, UiFactory::kButton);
    Transform& t = b->transform();
    // The unit starts just right of where the price ends, whatever the price's length.
    UiFactory::label(engine, "Unit", t, {0.5f, 0.5f}, {142, 0}, {180, 100}, kChests[static_cast<size_t>(chest)].unit, 30,
                     UiFactory::kTextLight, TextAnchor::MiddleLeft);
    // Right-aligned in a box from -160 to 40, while the unit's box begins at 142 - 90 = 52. A
    // longer price therefore grows to the left and the gap of 12 stays.
    UiFactory::label(engine, "Price", t, {0.5f, 0.5f}, {-60, 0}, {200, 100}, "", 48, UiFactory::kTextLight,
                     TextAnchor::MiddleRight);
    attention(engine, t, kBuySize);
    // The Ref is tested on each press, so a press after the shop is gone does nothing. The chest
    // index is copied into the handler.
    b->onClick().addListener([ref = Ref<Shop>(&shop), chest] {
        if (ref) ref->OpenChest(chest);
    });
    return &b->gameObject();
}

// Child 0 the caption, child 1 a spare, child 2 the pulse.
GameObject* videoButton(Engine& engine, Transform& column, Shop& shop) {
    Button* b = buyButton(engine, column, "btnBuyVideo", {0, -210}, kVideoColor);
    Transform& t = b->transform();
    UiFactory::label(engine, "Caption", t, {0.5f, 0.5f}, {0, 0}, kBuySize, "WATCH VIDEO", 36);
    // Holds position 1 so that the pulse comes third, as it does in a price button.
    UiFactory::label(engine, "Spare", t, {0.5f, 0.5f}, {0, 0}, kBuySize, "", 10);
    attention(engine, t, kBuySize);
    b->onClick().addListener([ref = Ref<Shop>(&shop)] {
        if (ref) ref->FunctionViewVideo();
    });
    return &b->gameObject();
}

// Child 0 "Free" or the time left, child 1 the pulse.
GameObject* freeButton(Engine& engine, Transform& column, Shop& shop) {
    Button* b = buyButton(engine, column, "btnBuyTime", {0, -210}, kFreeColor);
    Transform& t = b->transform();
    UiFactory::label(engine, "Time", t, {0.5f, 0.5f}, {0, 0}, kBuySize, "Free", 44);
    attention(engine, t, kBuySize);
    b->onClick().addListener([ref = Ref<Shop>(&shop)] {
        // Index 1 is the silver chest, the column in which chestChoice places this button.
        if (ref) ref->OpenChestFree(1);
    });
    return &b->gameObject();
}

// Reads shop.arrImgChest, so the pictures must be loaded before this runs. The array of pointers
// to the three button fields lets one loop fill them by chest index.
GameObject* chestChoice(Engine& engine, Transform& body, Shop& shop) {
    GameObject* choice = UiFactory::fullPanel(engine, "ShowChest", body, Kit::kClear);
    choice->getComponent<Image>()->setRaycastTarget(false);
    Transform& c = choice->transform();
    std::array<Ref<GameObject>*, Shop::kChests> buy{&shop.btnBuyChest1, &shop.btnBuyChest2, &shop.btnBuyChest3};
    for (int i = 0; i < Shop::kChests; ++i) {
        // Gives -500, 0 and 500. With columns 440 wide the row measures 1440 and fits the body's
        // 1500.
        const float x = kColumnSpacing * static_cast<float>(i - 1);
        GameObject* column = UiFactory::panel(engine, "Chest" + std::to_string(i + 1), c, {0.5f, 0.5f}, {x, 30},
                                              kColumnSize, Kit::kBoxBack);
        Transform& col = column->transform();
        UiFactory::label(engine, "Name", col, {0.5f, 1}, {0, -50}, {400, 80}, kChests[static_cast<size_t>(i)].name, 52,
                         UiFactory::kTextGold);
        Kit::picture(engine, "Picture", col, {0.5f, 0.5f}, {0, 110}, kChestPictureSize, shop.arrImgChest[static_cast<size_t>(i)]);
        *buy[static_cast<size_t>(i)] = priceButton(engine, col, i, shop);
        // The video and free buttons share the same spot below the price button, which works
        // because they go into different columns.
        if (i == 0) shop.btnBuyVideoChest1 = videoButton(engine, col, shop);
        if (i == 1) shop.btnBuyTimeChest2 = freeButton(engine, col, shop);
    }
    Text* note = UiFactory::label(engine, "Note", c, {0.5f, 0}, {0, 20}, {1400, 70}, "", 38, UiFactory::kTextGold);
    // Starts hidden and empty; the controller gets it through its note field.
    note->gameObject().setActive(false);
    shop.note = note;
    return choice;
}

// A slot: child 0 its frame, 1 the picture, 2 the amount, 3 the piece count.
void rewardSlot(Engine& engine, Transform& list, int i) {
    // Every slot starts hidden at the centre of the list; its resting place is kept apart, in the
    // target of the same index.
    GameObject* slot = UiFactory::panel(engine, "Slot" + std::to_string(i), list, {0.5f, 0.5f}, {0, 0}, kSlotSize,
                                        {0, 0, 0, 0});
    slot->getComponent<Image>()->setRaycastTarget(false);
    Transform& s = slot->transform();
    Kit::picture(engine, "Frame", s, {0.5f, 0.5f}, {0, 0}, kSlotSize, nullptr)->setColor(Kit::kBoxBack);
    Kit::picture(engine, "Picture", s, {0.5f, 0.5f}, {0, 10}, {128, 128}, nullptr);
    UiFactory::label(engine, "Amount", s, {0.5f, 0}, {0, 30}, {210, 60}, "", 44, UiFactory::kTextGold);
    UiFactory::label(engine, "Pieces", s, {1, 1}, {-40, -30}, {100, 60}, "", 44, UiFactory::kTextGold);
    slot->setActive(false);
}

GameObject* openingPanel(Engine& engine, Transform& body, Shop& shop) {
    GameObject* opening = UiFactory::fullPanel(engine, "YourReward", body, Kit::kBoxBack);
    Transform& o = opening->transform();
    // The bronze chest is only the first picture shown; the controller holds the image and can
    // exchange it. The pictures must already be loaded here too.
    Image* chest = Kit::picture(engine, "ImgChest", o, {0.5f, 0.5f}, {0, 200}, kOpeningChestSize, shop.arrImgChest[0]);
    auto* shake = chest->gameObject().addComponent<Animation>();
    shake->setPlayAutomatically(false);
    shake->addClip(ChestLooks::shake());
    shop.imgChest = chest;
    GameObject* targets = UiFactory::fullPanel(engine, "ListTarget", o, Kit::kClear);
    GameObject* items = UiFactory::fullPanel(engine, "ListItem", o, Kit::kClear);
    // Both lists stretch over the whole panel, so their clear images must let presses through.
    for (GameObject* list : {targets, items}) list->getComponent<Image>()->setRaycastTarget(false);
    for (int i = 0; i < kRewardSlots; ++i) {
        // Centres the row on the panel: slot 0 lands at 280 * (0 - 1.5) = -420, the next ones at
        // -140 and 140, and slot 3 at 420.
        const float x = kSlotSpacing * (static_cast<float>(i) - 0.5f * (kRewardSlots - 1));
        rectTransformOf(*engine.createObject("Target" + std::to_string(i), &targets->transform()))
            .setAnchoredPosition({x, kSlotRestY});
        rewardSlot(engine, items->transform(), i);
    }
    shop.listTarget = targets;
    shop.listItem = items;
    // Slides in once the rewards are out; until then it waits off screen.
    Kit::onClick(UiFactory::button(engine, "btnBack", o, {0, 0}, {9999, 9999}, {260, 90}, "OK", UiFactory::kButton, 44),
                 [ref = Ref<Shop>(&shop)] {
                     if (ref) ref->ResetInterface();
                 });
    // Parks the panel below the body. The body is 820 high, so a shift of 1120 puts the panel's
    // top at -710, well under the body's lower edge at -410.
    rectTransformOf(*opening).setAnchoredPosition({0, -1120});
    opening->setActive(false);
    return opening;
}

// The clips are registered before the sources that refer to them by name. The start sound becomes
// child 0 of the list and the end sound child 1.
void sounds(Engine& engine, Transform& host, Shop& shop) {
    ChestLooks::registerSounds(engine);
    GameObject* audio = engine.createObject("ListAudio", &host);
    for (const char* name : {ChestLooks::kStartSound, ChestLooks::kEndSound})
        engine.createObject(name, &audio->transform())->addComponent<AudioSource>(name);
    shop.listAudio = audio;
}

// The one shop, on whichever host: its pictures, the chest choice, the opening panel, the sounds
// and the free chest's timer.
Shop* buildShop(Engine& engine, GameObject& host, Transform& area) {
    // The host carries the components and the sounds, the area carries what is seen; in the start
    // menu both are the same object. The picture lists are filled first because the two panel
    // builders index into them.
    Shop* shop = host.addComponent<Shop>();
    shop->arrImgChest = ChestLooks::closedChests(engine);
    shop->arrImgChestOpen = ChestLooks::openChests(engine);
    shop->imgPieceTank = SkillIcons::tankPictures(engine);
    shop->imgPieceSkill = SkillIcons::skillIcons(engine);
    shop->imgPieceMoney = ChestLooks::coins(engine);
    shop->imgPieceCard = ChestLooks::cards(engine);
    // Lowered by 40 to make room for the title: in the campaign panel, 1000 high, the body's top
    // is at 370 and leaves 130 above it.
    GameObject* body = UiFactory::panel(engine, "Chests", area, {0.5f, 0.5f}, {0, -40}, kBodySize, Kit::kClear);
    body->getComponent<Image>()->setRaycastTarget(false);
    shop->showChest = chestChoice(engine, body->transform(), *shop);
    shop->yourReward = openingPanel(engine, body->transform(), *shop);
    sounds(engine, host.transform(), *shop);
    host.addComponent<CountDownTimeBuy>();
    return shop;
}

} // namespace

GameObject* ChestShopScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game) {
    GameObject* screen = Kit::titledScreen(engine, canvas, "Shop", Kit::kScreenBack, Kit::awayOf(MenuScreen::ChestShop),
                                           "Title", "CHESTS", Kit::run(game, &StartSceneGame::BackToHome));
    Shop* shop = buildShop(engine, *screen, screen->transform());
    // titledScreen has already made the back button, so it is looked up by name, and that name
    // must stay "BtnBack" for the lookup to work.
    shop->btnBackInOpenChest = &screen->transform().find("BtnBack")->gameObject();
    screen->setActive(false);
    return screen;
}

void ChestShopScreen::build(Engine& engine, Transform& root, GameManagerLevels& gm) {
    GameObject* canvas = UiFactory::canvas(engine, "Shop", &root, kOverResultSortOrder);
    GameObject* panel = UiFactory::panel(engine, "Panel", canvas->transform(), {0.5f, 0.5f}, {0, 0}, kPanelSize, kPanelBack);
    UiFactory::label(engine, "Title", panel->transform(), {0.5f, 1}, {0, -60}, {1200, 100}, "CHEST SHOP", 70,
                     UiFactory::kTextGold);
    // Here the host is the canvas and the visible area its panel, so the object stored in gm.shop
    // is also the one that carries the Shop component.
    Shop* shop = buildShop(engine, *canvas, panel->transform());
    Button* back = UiFactory::button(engine, "BtnBackInOpenChest", panel->transform(), {0, 1}, {130, -60}, {200, 90},
                                     "BACK", UiFactory::kButtonDark, 40);
    // The way back goes through the level controller, not the shop, because the result page
    // underneath belongs to it.
    back->onClick().addListener([ref = Ref<GameManagerLevels>(&gm)] {
        if (ref) ref->BackShowResult();
    });
    shop->btnBackInOpenChest = &back->gameObject();
    canvas->setActive(false);
    gm.shop = canvas;
}

} // namespace ta
