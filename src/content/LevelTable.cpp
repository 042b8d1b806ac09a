/*
 * Holds the campaign as two constant tables and copies a chosen level into the static fields of
 * GeneralScript, which act as the shared state. A level index picks a row of the first table
 * directly and, divided by ten, a row of the second for its arena. selectLevel stores the index
 * and then calls applyMissions, which clears old conditions before it writes new ones. Lookups
 * hand out pointers or references into the constant tables, so they stay valid and nobody has to
 * free them.
 */
#include "content/LevelTable.h"

#include <algorithm>

#include "state/GeneralScript.h"

namespace ta {

namespace {

// A row's position is its level index; the trailing numbers are only labels, so inserting a row
// shifts all later levels. Each row has exactly two non-zero values among skill uses, seconds,
// kills in a row and health, which are the level's two extra missions. A row left out would not
// fail to compile: the array would end in a row of zeros, a level without opponents.
constexpr std::array<LevelTable::Level, LevelTable::kLevels> kLevelTable{{
    // opponents, bosses, skill uses, seconds, kills in a row, health %, first wave
    {  2,   0,   1,  30,   0,   0,   1},  // 0
    {  2,   0,   1,  40,   0,   0,   1},  // 1
    {  2,   0,   2,   0,   0,  70,   1},  // 2
    {  2,   0,   2,   0,   0,  70,   2},  // 3
    {  2,   1,   3,   0,   2,   0,   2},  // 4
    {  3,   0,   0,  40,   0,  60,   2},  // 5
    {  3,   0,   2,  40,   0,   0,   2},  // 6
    {  3,   0,   3,   0,   2,   0,   2},  // 7
    {  4,   0,   3,   0,   0,  60,   1},  // 8
    {  3,   1,   3,   0,   0,  50,   1},  // 9
    {  4,   0,   0,  50,   2,   0,   2},  // 10
    {  4,   0,   2,   0,   0,  60,   3},  // 11
    {  5,   0,   0,  50,   2,   0,   3},  // 12
    {  5,   0,   3,  60,   0,   0,   3},  // 13
    {  3,   2,   4,  80,   0,   0,   1},  // 14
    {  5,   0,   4,   0,   2,   0,   3},  // 15
    {  6,   0,   0,   0,   2,  50,   3},  // 16
    {  6,   0,   5,  69,   0,   0,   3},  // 17
    {  6,   0,   0,  60,   0,  40,   3},  // 18
    {  3,   3,   5,  69,   0,   0,   2},  // 19
    {  7,   0,   0,  60,   0,  50,   2},  // 20
    {  7,   0,   0,   0,   2,  50,   3},  // 21
    {  7,   0,   5,   0,   2,   0,   3},  // 22
    {  7,   0,   5,  60,   0,   0,   3},  // 23
    {  5,   3,   5,   0,   0,  50,   2},  // 24
    {  8,   0,   0,  50,   2,   0,   3},  // 25
    {  8,   0,   0,  50,   0,  40,   4},  // 26
    {  8,   0,   5,   0,   0,  40,   4},  // 27
    {  9,   0,   5,  50,   0,   0,   4},  // 28
    {  5,   4,   0,  50,   3,   0,   4},  // 29
    {  9,   0,   0,   0,   3,  40,   4},  // 30
    {  9,   0,   6,   0,   0,  40,   3},  // 31
    { 10,   0,   7,  60,   0,   0,   2},  // 32
    { 10,   0,   0,   0,   3,  50,   4},  // 33
    {  6,   4,   0,  60,   3,   0,   4},  // 34
    { 10,   0,   6,  60,   0,   0,   3},  // 35
    { 11,   0,   0,  60,   0,  40,   4},  // 36
    { 11,   0,   0,   0,   3,  40,   4},  // 37
    { 11,   0,   6,   0,   3,   0,   4},  // 38
    {  6,   5,   8,   0,   0,  40,   4},  // 39
    { 12,   0,   6,  60,   0,   0,   3},  // 40
    { 12,   0,   0,  60,   0,  30,   3},  // 41
    { 12,   0,   0,   0,   4,  30,   4},  // 42
    { 12,   0,   6,   0,   3,   0,   3},  // 43
    {  7,   5,   6,   0,   0,  30,   4},  // 44
    { 13,   0,   0,  70,   4,   0,   4},  // 45
    { 13,   0,   0,  80,   0,  30,   4},  // 46
    { 13,   0,   0,  80,   4,   0,   4},  // 47
    { 14,   0,   8,  90,   0,   0,   3},  // 48
    {  8,   6,   0,   0,   3,  30,   3},  // 49
    { 14,   0,   9,   0,   5,   0,   4},  // 50
    {  8,   6,   0,   0,   5,  30,   4},  // 51
    { 15,   0,   9, 100,   0,   0,   5},  // 52
    {  8,   7,   9,   0,   0,  30,   4},  // 53
    { 15,   0,   0, 100,   5,   0,   5},  // 54
    {  8,   7,   0, 100,   5,   0,   5},  // 55
    { 16,   0,   0, 100,   0,  30,   5},  // 56
    {  8,   8,   9,   0,   5,   0,   5},  // 57
    { 16,   0,   0, 110,   0,  25,   5},  // 58
    {  8,   8,   0,   0,   5,  25,   5},  // 59
    {  8,   9,   9, 120,   0,   0,   5},  // 60
    {  8,   9,   0,   0,   4,  25,   4},  // 61
    {  7,  10,  10,   0,   4,   0,   4},  // 62
    {  7,  10,   0, 120,   4,   0,   4},  // 63
    {  7,  11,  10,   0,   0,  20,   4},  // 64
    {  7,  11,   0, 120,   0,  20,   4},  // 65
    {  6,  12,  12, 150,   0,   0,   5},  // 66
    {  6,  12,   0, 150,   5,   0,   5},  // 67
    {  6,  13,  12,   0,   0,  20,   5},  // 68
    {  5,  14,  12, 180,   0,   0,   5},  // 69
}};

// The arenas of the ten-level groups, in the order the hazards' campaign damage expects them.
constexpr std::array<LevelTable::Map, LevelTable::kMaps> kMapTable{{
    {3, "Desert"},       // bomber planes
    {6, "Arctic"},       // snowballs
    {4, "Lava Ground"},  // volcanoes
    {1, "Far East"},     // rolling stones
    {2, "Graveyard"},    // fires
    {5, "Oasis"},        // gun towers
    {0, "Tree Plain"},   // laser towers and meteorites
}};

} // namespace

// Callers must check for null, which is the answer for a negative index or one from kLevels up.
const LevelTable::Level* LevelTable::level(int index) {
    if (index < 0 || index >= kLevels) return nullptr;
    return &kLevelTable[static_cast<size_t>(index)];
}

const LevelTable::Map& LevelTable::mapOfLevel(int index) {
    // Integer division picks the group: level 23 gives 2, Lava Ground. Unlike level, this always
    // answers: 75 gives 7 and is clamped to 6, and a negative index ends at 0.
    return kMapTable[static_cast<size_t>(std::clamp(index / kLevelsPerMap, 0, kMaps - 1))];
}

const std::array<LevelTable::Map, LevelTable::kMaps>& LevelTable::maps() { return kMapTable; }

// Works in two steps so that a mission of the previous level can't linger. For level 4 it sets 2
// opponents, 1 boss, 3 skill uses, 2 kills in a row and a first wave of 2, leaves seconds and
// health at 0, and makes the reward 150 + 30 * 4 = 270.
void LevelTable::applyMissions(int index) {
    GeneralScript::totalBossMode2 = 0;
    // No table column feeds conditionAI, so it stays 0 after this call for any level.
    GeneralScript::conditionAI = 0;
    GeneralScript::conditionMSeconds = 0;
    GeneralScript::conditionMTimes = 0;
    GeneralScript::conditionMKIAR = 0;
    GeneralScript::conditionMHealth = 0;
    const Level* l = level(index);
    // For an index outside the table the opponent count, the first wave and the reward keep their
    // earlier values, because only the fields above have been cleared.
    if (!l) return;
    GeneralScript::totalTankMode2 = l->opponents;
    GeneralScript::totalBossMode2 = l->bosses;
    GeneralScript::conditionMTimes = l->skillUses;
    GeneralScript::conditionMSeconds = l->seconds;
    GeneralScript::conditionMKIAR = l->killsInARow;
    GeneralScript::conditionMHealth = l->healthPercent;
    GeneralScript::numAppearFirstTime = l->firstWave;
    // The reward grows evenly, from 150 at level 0 to 2220 at level 69.
    GeneralScript::moneyPerLevel = kBaseMoney + kMoneyPerLevel * index;
}

void LevelTable::selectLevel(int index) {
    // The index is stored as given, even if it is outside the table; applyMissions then only
    // clears.
    GeneralScript::numSelectedLevel = index;
    applyMissions(index);
}

} // namespace ta
