/*
 * Builds the start menu's home screen and, separately, the bar of card and coin counters as trees
 * of UI objects. The home screen lays its buttons out from fixed offsets and ties each one to a
 * StartSceneGame method, so a press goes straight to the menu logic and no state is kept here. The
 * deathmatch button also carries an invisible flash whose animation waits to be played. The
 * counters start at 0 and are found by child position, so the order in which their parts are
 * created matters.
 */
#include "content/HomeScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "content/MenuScreenKit.h"
#include "content/UiFactory.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/effects/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ta {

namespace {

using Kit = MenuScreenKit;

// The deathmatch button's attention pulse: a flash that swells and fades.
constexpr float kAttentionSeconds = StartSceneGame::kAttentionCycle - StartSceneGame::kAttentionStart;
// Peak values, reached halfway through the pulse: the 580 by 190 flash is then about 626 by 205 at
// 35 % opacity.
constexpr float kAttentionAlpha = 0.35f;
constexpr float kAttentionGrowth = 0.08f;

void counter(Engine& engine, Transform& bar, const std::string& name, const glm::vec2& offset, const std::string& unit) {
    // The number's label must be created before the unit's, since the first child is taken as the
    // number.
    GameObject* box = UiFactory::panel(engine, name, bar, {1, 1}, offset, {320, 90}, UiFactory::kPanel);
    UiFactory::label(engine, "Value", box->transform(), {0.5f, 0.5f}, {-50, 0}, {180, 90}, "0", 44, UiFactory::kTextGold,
                     TextAnchor::MiddleRight);
    UiFactory::label(engine, "Unit", box->transform(), {1, 0.5f}, {-55, 0}, {110, 90}, unit, 28);
}

AnimationClipPtr attentionPulse() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Attention";
    clip->length = kAttentionSeconds;
    clip->sample = [](GameObject& o, float t) {
        // Half a sine wave: 0 at the start, 1 at the middle, back to 0 at the end, so the flash
        // finishes invisible and at its own size. The clamp keeps a time past the end from running
        // into the negative half.
        const float wave = std::sin(3.14159265f * std::clamp(t / kAttentionSeconds, 0.0f, 1.0f));
        if (Image* flash = o.getComponent<Image>()) flash->setColor({1, 1, 1, kAttentionAlpha * wave});
        o.transform().setLocalScale(glm::vec3(1 + kAttentionGrowth * wave, 1 + kAttentionGrowth * wave, 1));
    };
    return clip;
}

} // namespace

GameObject* HomeScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game) {
    GameObject* home = Kit::fullScreen(engine, "Home", canvas, Kit::kClear);
    // The clear panel covers the whole screen and would otherwise take presses meant for what lies
    // behind it.
    home->getComponent<Image>()->setRaycastTarget(false);
    Transform& h = home->transform();
    UiFactory::label(engine, "Title", h, {0.5f, 0.76f}, {0, 0}, {1400, 220}, "TANK ARENA", 150, UiFactory::kTextGold);
    Button* deathmatch = Kit::onClick(UiFactory::button(engine, "btnMode1", h, {0.5f, 0.47f}, {-330, 0}, {580, 190},
                                                        "DEATHMATCH", UiFactory::kButton, 60),
                                      Kit::run(game, &StartSceneGame::ClickMode1));
    GameObject* flash = UiFactory::panel(engine, "Attention", deathmatch->transform(), {0.5f, 0.5f}, {0, 0}, {580, 190},
                                         {1, 1, 1, 0});
    // The flash covers the button exactly, so it must let presses through to it.
    flash->getComponent<Image>()->setRaycastTarget(false);
    auto* pulse = flash->addComponent<Animation>();
    pulse->setPlayAutomatically(false);
    pulse->addClip(attentionPulse());
    Kit::onClick(UiFactory::button(engine, "btnMode2", h, {0.5f, 0.47f}, {330, 0}, {580, 190}, "CAMPAIGN",
                                   UiFactory::kButton, 60),
                 Kit::run(game, &StartSceneGame::ClickMode2));
    const std::pair<const char*, void (StartSceneGame::*)()> row[] = {{"CHESTS", &StartSceneGame::ClickShop},
                                                                     {"INVENTORY", &StartSceneGame::ClickInventory},
                                                                     {"CARDS", &StartSceneGame::ClickShopCard},
                                                                     {"COINS", &StartSceneGame::ClickShopMoney}};
    // The bound must match the number of rows above. The centres fall at -495, -165, 165 and 495,
    // which leaves 30 between buttons 300 wide.
    for (int i = 0; i < 4; ++i)
        Kit::onClick(UiFactory::button(engine, std::string("Btn") + row[i].first, h, {0.5f, 0.2f},
                                       {-495.0f + 330.0f * static_cast<float>(i), 0}, {300, 120}, row[i].first,
                                       UiFactory::kButtonDark, 40),
                     Kit::run(game, row[i].second));
    Kit::onClick(UiFactory::button(engine, "BtnSetting", h, {0, 1}, {160, -80}, {260, 100}, "SETTINGS",
                                   UiFactory::kButtonDark, 40),
                 Kit::run(game, &StartSceneGame::Setting));
    Kit::onClick(UiFactory::button(engine, "BtnQuit", h, {0, 0}, {130, 80}, {200, 90}, "QUIT", UiFactory::kButtonDark, 40),
                 Kit::run(game, &StartSceneGame::AskQuit));
    return home;
}

GameObject* HomeScreen::counterBar(Engine& engine, Transform& canvas) {
    GameObject* bar = Kit::fullScreen(engine, "General", canvas, Kit::kClear);
    bar->getComponent<Image>()->setRaycastTarget(false);
    // The boxes hang from the top right corner, 350 apart and 320 wide, so 30 stays free between
    // them.
    counter(engine, bar->transform(), "Cards", {-540, -70}, "CARDS");
    counter(engine, bar->transform(), "Coins", {-190, -70}, "COINS");
    return bar;
}

} // namespace ta
