#include "content/CampaignMapScreen.h"

#include <string>
#include <vector>

#include "content/LevelTable.h"
#include "content/MenuPictures.h"
#include "content/MenuScreenKit.h"
#include "content/UiFactory.h"
#include "menu/MenuScreenTable.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {

// Four tiles in the first row, three in the second.
constexpr int kFirstRowTiles = 4;
constexpr float kTileStep = 420.0f;
constexpr glm::vec2 kTileSize{380, 280};

glm::vec2 tileOffset(int map) {
    const int row = map < kFirstRowTiles ? 0 : 1;
    const int col = row == 0 ? map : map - kFirstRowTiles;
    const float rowWidth = row == 0 ? 4.0f : 3.0f;
    return {(static_cast<float>(col) - (rowWidth - 1) / 2) * kTileStep, row == 0 ? 130.0f : -200.0f};
}

} // namespace

GameObject* CampaignMapScreen::build(Engine& engine, Transform& campaign, StartSceneGame& game) {
    GameObject* screen = MenuScreenKit::titledScreen(engine, campaign, "screenMap", MenuScreenKit::kClear,
                                                     MenuScreenKit::awayOf(MenuScreen::CampaignMap), "Title",
                                                     "CHOOSE A MAP", MenuScreenKit::run(game, &StartSceneGame::BackToHome));
    Transform& s = screen->transform();
    const std::vector<SpritePtr> backdrops = MenuPictures::mapBackdrops(engine);
    for (int map = 0; map < LevelTable::kMaps; ++map) {
        Button* tile = UiFactory::button(engine, "BtnMap" + std::to_string(map + 1), s, {0.5f, 0.5f}, tileOffset(map),
                                         kTileSize, "", glm::vec4(1));
        tile->getComponent<Image>()->setSprite(backdrops[static_cast<size_t>(map)]);
        UiFactory::label(engine, "Name", tile->transform(), {0.5f, 0.5f}, {0, 30}, {360, 80},
                         LevelTable::maps()[static_cast<size_t>(map)].name, 46);
        const int first = map * LevelTable::kLevelsPerMap + 1;
        UiFactory::label(engine, "Levels", tile->transform(), {0.5f, 0.5f}, {0, -50}, {360, 60},
                         "Levels " + std::to_string(first) + "-" + std::to_string(first + LevelTable::kLevelsPerMap - 1), 32);
        MenuScreenKit::onClick(tile, [ref = Ref<StartSceneGame>(&game), map] {
            GeneralScript::numSelectMaps = map;
            if (ref) ref->SelectMaps();
        });
    }
    return screen;
}

} // namespace ta
