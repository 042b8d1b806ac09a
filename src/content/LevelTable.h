// The 70 campaign levels: each level's roster, its two extra missions besides the kill mission,
// its first wave, and the arena and map name of its group of ten. The start menu and the
// headless runner apply a level to the shared state through here.
#pragma once
#include <array>

namespace ta {

class LevelTable {
public:
    static constexpr int kLevels = 70;
    static constexpr int kLevelsPerMap = 10;
    static constexpr int kMaps = kLevels / kLevelsPerMap;
    static constexpr int kBaseMoney = 150;
    static constexpr int kMoneyPerLevel = 30;

    // 0 = the level has no such mission.
    struct Level {
        int opponents;       // totalTankMode2
        int bosses;          // totalBossMode2
        int skillUses;       // conditionMTimes
        int seconds;         // conditionMSeconds
        int killsInARow;     // conditionMKIAR
        int healthPercent;   // conditionMHealth
        int firstWave;       // numAppearFirstTime
    };

    struct Map {
        int arenaKind;       // the arena template kind 0..6 ("map1".."map7")
        const char* name;    // as the start menu shows it
    };

    // Level index 0..69; null outside.
    static const Level* level(int index);
    // The map of a level's group (index div 10), clamped to the seven maps.
    static const Map& mapOfLevel(int index);
    static const std::array<Map, kMaps>& maps();

    // Puts level `index` into the shared state: first the boss count and the five conditions
    // to 0, then, for 0 <= index <= 69, the roster, the four mission conditions, the first wave
    // and the coin reward. Any other index sets nothing more.
    static void applyMissions(int index);
    // What a level's mission screen leaves for the battle: the level number, then its missions.
    static void selectLevel(int index);
};

} // namespace ta
