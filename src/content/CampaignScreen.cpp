/*
 * Creates the hidden full-screen frame "Mode2", builds the map, level and mission screens as its
 * children and stores each one in the start menu's controller. The caller gets only the frame
 * back; the controller reaches the inner screens through its own fields.
 */
#include "content/CampaignScreen.h"

#include "content/CampaignMapScreen.h"
#include "content/LevelsScreen.h"
#include "content/MenuScreenKit.h"
#include "content/MissionsScreen.h"
#include "menu/MenuScreenTable.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"

namespace ta {

GameObject* CampaignScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game, LoadScenes& loader) {
    GameObject* screen = MenuScreenKit::fullScreen(engine, "Mode2", canvas, MenuScreenKit::kScreenBack,
                                                   MenuScreenKit::awayOf(MenuScreen::Campaign));
    Transform& s = screen->transform();
    game.screenMap = CampaignMapScreen::build(engine, s, game);
    game.screenLevel = LevelsScreen::build(engine, s, game);
    game.screenMission = MissionsScreen::build(engine, s, game, loader);
    LevelsScreen::gridParts(engine, game);
    // The frame is switched off only here, after every builder has run under it.
    screen->setActive(false);
    return screen;
}

} // namespace ta
