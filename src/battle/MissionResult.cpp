#include "battle/MissionResult.h"

#include "platform/Log.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {

constexpr const char* kLogTag = "battle";

// A star's own animation starts this long after it is shown; the second of two stars is shown
// this long after the first.
constexpr float kStarStartDelay = 0.5f;
constexpr float kSecondStarShow = 0.5f;
// The third of three stars waits longer than the steady 0.5 s beat.
constexpr MissionResult::StarTiming kThirdOfThree{1.5f, 2.0f};

std::string count(int done, int of) { return std::to_string(done) + "/" + std::to_string(of); }

} // namespace

bool MissionResult::healthKept(int current, int starting, int percent) {
    return current >= starting - percent * starting / 100;
}

void MissionResult::addRow(MissionKind kind, std::string text, bool achieved, int& marker) {
    Row row{kind, std::move(text), achieved, 0};
    if (achieved) {
        const int reward = GeneralScript::moneyPerLevel;
        // A mission paid in an earlier play pays half; a first one is marked as paid.
        row.coins = marker != 0 ? reward / 2 : reward;
        if (marker == 0) marker = 1;
    }
    rows.push_back(std::move(row));
}

MissionResult MissionResult::judge(int totalAIInMap, bool isDoneMKIAR, std::optional<PlayerHealth> health,
                                   levelInfor& record) {
    MissionResult r;
    const bool killsDone = GeneralScript::pointKills >= totalAIInMap;
    if (totalAIInMap > 0) {
        Log::debug(kLogTag, "Check kills tank ");
        r.addRow(MissionKind::Kill, "Kill " + count(GeneralScript::pointKills, totalAIInMap) + " opponents", killsDone,
                 record.totalTankMode2);
        r.nextLevels = killsDone;
    }
    if (const int times = GeneralScript::conditionMTimes; times > 0) {
        Log::debug(kLogTag, "Check times tank ");
        r.addRow(MissionKind::SkillUse, "Use skill " + count(GeneralScript::timesUseSkills, times) + " times",
                 GeneralScript::timesUseSkills >= times, record.conditionMTimes);
    }
    if (const int seconds = GeneralScript::conditionMSeconds; seconds > 0) {
        Log::debug(kLogTag, "Check seconds tank ");
        // Fast but short of the roster is no time record.
        r.addRow(MissionKind::Time, "Complete the level in " + std::to_string(seconds) + " seconds",
                 GeneralScript::completeInTime <= seconds && killsDone, record.conditionMSeconds);
    }
    if (const int inARow = GeneralScript::conditionMKIAR; inARow > 0) {
        Log::debug(kLogTag, "Check kill in a row tank ");
        r.addRow(MissionKind::KillsInARow,
                 "Kill " + count(GeneralScript::killInARow, inARow) + " opponents consecutively", isDoneMKIAR,
                 record.conditionMKIAR);
    }
    if (const int percent = GeneralScript::conditionMHealth; percent > 0) {
        const bool kept = health && healthKept(health->current, health->starting, percent);
        if (kept) Log::debug(kLogTag, "check lost only % of blood");
        r.addRow(MissionKind::Health, "Losing only " + std::to_string(percent) + "% of blood", kept,
                 record.conditionMHealth);
    }
    return r;
}

int MissionResult::achievedCount() const {
    int n = 0;
    for (const Row& row : rows)
        if (row.achieved) ++n;
    return n;
}

bool MissionResult::recordStars(gameInfor& game, int level, int stars, bool openNext) {
    if (level < 0 || level >= static_cast<int>(game.levelInfor.size())) {
        Log::warn(kLogTag, "no progress record for level {}; its stars are not stored", level);
        return false;
    }
    std::vector<int>& arrStar = game.levelInfor[static_cast<size_t>(level)].arrStar;
    for (size_t i = 0; i < arrStar.size(); ++i)
        if (arrStar[i] == 0 && static_cast<int>(i) < stars) arrStar[i] = 1;
    const size_t next = static_cast<size_t>(level) + 1;
    if (!openNext || next >= game.levelInfor.size()) return false;
    game.levelInfor[next].isLock = true;
    return true;
}

std::array<MissionResult::StarTiming, MissionResult::kStarRows> MissionResult::starTimes(
    const std::array<bool, kStarRows>& achieved) {
    constexpr StarTiming atOnce{0, kStarStartDelay};
    constexpr StarTiming afterOne{kSecondStarShow, kSecondStarShow + kStarStartDelay};
    // Star 2 waits only for star 1; star 3 waits for star 1, and longer when star 2 came too. A
    // star 2 without star 1 does not hold star 3 back.
    const StarTiming second = achieved[0] ? afterOne : atOnce;
    const StarTiming third = !achieved[0] ? atOnce : achieved[1] ? kThirdOfThree : afterOne;
    return {atOnce, second, third};
}

const char* MissionResult::name(MissionKind kind) {
    switch (kind) {
    case MissionKind::Kill: return "kill";
    case MissionKind::SkillUse: return "skill_use";
    case MissionKind::Time: return "time";
    case MissionKind::KillsInARow: return "kills_in_a_row";
    case MissionKind::Health: return "health";
    }
    return "";
}

} // namespace ta
