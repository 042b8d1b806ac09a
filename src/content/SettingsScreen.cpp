/*
 * Builds the settings box: two switches, a pair of social buttons, the reset and the close button.
 * The switches, reset and close call methods of the menu object, and the switches are also stored
 * in it so that it can change their look. The social buttons go to the sharing service instead,
 * which they look up at the moment of the press.
 */
#include "content/SettingsScreen.h"

#include <string>
#include <tuple>
#include <utility>

#include "content/MenuScreenKit.h"
#include "content/UiFactory.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/KIVSO.h"

namespace ta {

namespace {

using Kit = MenuScreenKit;

constexpr glm::vec4 kToggleOn{0.20f, 0.62f, 0.30f, 1};
constexpr glm::vec4 kToggleOff{0.35f, 0.35f, 0.40f, 1};

// A two-look switch: child 0 is the look for off, child 1 the look for on.
GameObject* toggle(Engine& engine, Transform& box, const std::string& name, const std::string& caption, float y,
                   Kit::Action action) {
    // The button itself carries no caption; the text comes from the two looks laid over it at the
    // same size.
    Button* b = Kit::onClick(UiFactory::button(engine, name, box, {0.5f, 0.5f}, {0, y}, {520, 110}, "", kToggleOff),
                             std::move(action));
    // OFF has to come before ON, because the order of creation sets the child indexes that tell
    // the looks apart.
    for (const auto& [look, color] : {std::pair{"OFF", kToggleOff}, std::pair{"ON", kToggleOn}}) {
        GameObject* o = UiFactory::panel(engine, std::string("Look") + look, b->transform(), {0.5f, 0.5f}, {0, 0},
                                         {520, 110}, color);
        // The looks cover the button completely, so they must not catch the press meant for it.
        o->getComponent<Image>()->setRaycastTarget(false);
        UiFactory::label(engine, "Caption", o->transform(), {0.5f, 0.5f}, {0, 0}, {520, 110}, caption + ": " + look, 44);
    }
    return &b->gameObject();
}

// Sharing a picture of the game and rating it: the social service's two controls.
void addSocialButtons(Engine& engine, Transform& box) {
    // At 250 wide and centred on -135 and 135, the pair covers -260 to 260, the same 520 as the
    // switches above.
    for (const auto& [name, caption, x, rate] :
         {std::tuple{"BtnShare", "SHARE", -135.0f, false}, std::tuple{"BtnRate", "RATE", 135.0f, true}}) {
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        const bool rateIt = rate;
        Kit::onClick(UiFactory::button(engine, name, box, {0.5f, 0.5f}, {x, -60}, {250, 110}, caption,
                                       UiFactory::kButton, 40),
                     [rateIt] {
                         KIVSO* so = KIVSO::Instance();
                         // With no service present the press does nothing.
                         if (!so) return;
                         if (rateIt) so->Rate();
                         else so->Share();
                     });
    }
}

} // namespace

GameObject* SettingsScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game) {
    GameObject* area = Kit::fullScreen(engine, "AreaSetting", canvas, Kit::kDim);
    GameObject* box = UiFactory::panel(engine, "Box", area->transform(), {0.5f, 0.5f}, {0, 0}, {760, 900}, Kit::kBoxBack);
    Transform& b = box->transform();
    UiFactory::label(engine, "Heading", b, {0.5f, 1}, {0, -80}, {700, 100}, "SETTINGS", 64, UiFactory::kTextGold);
    // The rows sit 130 apart at 200, 70, -60 and -190; being 110 high, they leave gaps of 20. A
    // new row needs the box's height and these offsets changed together.
    game.btnSettingMusic = toggle(engine, b, "BtnMusic", "MUSIC", 200, Kit::run(game, &StartSceneGame::ClickMusic));
    game.btnSettingSound = toggle(engine, b, "BtnSound", "SOUND", 70, Kit::run(game, &StartSceneGame::ClickSound));
    addSocialButtons(engine, b);
    Kit::onClick(UiFactory::button(engine, "BtnReset", b, {0.5f, 0.5f}, {0, -190}, {520, 110}, "RESET PROGRESS",
                                   Kit::kDanger, 40),
                 Kit::run(game, &StartSceneGame::AskResetProgress));
    Kit::onClick(UiFactory::button(engine, "BtnClose", b, {0.5f, 0}, {0, 90}, {360, 110}, "CLOSE", UiFactory::kButton, 44),
                 Kit::run(game, &StartSceneGame::Setting));
    return area;
}

} // namespace ta
