#include "state/Balances.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Preferences.h"

namespace ta {

namespace {

// Below 2^24 a float holds every whole number, so its value is the balance whatever was stored;
// from there to the end of the int range only an int holds each one.
constexpr float kFloatExactEnd = 16777216.0f;
constexpr float kIntEnd = 2147483648.0f;
// The largest whole number written as an int: every int up to it reads back as a float below
// kIntEnd, so `read` knows to ask for the int.
constexpr std::int64_t kLargestIntWritten = 2147483520;

} // namespace

std::int64_t Balances::wholeUnits(double stored) {
    if (!(stored > 0)) return 0;
    if (stored >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::floor(stored));
}

std::int64_t Balances::unitsOf(double amount) {
    constexpr double kLimit = 9.0e18;  // inside the 64-bit range, far past any balance
    if (std::isnan(amount)) return 0;
    return std::llround(std::clamp(amount, -kLimit, kLimit));
}

std::int64_t Balances::read(const Preferences& prefs, const std::string& key) {
    const float asFloat = prefs.getFloat(key, 0.0f);
    // Between the two ends the stored number is whole in either kind, so reading it as an int
    // is exact and reports nothing.
    if (asFloat >= kFloatExactEnd && asFloat < kIntEnd) return wholeUnits(prefs.getInt(key, 0));
    return wholeUnits(asFloat);
}

bool Balances::covers(const Preferences& prefs, const std::string& key, std::int64_t price) {
    return price >= 0 && read(prefs, key) >= price;
}

void Balances::add(Preferences& prefs, const std::string& key, std::int64_t amount) {
    const std::int64_t balance = read(prefs, key);
    std::int64_t sum = 0;
    if (__builtin_add_overflow(balance, amount, &sum)) sum = std::numeric_limits<std::int64_t>::max();
    write(prefs, key, sum < 0 ? 0 : sum);
}

bool Balances::spend(Preferences& prefs, const std::string& key, std::int64_t price) {
    if (!covers(prefs, key, price)) return false;
    add(prefs, key, -price);
    return true;
}

// A whole number keeps its JSON kind of number and the same key; past the int range only a float
// can hold it (far beyond any real balance).
void Balances::write(Preferences& prefs, const std::string& key, std::int64_t balance) {
    if (balance <= kLargestIntWritten) prefs.setInt(key, static_cast<int>(balance));
    else prefs.setFloat(key, static_cast<float>(balance));
}

} // namespace ta
