// The deathmatch HUD in a real window at the screen shapes a player meets: every on-screen control
// lies inside the screen, none overlaps another or the centre message, and the player's tank in the
// middle, and anywhere the camera lets it go near a wall, stays clear of them all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/WindowPlay.h"
#include "battle/CameraControl.h"
#include "battle/GameManager.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// Opens the deathmatch in a window of each listed size, plays 90 frames and then measures where
// things stand on the screen. Controls are looked up by path and give their rectangles directly,
// while the tank is a 3D box that is first projected through the arena camera. All of them end up
// as rectangles in screen pixels, so one overlap check serves for control against control and
// control against tank. Play has to run first, since the player's tank and the screen's size are
// read from the running game.
struct ScreenShape {
    int width, height;
};

// What a player sees and touches in a round.
const char* const kControls[] = {
    "MainGame/BackControl/BtnBack", "MainGame/HUD/BtnPause", "MainGame/HUD/BtnShoot", "MainGame/HUD/Skill1",
    "MainGame/HUD/Skill2",          "MainGame/HUD/Skill3",   "JoyStick/MoveArea/MoveStick", "MainGame/HUD/Message",
};

// Touching edges do not count: a button that ends at x = 100 and one that starts there share a
// width of 0. Both sides must be above 0, as boxes in one column share a width without meeting.
bool overlap(const Rect& a, const Rect& b) {
    const Rect i = a.intersection(b);
    return i.width() > 0 && i.height() > 0;
}

std::string show(const Rect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ") + (" + std::to_string(r.size.x) + ", " +
           std::to_string(r.size.y) + ")";
}

// The tank's hull box seen through the arena camera.
Rect tankOnScreen(const Camera& camera, const Transform& tank) {
    // The start values lie far outside any screen, so the first corner replaces both. The eight
    // corners of a box 2.8 wide, 1.5 high and 3 long are then projected, and the result is the
    // smallest upright rectangle around them. The offsets follow the world's axes and not the
    // tank's heading.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (float x : {-1.4f, 1.4f})
        for (float y : {0.0f, 1.5f})
            for (float z : {-1.5f, 1.5f}) {
                const glm::vec3 p = camera.worldToScreenPoint(tank.position() + glm::vec3(x, y, z));
                lo = glm::min(lo, glm::vec2(p));
                hi = glm::max(hi, glm::vec2(p));
            }
    return {lo, hi - lo};
}

class HudLayout : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(HudLayout, ControlsOnScreenApartFromEachOtherAndFromThePlayersTank) {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const ScreenShape shape = GetParam();
    GeneralScript::restoreInitialValues();
    Preferences prefs;
    Preferences::setCurrent(&prefs);
    Engine engine;
    GameContent::registerAll(engine);
    ASSERT_TRUE(engine.scenes().loadNow("MainGame"));
    // Three skills at once: the first round starts on the first frame.
    GeneralScript::chooseSkill1 = 0;
    GeneralScript::chooseSkill2 = 1;
    GeneralScript::chooseSkill3 = 2;
    LaunchOptions options;
    options.width = shape.width;
    options.height = shape.height;
    options.frames = 90;
    std::ostringstream out, err;
    const int code = WindowPlay::run(engine, options, out, err);
    if (code != 0 && err.str().find("cannot open the game window") != std::string::npos)
        GTEST_SKIP() << "no OpenGL context here: " << err.str();
    ASSERT_EQ(code, 0) << err.str();
    const Screen& screen = engine.service<Screen>();
    ASSERT_EQ(screen.width(), shape.width);
    const Rect whole{{0, 0}, {static_cast<float>(screen.width()), static_cast<float>(screen.height())}};

    std::vector<std::pair<std::string, Rect>> rects;
    for (const char* path : kControls) {
        GameObject* o = engine.find(path);
        ASSERT_NE(o, nullptr) << path;
        const Rect r = rectTransformOf(*o).screenRect();
        EXPECT_TRUE(whole.contains(r.min) && whole.contains(r.max())) << path << " leaves the screen: " << show(r);
        rects.emplace_back(path, r);
    }
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(overlap(rects[i].second, rects[j].second))
                << rects[i].first << " " << show(rects[i].second) << " overlaps " << rects[j].first << " "
                << show(rects[j].second);

    GameManager& gm = *GameManager::Instance();
    ASSERT_TRUE(gm.cam);
    ASSERT_EQ(gm.tankPlayerNT->transform().childCount(), 1);
    const Rect tank = tankOnScreen(*gm.cam, *gm.tankPlayerNT->transform().child(0));
    for (const auto& [path, r] : rects)
        EXPECT_FALSE(overlap(tank, r)) << "the player's tank " << show(tank) << " is under " << path << " " << show(r);
    // Near a wall the rig lets the tank go as far as the corners of its keep region: still clear
    // of every control (the round's message comes and goes, so it may cover it for a moment).
    const CameraControl* rig = CameraControl::Instance();
    ASSERT_NE(rig, nullptr);
    const glm::vec2 size = whole.size;
    for (float fx : {rig->keepInViewMin.x, rig->keepInViewMax.x})
        for (float fy : {rig->keepInViewMin.y, rig->keepInViewMax.y}) {
            const glm::vec2 centre = size * glm::vec2(fx, fy);
            const Rect moved{centre - tank.size * 0.5f, tank.size};
            for (const auto& [path, r] : rects) {
                if (path.find("Message") != std::string::npos) continue;
                EXPECT_FALSE(overlap(moved, r)) << "the player's tank at (" << fx << ", " << fy << ") " << show(moved)
                                                << " is under " << path << " " << show(r);
            }
        }
    Preferences::setCurrent(nullptr);
    GeneralScript::restoreInitialValues();
}

// Gives names such as 1280x720, which have only the letters and digits that gtest allows.
std::string shapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(PlayersScreens, HudLayout,
                         ::testing::Values(ScreenShape{1280, 720}, ScreenShape{1920, 1080}, ScreenShape{800, 480},
                                           ScreenShape{480, 800}, ScreenShape{720, 1280}),
                         shapeName);

} // namespace
} // namespace ta
