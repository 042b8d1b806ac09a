// What a player does in the start menu between two campaign tries: buys every chest the coins
// and cards cover in the chest shop, opens the tanks whose pieces allow it, takes the strongest
// owned tank, and spends pieces on its upgrades and on those of the skills it fights with, all
// through the menu's own shop and inventory. The currency shops are left alone.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "menu/ChestRewards.h"
#include "state/gameInfor.h"

namespace ta {

class Engine;
class Inventory;
class Shop;

class PlayerSpending {
public:
    static constexpr int kBronze = 0, kSilver = 1, kGold = 2;

    struct Chest {
        int chest = -1;
        bool free = false;
        std::int64_t paidMoney = 0, paidCard = 0;
        std::vector<DrawnReward> rewards;
    };
    struct Press {
        std::string kind;    // "tank" or "skill"
        int id = -1;
        std::string action;  // "open" or "upgrade"
    };
    struct Visit {
        bool reached = false;  // the menu, its shop and its inventory were there
        std::vector<Chest> chests;
        std::vector<Press> presses;
        int tank = 0;          // the tank taken into the next try
        std::vector<skillInfor> skills;  // the records of the skills in the slots, afterwards
        std::int64_t money = 0, card = 0;
    };

    // Loads the start menu in `engine` and spends there; `tank` is the tank played so far and
    // `skills` the slots of the run.
    static Visit visit(Engine& engine, int tank, const std::array<int, 3>& skills);

    // A tank's fighting value from its record: how long it lasts times how hard one shell hits.
    // (Weighing the reload in favours the fast single shells, which fare worse against the
    // campaign's bosses than the heavy ones.)
    static double strength(const tankInfor& t);
    // The owned tank of the greatest strength; `current` unless another is stronger.
    static int strongestOwned(const gameInfor& game, int current);

    static std::string json(const Visit& v);

private:
    static void buyChests(Engine& engine, Shop& shop, Visit& v);
    static void spendPieces(Engine& engine, Inventory& inventory, int tank, const std::array<int, 3>& skills, Visit& v);
};

} // namespace ta
