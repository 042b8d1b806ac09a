// The level screen's grid: one page of ten level buttons per campaign map, each with its number,
// its lock and its stars from the progress file, the page shown, and the map's backdrop and name.
#pragma once
#include <array>

namespace ta {

class GameObject;
class StartSceneGame;

class LevelGrid {
public:
    static constexpr int kPages = 7;  // one a campaign map
    // The grid's x for pages 1 to 7.
    static constexpr std::array<float, kPages> kPagePositions{
        0.0002297097f, -1483.487f, -3005.966f, -4530.3f, -6035.688f, -7537.341f, -9064.86f};

    explicit LevelGrid(StartSceneGame& menu) : menu_(menu) {}
    LevelGrid(const LevelGrid&) = delete;
    LevelGrid& operator=(const LevelGrid&) = delete;

    // Every page and button again, from the progress file; back on page 1.
    void build();
    void showPage();
    void nextPage();
    void prePage();
    // The page, backdrop and title of campaign map `map` (0..6).
    void showMap(int map);

private:
    void fillButton(GameObject& button, int level, int page);

    StartSceneGame& menu_;
};

} // namespace ta
