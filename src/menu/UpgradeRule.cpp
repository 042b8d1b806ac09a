/*
 * Decides whether five pieces may open or upgrade a tank or skill, and carries that out on the
 * record. Both apply() overloads ask refusalOf() first, which rests on common(), so a refused
 * action leaves the record unchanged and the check cannot drift from the change.
 */
#include "menu/UpgradeRule.h"

namespace ta {

const char* UpgradeRule::refusalName(Refusal r) {
    switch (r) {
    case Refusal::None: return "none";
    case Refusal::Index: return "index";
    case Refusal::Pieces: return "pieces";
    case Refusal::Level: return "level";
    case Refusal::CoolDown: return "coolDown";
    case Refusal::Owned: return "owned";
    case Refusal::NotOwned: return "notOwned";
    case Refusal::Read: return "read";
    case Refusal::Storage: return "storage";
    case Refusal::Busy: return "busy";
    }
    return "none";
}

UpgradeRule::Refusal UpgradeRule::common(bool owned, int numPiece, int level, int maxLevel, Action a) {
    if (a == Action::Open && owned) return Refusal::Owned;
    if (a == Action::Upgrade && !owned) return Refusal::NotOwned;
    // Ownership is tested before pieces and pieces before level: an owned item at its top level
    // with 3 pieces is refused for Pieces, not Level.
    if (numPiece < kPieces) return Refusal::Pieces;
    if (a == Action::Upgrade && level >= maxLevel) return Refusal::Level;
    return Refusal::None;
}

UpgradeRule::Refusal UpgradeRule::refusalOf(const tankInfor& t, Action a) {
    return common(t.isLock, t.numPiece, t.level, t.maxLevel, a);
}

UpgradeRule::Refusal UpgradeRule::refusalOf(const skillInfor& s, Action a) {
    const Refusal r = common(s.isLock, s.numPiece, s.level, s.maxLevel, a);
    // A reload of 2 may still drop to 1; at 1 the upgrade is refused.
    if (r == Refusal::None && a == Action::Upgrade && s.coolDown < kLowestUpgradableCoolDown) return Refusal::CoolDown;
    return r;
}

bool UpgradeRule::apply(tankInfor& t, Action a) {
    if (refusalOf(t, a) != Refusal::None) return false;
    // With 7 pieces, opening leaves 2 and changes no statistic.
    t.numPiece -= kPieces;
    if (a == Action::Open) {
        t.isLock = true;
        return true;
    }
    t.blood += kBloodStep;
    t.damage += kDamageStep;
    t.level += 1;
    return true;
}

bool UpgradeRule::apply(skillInfor& s, Action a) {
    if (refusalOf(s, a) != Refusal::None) return false;
    s.numPiece -= kPieces;
    if (a == Action::Open) {
        s.isLock = true;
        return true;
    }
    s.coolDown -= 1;
    s.level += 1;
    return true;
}

} // namespace ta
