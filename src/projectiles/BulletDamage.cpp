/*
 * Settles a bullet's damage as a single number from one of two sources: a per-tank record or a
 * formula on the level. A caller fills its own progress record with loadProgress first and then
 * hands it to forShooter, because a record with too few tanks sends the lookup to the defaults.
 */
#include "projectiles/BulletDamage.h"

#include "platform/Log.h"
#include "state/BattleModeRules.h"
#include "state/DefaultProgress.h"
#include "state/ProgressFile.h"

namespace ta {

namespace {

int recordDamage(int idTank, const gameInfor& game) {
    // An id of -1, the shooter's initial value, fails both range checks and ends at 0 damage.
    if (idTank >= 0 && idTank < static_cast<int>(game.tankInfor.size())) return game.tankInfor[idTank].damage;
    const gameInfor& fallback = DefaultProgress::record();
    if (idTank >= 0 && idTank < static_cast<int>(fallback.tankInfor.size())) {
        // Said once: every later bullet would repeat it.
        static bool warned = false;
        if (!warned) Log::warn("shells", "no progress records; bullets use the default tank damage");
        warned = true;
        return fallback.tankInfor[idTank].damage;
    }
    Log::warn("shells", "bullet of unknown tank type {} deals no damage", idTank);
    return 0;
}

} // namespace

int BulletDamage::levelDamage(int level, int base, bool boss) {
    // Level 3 with base 15 gives 21; a boss gets 21 + 10 = 31, as the integer division drops the
    // half.
    const int damage = kDamagePerLevel * level + base;
    return boss ? damage + damage / 2 : damage;
}

int BulletDamage::forShooter(const BulletShooter& shooter, BattleMode mode, int level, int base, const gameInfor& game) {
    // The boss bonus has no effect on this path.
    if (shooter.isPlayer || BattleModeRules::of(mode).damage == DamageRule::Fixed) return recordDamage(shooter.idTank, game);
    return levelDamage(level, base, shooter.bossBullet);
}

void BulletDamage::loadProgress(gameInfor& game) { ProgressFile::current().read(game); }

} // namespace ta
