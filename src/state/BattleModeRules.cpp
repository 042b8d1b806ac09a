/*
 * Finds the rules of a battle mode in a constant table, where a row's position must equal its
 * mode's number. Both lookups return references to static data, which stay valid for the whole
 * run.
 */
#include "state/BattleModeRules.h"

#include <array>

#include "state/GeneralScript.h"
#include "state/Tags.h"

namespace ta {

namespace {

// Indexed by the mode's number.
constexpr std::array<BattleModeRules, 3> kRules{{
    {BattleMode::Demo, Tags::kCompetitorMode0, false, true, false, DamageRule::Construction},
    {BattleMode::Deathmatch, Tags::kCompetitorMode1, true, true, true, DamageRule::Fixed},
    {BattleMode::Campaign, Tags::kCompetitorMode2, true, false, true, DamageRule::LevelFormula},
}};

// Only a stray number written into the shared state lands here.
constexpr BattleModeRules kOutsideTheTable{static_cast<BattleMode>(-1), nullptr, false, false, true,
                                           DamageRule::Construction};

} // namespace

const BattleModeRules& BattleModeRules::of(BattleMode mode) {
    const int index = static_cast<int>(mode);
    // An enum with an int base can hold numbers such as -1 or 3; those get the fallback row
    // instead of reading past the array.
    if (index < 0 || index >= static_cast<int>(kRules.size())) return kOutsideTheTable;
    return kRules[static_cast<size_t>(index)];
}

const BattleModeRules& BattleModeRules::current() { return of(GeneralScript::mode()); }

} // namespace ta
