// What five pieces buy in the inventory: the next level of an owned tank or skill, or the
// opening of one not owned yet. The buttons, the delayed write and the inventory command all ask
// here, so a press the screen offers is exactly what the write accepts.
#pragma once
#include "state/skillInfor.h"
#include "state/tankInfor.h"

namespace ta {

class UpgradeRule {
public:
    static constexpr int kPieces = 5;
    static constexpr int kBloodStep = 10;
    static constexpr int kDamageStep = 5;
    // A skill's reload never drops below one second: below two an upgrade would change nothing.
    static constexpr int kLowestUpgradableCoolDown = 2;

    enum class Action { Upgrade, Open };
    enum class Refusal { None, Index, Pieces, Level, CoolDown, Owned, NotOwned, Read, Storage, Busy };
    static const char* refusalName(Refusal r);

    // What a press on the item does now: open it when it is not owned, upgrade it otherwise.
    static Action actionFor(bool owned) { return owned ? Action::Upgrade : Action::Open; }
    static Refusal refusalOf(const tankInfor& t, Action a);
    static Refusal refusalOf(const skillInfor& s, Action a);
    // Applies an action the rule accepts; false (the record untouched) when it refuses it.
    static bool apply(tankInfor& t, Action a);
    static bool apply(skillInfor& s, Action a);

private:
    static Refusal common(bool owned, int numPiece, int level, int maxLevel, Action a);
};

} // namespace ta
