/*
 * Plays campaign levels with repeated tries, and after each try lets PlayerSpending use what was
 * earned, so that the next try starts with whatever tank and upgrades came out of it. The tank,
 * the skill slots and a run-owned wall clock are carried from try to try. A won level leads to the
 * next one, and a level lost on its last try ends the run. Each try writes its battle line and a
 * spending line, and a summary closes the output.
 */
#include "app/EconomyRun.h"

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "app/CampaignSim.h"
#include "app/HeadlessBattle.h"
#include "app/PlayerSpending.h"
#include "battle/GameManagerLevels.h"
#include "platform/Engine.h"
#include "platform/FakeWallClock.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {

namespace {

// The run's own wall clock, so that the free chest's day is counted in the run's played time and
// never on the machine's clock: it starts in the morning of the game's first day.
constexpr CivilTime kRunStarts{2027, 1, 1, 9, 0, 0};

// Levels count once however often they are tried, while stars and coins add up over the tries.
struct Totals {
    int levels = 0;
    int tries = 0;
    int stars = 0;
    int coins = 0;
    int chests = 0;
    int upgrades = 0;
    int reached = 0;
    bool finished = false;
};

struct TankNow {
    int id = 0;
    tankInfor record;
};

// Reads the progress file anew on each call, so the record shows the state at that moment. An id
// the file does not list leaves the record as default-made.
TankNow tankNow(int id) {
    gameInfor game;
    (void)ProgressFile::current().read(game);
    TankNow t{id, {}};
    for (const tankInfor& r : game.tankInfor)
        if (r.id == id) t.record = r;
    return t;
}

std::optional<std::array<int, 3>> slotsNow() {
    const std::array<int, 3> s{GeneralScript::chooseSkill1, GeneralScript::chooseSkill2, GeneralScript::chooseSkill3};
    // A negative slot means no choice yet. Returning nothing makes keepSkills do nothing, so the
    // next try is free to choose.
    if (s[0] < 0 || s[1] < 0 || s[2] < 0) return std::nullopt;
    return s;
}

// The level's line as the single-level sim writes it, with the try's own fields before its end.
void writeTryLine(std::ostream& out, const std::string& line, int attempt, const TankNow& tank, bool last) {
    // Cuts the closing brace and newline so that more fields can follow: {"a":1} becomes {"a":1
    // before the try's fields. Every trailing brace goes, so the line's last field must not be an
    // object.
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '}')) text.pop_back();
    out << text << ",\"try\":" << attempt << ",\"tank\":" << tank.id << ",\"tank_level\":" << tank.record.level
        << ",\"health\":" << tank.record.blood << ",\"damage\":" << tank.record.damage;
    if (last) out << ",\"tries\":" << attempt;
    out << "}\n";
}

int countUpgrades(const PlayerSpending::Visit& v) {
    int n = 0;
    for (const PlayerSpending::Press& p : v.presses) n += p.action == "upgrade" ? 1 : 0;
    return n;
}

} // namespace

int EconomyRun::run(Engine& engine, const LaunchOptions& o, std::ostream& out) {
    FakeWallClock clock(kRunStarts);
    WallClock::setCurrent(&clock);
    // Takes the clock away again on any way out of this function. It is declared after the clock
    // and so destroyed before it, which keeps the global pointer from outliving the local object.
    struct ClockBack {
        ~ClockBack() { WallClock::setCurrent(nullptr); }
    } clockBack;

    Totals totals;
    int code = 0;
    int tank = o.tank >= 0 ? o.tank : 0;
    std::optional<std::array<int, 3>> slots;
    // Skills given on the command line hold from the first try; otherwise the slots are filled
    // after a try has chosen them.
    if (o.skills.size() == 3) slots = std::array<int, 3>{o.skills[0], o.skills[1], o.skills[2]};
    const int through = o.through ? o.through : o.level;
    const int tries = o.tries > 0 ? o.tries : kDefaultTries;
    bool stopped = false;
    for (int level = o.level; level <= through && !stopped; ++level) {
        ++totals.levels;
        totals.reached = level;
        for (int attempt = 1; attempt <= tries; ++attempt) {
            LaunchOptions one = o;
            one.level = level;
            one.tank = tank;
            const std::function<void()> keepSkills = CampaignSim::keepSkills(slots);
            // Read before the battle and the spending, so the try's line reports the tank as it
            // fought and not as upgraded afterwards.
            const TankNow played = tankNow(tank);
            const double simBefore = engine.time().unscaledTime;
            std::ostringstream line;
            const int tryCode = CampaignSim::runPrepared(engine, one, line, keepSkills);
            // A later try that succeeds does not clear the code, so the run returns the last one
            // that was not 0.
            if (tryCode != 0) code = tryCode;
            // The cast drops the fraction: 92.7 simulated seconds move the clock by 92.
            clock.advance(static_cast<std::int64_t>(engine.time().unscaledTime - simBefore));
            const GameManagerLevels* gm = GameManagerLevels::Instance();
            // Won: the kill mission achieved, which opens the next level (the last has none).
            const bool won = tryCode == 0 && gm && gm->resultShown && gm->nextLevels;
            if (gm && gm->resultShown) {
                totals.stars += GeneralScript::pointStarLevels;
                totals.coins += gm->coinsCredited;
            }
            ++totals.tries;
            if (!slots) slots = slotsNow();
            const bool lastTry = won || attempt == tries;
            writeTryLine(out, line.str(), attempt, played, lastTry);

            // Happens after won and lost tries alike, the last one included. The visit may hand
            // back another tank, which the next try then plays.
            const PlayerSpending::Visit visit = PlayerSpending::visit(engine, tank, slots.value_or(std::array{-1, -1, -1}));
            tank = visit.tank;
            totals.chests += static_cast<int>(visit.chests.size());
            totals.upgrades += countUpgrades(visit);
            std::string spent = PlayerSpending::json(visit);
            spent.pop_back();  // its closing brace: the visit's level and try go before it
            // substr(1) drops the opening brace as well, so the visit's fields {"a":1} end up
            // inside this line's own object.
            out << "{\"event\":\"spending\",\"level\":" << level << ",\"try\":" << attempt << "," << spent.substr(1)
                << "}\n";
            out.flush();
            // Stands before the test for the last try, so a win on the final attempt goes on to
            // the next level instead of stopping the run.
            if (won) break;
            if (attempt == tries) stopped = true;
        }
    }
    totals.finished = !stopped && totals.reached == through;
    out << "{\"event\":\"campaign\",\"levels_played\":" << totals.levels << ",\"tries\":" << totals.tries
        << ",\"stars\":" << totals.stars << ",\"coins\":" << totals.coins << ",\"chests\":" << totals.chests
        << ",\"upgrades\":" << totals.upgrades << ",\"reached\":" << totals.reached
        << ",\"finished\":" << (totals.finished ? "true" : "false") << ",\"frames\":" << engine.time().frameCount
        << ",\"sim_seconds\":" << HeadlessBattle::seconds(engine.time().unscaledTime) << "}\n";
    out.flush();
    return code;
}

} // namespace ta
