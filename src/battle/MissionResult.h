// The missions of a finished campaign level judged into its result rows: which missions the level
// has, their texts, achieved or not, the coins each row shows and the first-reward markers; then
// the stars and the next level's lock in the progress, and when each star of the result flies in.
// Missions are judged whether the level was won or lost; only the kill mission opens the next level.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/gameInfor.h"

namespace ta {

enum class MissionKind { Kill, SkillUse, Time, KillsInARow, Health };

class MissionResult {
public:
    static constexpr int kStarRows = 3;

    struct Row {
        MissionKind kind;
        std::string text;
        bool achieved = false;
        int coins = 0;  // shown on the row: the full reward, its half for a mission paid before, or 0
    };
    struct PlayerHealth {
        int current = 0;
        int starting = 0;
    };
    // Seconds after the result appeared at which a star is shown (and starts flying to its row),
    // and at which its own animation starts.
    struct StarTiming {
        float show = 0;
        float start = 0;
    };

    // Judges the level's present missions, in row order, from the shared state (counters,
    // conditions, moneyPerLevel) and what only the controller knows. A first reward sets its
    // mission's marker in `record`. No known health fails the health mission.
    static MissionResult judge(int totalAIInMap, bool isDoneMKIAR, std::optional<PlayerHealth> health,
                               levelInfor& record);
    // At most `percent` % of the starting health lost (the allowance rounded down).
    static bool healthKept(int current, int starting, int percent);
    // Raises the stars of level `level` to `stars` (never lowers one) and, when `openNext`, opens
    // the next level. Returns whether a next level was opened; the last level has none.
    static bool recordStars(gameInfor& game, int level, int stars, bool openNext);
    // When each of the three stars shows and starts, by which of the rows 0..2 were achieved.
    // Timings of stars whose row was not achieved are not used.
    static std::array<StarTiming, kStarRows> starTimes(const std::array<bool, kStarRows>& achieved);
    // The mission's name in the headless runner's result line.
    static const char* name(MissionKind kind);

    std::vector<Row> rows;
    // The kill mission was achieved: the next level opens.
    bool nextLevels = false;

    int achievedCount() const;
    bool rowAchieved(size_t row) const { return row < rows.size() && rows[row].achieved; }

private:
    void addRow(MissionKind kind, std::string text, bool achieved, int& marker);
};

} // namespace ta
