// The two stored balances, coins ("money") and cards ("card"), counted in whole units and exactly:
// a stored float stops counting single units at 16,777,216, so a balance is written as a whole
// number whenever it fits one, and read whatever kind of number the file holds. Every spend of the
// game's shops is checked here, so no balance goes below 0.
#pragma once
#include <cstdint>
#include <string>

namespace ta {

class Preferences;

class Balances {
public:
    // The balance under `key`; absent reads 0, a negative or fractional stored value reads as the
    // whole units it covers (never below 0).
    static std::int64_t read(const Preferences& prefs, const std::string& key);
    static bool covers(const Preferences& prefs, const std::string& key, std::int64_t price);
    // Adds `amount` (a debit is negative); the balance stops at 0. Inside a Preferences batch it
    // is written with the batch.
    static void add(Preferences& prefs, const std::string& key, std::int64_t amount);
    // Takes `price` only when the balance covers it; false (nothing taken) otherwise.
    static bool spend(Preferences& prefs, const std::string& key, std::int64_t price);
    // What `read` makes of a stored float (exposed for tests).
    static std::int64_t wholeUnits(double stored);
    // An amount given as a float (a credit, a debit) in whole units, rounded to the nearest and
    // kept within what a balance can count.
    static std::int64_t unitsOf(double amount);

private:
    static void write(Preferences& prefs, const std::string& key, std::int64_t balance);
};

} // namespace ta
