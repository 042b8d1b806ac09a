/*
 * Runs a competitor's turret cannon and its one skill from a single per-frame update. onEnable()
 * loads the bullet's values and takeSkill() sets the skill and its period. Each frame the skill
 * period is stepped first, then the lasting states, then either the pending skill shot or the
 * normal cadence, and last whatever is already in flight. Skill uses mostly just raise flags,
 * which later steps of the same update act on, so the order of those steps matters. The shots
 * themselves are made by CannonRoutines and SkillShots, which work on this object's own fields.
 */
#include "ai/CompetitorShooting.h"

#include "ai/CompetitorHealth.h"
#include "combat/LastingSkillRules.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "player/CannonRoutines.h"
#include "player/PlayerShell.h"
#include "player/PlayerSkills.h"
#include "player/SkillShots.h"
#include "player/TankShooting.h"
#include "projectiles/BulletDamage.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"
#include "state/SoundRule.h"

namespace ta {

namespace {
// The player's cannon holds the bullet templates of every tank, competitors' included.
Prefab bulletTemplate(int type) {
    // An empty Prefab comes back when there is no player cannon yet or the type is outside its
    // list. The negative test has to precede the cast to size_t, which would turn -1 into a huge
    // index.
    TankShooting* cannon = TankShooting::Instance();
    if (!cannon || type < 0 || type >= static_cast<int>(cannon->bullet.size())) return {};
    return cannon->bullet[static_cast<size_t>(type)];
}

constexpr int kSkillCount = PlayerSkills::kSkillCount;
constexpr int kRainSkill = 11;
constexpr float kLongRangeInterval = 1.0f;
constexpr int kLongRangeShots = 3;
constexpr float kRocketGap = 0.5f;
constexpr float kBounceHold = 1.0f;

// Holds pointers into the kit it was built from, so a list of these must not outlive that kit.
struct NamedTemplate {
    const char* name;
    const Prefab* prefab;
};

// The templates of the kit that skill id `index` creates.
std::vector<NamedTemplate> templatesOfSkill(const CompetitorSkillKit& k, int index) {
    switch (index) {
    case 0: return {{"prefabShield1", &k.prefabShield1}};
    case 1: return {{"prefabShield2", &k.prefabShield2}};
    case 2: return {{"prefabBustSpeed", &k.prefabBustSpeed}, {"prefabBustSpeedTrail", &k.prefabBustSpeedTrail}};
    case 3: return {{"prefabLatencies", &k.prefabLatencies}};
    case 4: return {{"prefabZoomInTank", &k.prefabZoomInTank}, {"prefabZoomOutTank", &k.prefabZoomOutTank}};
    case 5: return {{"prefabBrokenTerrainBullet", &k.prefabBrokenTerrainBullet}};
    case 6: return {{"prefabParallelBullet", &k.prefabParallelBullet}};
    case 7: return {{"prefab3x9Bullet", &k.prefab3x9Bullet}};
    case 8: return {{"prefabHighRangeBullet", &k.prefabHighRangeBullet}};
    case 9: return {{"prefabBombChasing", &k.prefabBombChasing}};
    case 10: return {{"prefabTeleBullet", &k.prefabTeleBullet}, {"prefabEffStartTele", &k.prefabEffStartTele}};
    case 12: return {{"prefabBounceBomb", &k.prefabBounceBomb}};
    case 13: return {{"prefabPlane", &k.prefabPlane}};
    case 14: return {{"prefabFireCracker", &k.prefabFireCracker}};
    case 15: return {{"prefabBombSmall", &k.prefabBombSmall}};
    case 16: return {{"prefabPushBullet", &k.prefabPushBullet}};
    case 17: return {{"prefabBloodBullet", &k.prefabBloodBullet}};
    case 18: return {{"prefabFxSkLightBullet", &k.prefabFxSkLightBullet}, {"prefabLightBullet", &k.prefabLightBullet}};
    default: return {};  // the rain is the shared one; invisibility changes the tank's own look only
    }
}

// Accepts null and skips an object already waiting for destruction, so callers need not check
// first.
void destroyNow(GameObject* object) {
    if (object && !object->destroyPending()) object->engine().destroy(object);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::awake() { instance = this; }

// pickBullet must be set before this runs, because bullet, force, wait and fire point are all
// chosen from it. An unknown type gets force 0 and a wait of 1, so the cadence has a usable
// interval even though there is no bullet.
void CompetitorShooting::onEnable() {
    launchFTSkill = BulletTable::kSkillLaunch;
    const std::optional<BulletRow> row = BulletTable::row(pickBullet);
    if (!row) Log::warn("ai", "competitor bullet type {} is unknown; the cannon stays silent", pickBullet);
    currentBullet = row ? bulletTemplate(pickBullet) : Prefab{};
    m_CurrentLaunchForce = row ? row->launchForce : 0;
    m_CurrentWaittime = row ? row->waitTime : 1;
    // A fire-point list too short for this bullet type leaves the reference null instead of
    // reading past its end.
    m_FireTransformShell = row && pickBullet < static_cast<int>(fireTransform.size())
                               ? fireTransform[static_cast<size_t>(pickBullet)].get()
                               : nullptr;
}

// Clearing the counter drops time gathered for an earlier skill. An id of -1 or a period of 0
// turns skill use off, since stepSkillPeriod() returns early on either.
void CompetitorShooting::takeSkill(int id, float period) {
    skillCompetitorAllMode = id;
    timeCondition = period;
    timeSkCptAllMode = 0;
}

void CompetitorShooting::start() { assetsNT = BattleSeam::currentEffectsContainer(); }

// ---------------------------------------------------------------------------------------------
// Every frame
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::update() {
    const float dt = Time::deltaTime();
    // A template made before the player's cannon existed picks its bullet up once it does.
    if (!currentBullet && BulletTable::row(pickBullet)) currentBullet = bulletTemplate(pickBullet);

    // Comes first so that a skill falling due takes effect in this very frame: a skill shot
    // already holds the cannon at the isPerCptSkill test below, and a quick reload already halves
    // the wait.
    stepSkillPeriod();
    stepTimedShield();
    stepSpeedBoost();
    // Must run before the cadence test, which compares against the latenciesCpt set here. That
    // field starts at 0, so testing it earlier would let the cannon fire in its first frame.
    stepQuickReload();
    stepEnlarge();
    // A pending skill shot holds the cannon, and its wait does not count towards the next shot.
    if (isPerCptSkill) {
        stepPendingSkill();
    } else {
        time += dt;
        // With a wait of 2, the shot goes off in the first frame in which the counter exceeds 2.
        // The counter then restarts from 0, so any overshoot is dropped, not carried into the next
        // interval.
        if (time > latenciesCpt) {
            time = 0;
            SwitchCompetitorFire(idTank);
        }
    }
    // These follow-ups stand outside the branch above, so shells in flight are still steered while
    // a pending skill holds the cannon.
    CannonRoutines::followBeam(*this);
    CannonRoutines::checkSplit(*this);
    CannonRoutines::steerHomingShell(*this);
    stepSkillProjectiles();
}

void CompetitorShooting::RotateTowards(Transform& target, Transform& itMe, float speeds) {
    // Dropping the height difference keeps the turn about the vertical. If the target is straight
    // above or below, no heading is left to look along, hence the early return.
    glm::vec3 dir = target.position() - itMe.position();
    dir.y = 0;
    if (glm::length(dir) < 1e-6f) return;
    // A frame of 0.02 s at speeds 5 gives 0.1, a tenth of the angle left. A frame of 0.5 s would
    // give 2.5, which the clamp cuts to 1 so the turn ends on the target and does not swing past
    // it.
    const float t = glm::clamp(Time::deltaTime() * speeds, 0.0f, 1.0f);
    itMe.setRotation(glm::slerp(itMe.rotation(), lookRotation(dir), t));
}

// ---------------------------------------------------------------------------------------------
// Shots
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::SwitchCompetitorFire(int index) { CannonRoutines::fireBulletType(*this, index); }

void CompetitorShooting::Fire0(float speed) { CannonRoutines::fire0(*this, speed); }
void CompetitorShooting::Fire1(float speed) { CannonRoutines::fire1(*this, speed); }
void CompetitorShooting::Fire2() { CannonRoutines::fire2(*this); }
void CompetitorShooting::Fire3() { CannonRoutines::fire3(*this); }
void CompetitorShooting::Fire4(float speed) { CannonRoutines::fire4(*this, speed); }
void CompetitorShooting::Fire5(float speed) { CannonRoutines::fire5(*this, speed); }
void CompetitorShooting::Fire6(float speed) { CannonRoutines::fire6(*this, speed); }
void CompetitorShooting::Fire7(float speed) { CannonRoutines::fire7(*this, speed); }
void CompetitorShooting::Fire8(float speed) { CannonRoutines::fire8(*this, speed); }
void CompetitorShooting::Fire9() { CannonRoutines::fire9(*this); }

// ---------------------------------------------------------------------------------------------
// Skill use
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::stepSkillPeriod() {
    // A period of 0 has to be refused here, because the counter would reach it every frame and the
    // skill would be used without pause.
    if (skillCompetitorAllMode == -1 || timeCondition == 0) return;
    timeSkCptAllMode += Time::deltaTime();
    if (timeSkCptAllMode < timeCondition) return;
    timeSkCptAllMode = 0;
    SwitchCompetitorSkill(skillCompetitorAllMode, 0);
}

void CompetitorShooting::SwitchCompetitorSkill(int index, int type) {
    using Operation = void (CompetitorShooting::*)(int);
    // Indexed by skill id, so the order of entries is part of the behaviour. Id 11 has a null
    // entry that must never be called. The list has 20 entries: a smaller kSkillCount would not
    // compile, and a larger one would leave null entries at the end.
    static constexpr std::array<Operation, kSkillCount> kOperations{
        &CompetitorShooting::Skill1,  &CompetitorShooting::Skill2,  &CompetitorShooting::Skill3,
        &CompetitorShooting::Skill4,  &CompetitorShooting::Skill5,  &CompetitorShooting::Skill6,
        &CompetitorShooting::Skill7,  &CompetitorShooting::Skill8,  &CompetitorShooting::Skill9,
        &CompetitorShooting::Skill10, &CompetitorShooting::Skill11, nullptr,
        &CompetitorShooting::Skill13, &CompetitorShooting::Skill14, &CompetitorShooting::Skill15,
        &CompetitorShooting::Skill16, &CompetitorShooting::Skill17, &CompetitorShooting::Skill18,
        &CompetitorShooting::Skill19, &CompetitorShooting::Skill20};
    // Guards the table lookup below, and comes before the counter so that an invalid id is not
    // counted as a use.
    if (index < 0 || index >= kSkillCount) return;
    // A missing template only leaves its object out: the skill's flags and timers still run.
    reportMissingTemplates(index);
    ++GeneralScript::competitorSkillUses;
    if (index == kRainSkill) {
        // The rain is the one shared by every tank; started by a competitor, it is a competitor's.
        if (PlayerSkills* skills = PlayerSkills::Instance()) skills->startBulletRain(PlayerSkills::RainOwner::Competitor);
        else GeneralScript::bulletRain = true;
        // Leaving here is what keeps the null table entry for the rain from being called.
        return;
    }
    (this->*kOperations[static_cast<size_t>(index)])(type);
}

void CompetitorShooting::reportMissingTemplates(int index) {
    // Once one gap has been logged, later uses skip the scan, even for another skill. While
    // nothing is missing, the scan repeats at each use.
    if (missingTemplateReported_) return;
    for (const NamedTemplate& t : templatesOfSkill(skillTemplates, index)) {
        if (t.prefab && *t.prefab) continue;
        Log::warn("ai", "competitor skill {} has no template {}; its uses go without it", index, t.name);
        missingTemplateReported_ = true;
        return;
    }
}

CompetitorHealth* CompetitorShooting::health() const {
    // The health component is looked up on the tank's object, not on the turret this cannon sits
    // on. Callers must handle null, which is returned when itTank is not set.
    return itTank ? itTank->gameObject().getComponent<CompetitorHealth>() : nullptr;
}

// Shields: one of each kind at most; a use while one is up only restarts the period.
void CompetitorShooting::Skill1(int) {
    // Only the second shield has a timed step in this class; this one is not counted down here.
    if (!shield && itTank) shield = LastingSkillRules::placeShield(skillTemplates.prefabShield1, *itTank);
}

void CompetitorShooting::Skill2(int) {
    if (!shield2 && itTank) shield2 = LastingSkillRules::placeShield(skillTemplates.prefabShield2, *itTank);
}

// The boost only shows: the competitor drives at its one speed.
void CompetitorShooting::Skill3(int) {
    // Raised even without a tank to carry the effects, so the boost's timing does not depend on
    // them.
    speedCompetitor = true;
    if (itTank)
        LastingSkillRules::placeSpeedEffects(skillTemplates.prefabBustSpeed,
                                             skillTemplates.prefabBustSpeedTrail, *itTank);
}

void CompetitorShooting::Skill4(int) {
    checkLatenciesCpt = true;
    SkillLatencies();
}

// Only requests the enlarging; stepEnlarge() carries it out, later in the same update when the use
// comes from stepSkillPeriod().
void CompetitorShooting::Skill5(int) { checkZoomCpt = true; }

// Shot skills: the pending step fires them, holding the cannon meanwhile.
void CompetitorShooting::Skill6(int) { isPerCptSkill = checkBrokenStoneCpt = true; }
// Both flags are needed: isPerCptSkill sends update() into stepPendingSkill(), and the second flag
// tells that step which shot to fire.
void CompetitorShooting::Skill7(int) { isPerCptSkill = checkParallelBulletCpt = true; }
void CompetitorShooting::Skill8(int) { isPerCptSkill = checkBullet3x9cpt = true; }
void CompetitorShooting::Skill9(int) { isPerCptSkill = checkHightRangeBulletCpt = true; }
void CompetitorShooting::Skill10(int) { isPerCptSkill = checkTwoChasingBulletCpt = true; }
void CompetitorShooting::Skill11(int) { isPerCptSkill = checkTeleportBulletCpt = true; }
void CompetitorShooting::Skill13(int) { isPerCptSkill = checkBounceBulletCpt = true; }
// The plane leaves without holding the cannon.
void CompetitorShooting::Skill14(int) { checkBomberPlaneCpt = true; }
void CompetitorShooting::Skill15(int) { isPerCptSkill = checkFireCracker = true; }
void CompetitorShooting::Skill16(int) { isPerCptSkill = checkBombSmall = true; }
void CompetitorShooting::Skill17(int) { isPerCptSkill = checkPushBullet = true; }
void CompetitorShooting::Skill18(int) { isPerCptSkill = checkBloodBullet = true; }
void CompetitorShooting::Skill19(int) { isPerCptSkill = checkLightBullet = true; }

void CompetitorShooting::Skill20(int) {
    // Without a tank or a health component on it, the use passes with no effect.
    if (CompetitorHealth* h = health()) h->invisibleTank = true;
}

// ---------------------------------------------------------------------------------------------
// Lasting states
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::stepTimedShield() {
    // The counter advances only while a shield is up, so time without one does not shorten the
    // next.
    if (!shield2) return;
    timeShield2 += Time::deltaTime();
    if (timeShield2 < PlayerSkills::kTimedShieldSeconds) return;
    timeShield2 = 0;
    destroyNow(shield2.get());
    // Clearing the reference lets the next Skill2() place a new shield, since that operation does
    // nothing while one is held.
    shield2 = nullptr;
}

void CompetitorShooting::stepSpeedBoost() {
    LastingSkillRules::timeOut(speedCompetitor, timeSpeed, PlayerSkills::kSpeedSeconds);
}

void CompetitorShooting::stepQuickReload() {
    // Worked out afresh each frame from the bullet's own wait, so halving never compounds: a wait
    // of 3 gives 1.5 for as long as the flag is up. It is read before timeOut() runs, so a change
    // to the flag there shows in the next frame.
    latenciesCpt = checkLatenciesCpt ? m_CurrentWaittime * 0.5f : m_CurrentWaittime;
    LastingSkillRules::timeOut(checkLatenciesCpt, timeLatencies, PlayerSkills::kQuickReloadSeconds);
}

// The tank grows alone: the turret is part of it. A boss comes back at the normal scale too.
void CompetitorShooting::stepEnlarge() {
    LastingSkillRules::stepEnlarge({checkZoomCpt, timeZoom, checkZoomIn, checkZoomOut, zoomIn, zoomOut}, itTank.get(),
                                   nullptr, skillTemplates.prefabZoomInTank,
                                   skillTemplates.prefabZoomOutTank);
}

// ---------------------------------------------------------------------------------------------
// The pending skill shot
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::stepPendingSkill() {
    // The tests are independent, so several raised flags would all be served in one call. Shots
    // done in one frame finish through endPending(), while the long-range triple, the rocket pair
    // and the bouncing bomb keep their own counters and release the cannon when those run out.
    if (checkBrokenStoneCpt) {
        SkillShots::brokenTerrain(*this, SkillShots::kBrokenTerrainFactor);
        endPending(checkBrokenStoneCpt);
    }
    if (checkParallelBulletCpt) {
        SkillShots::parallel(*this, SkillShots::kSkillFactor);
        endPending(checkParallelBulletCpt);
    }
    if (checkBullet3x9cpt) {
        // The flag stays up for the split.
        SkillBullet3x9(SkillShots::kSkillFactor);
        // Releases only the hold. Calling endPending() would also lower checkBullet3x9cpt, and
        // SkillBullet3x9() would then turn the second stage away.
        isPerCptSkill = false;
    }
    if (checkHightRangeBulletCpt) stepLongRangeTriple();
    if (checkTwoChasingBulletCpt) stepRocketPair();
    if (checkTeleportBulletCpt) {
        // At the group's own speed.
        SkillShots::teleport(*this, 1.0f);
        endPending(checkTeleportBulletCpt);
    }
    if (checkBounceBulletCpt) stepBouncingBomb();
    if (checkFireCracker) {
        SkillFireCracker(SkillShots::kSkillFactor);
        endPending(checkFireCracker);
    }
    if (checkBombSmall) {
        SkillBombSmall(SkillShots::kSkillFactor);
        endPending(checkBombSmall);
    }
    if (checkPushBullet) {
        SkillPushBullet(SkillShots::kSkillFactor);
        endPending(checkPushBullet);
    }
    if (checkBloodBullet) {
        SkillBloodBullet(SkillShots::kSkillFactor);
        endPending(checkBloodBullet);
    }
    if (checkLightBullet) {
        SkillLightBullet();
        endPending(checkLightBullet);
    }
}

// The flag is taken by reference so that the caller's own member is cleared along with the hold.
void CompetitorShooting::endPending(bool& flag) {
    isPerCptSkill = false;
    flag = false;
}

// Three shells, one each time a further second of pending has passed; the flag stays up.
void CompetitorShooting::stepLongRangeTriple() {
    // The first shell waits a full interval too, so they leave at about 1, 2 and 3 seconds of
    // pending.
    timeHRB += Time::deltaTime();
    if (timeHRB >= kLongRangeInterval) {
        SkillHightRangeBullet(SkillShots::kSkillFactor);
        timeHRB = 0;
    }
    // The count is only compared and cleared in this function, so the release depends on the shot
    // routine raising it. The skill's flag may stay up, because it is read only while
    // isPerCptSkill is set.
    if (checkTimesHRB < kLongRangeShots) return;
    isPerCptSkill = false;
    checkTimesHRB = 0;
}

void CompetitorShooting::stepRocketPair() {
    // A counter of exactly 0 marks the start of the pair: the first rocket leaves at once, time
    // builds up over the next frames, and the second follows when it reaches 0.5 s.
    if (timeBombChasing == 0) SkillTwoChasingBullet();
    timeBombChasing += Time::deltaTime();
    if (timeBombChasing < kRocketGap) return;
    timeBombChasing = 0;
    // Has to come before endPending(), since SkillTwoChasingBullet() fires only while the flag is
    // still up.
    SkillTwoChasingBullet();
    endPending(checkTwoChasingBulletCpt);
}

// The bomb leaves at once; the cannon waits a second. The flag stays up.
void CompetitorShooting::stepBouncingBomb() {
    // checkBounce remembers that the bomb has left, so the frames of the hold do not launch more.
    // It is lowered with the counter at the end, ready for the next use.
    if (!checkBounce) {
        SkillBounceBullet();
        checkBounce = true;
    }
    timeBounceBullet += Time::deltaTime();
    if (timeBounceBullet < kBounceHold) return;
    timeBounceBullet = 0;
    checkBounce = false;
    isPerCptSkill = false;
}

// ---------------------------------------------------------------------------------------------
// The skill shots: the player's, from this tank's skill fire points, keeping the templates' tags
// ---------------------------------------------------------------------------------------------
void CompetitorShooting::SkillBullet3x9(float speed) {
    if (!checkBullet3x9cpt) return;
    // Read before the shot, which may change it: the earlier value tells whether this call is the
    // split or the first stage. Only after the split is the skill's flag lowered.
    const bool split = checkShoot3x9;
    SkillShots::bullet3x9(*this, speed);
    if (split) checkBullet3x9cpt = false;
}

// The argument is a factor on the launch speed, not a speed; stepPendingSkill() passes
// kSkillFactor.
void CompetitorShooting::SkillHightRangeBullet(float speed) { SkillShots::highRange(*this, speed); }

void CompetitorShooting::SkillTwoChasingBullet() {
    if (checkTwoChasingBulletCpt) SkillShots::chasingRocket(*this);
}

void CompetitorShooting::SkillBounceBullet() { SkillShots::bounce(*this); }
void CompetitorShooting::SkillBombPlane() { SkillShots::bombPlane(*this); }
void CompetitorShooting::SkillFireCracker(float speed) { SkillShots::fireCracker(*this, speed); }
void CompetitorShooting::SkillBombSmall(float speed) { SkillShots::bombSmall(*this, speed); }
void CompetitorShooting::SkillPushBullet(float speed) { SkillShots::push(*this, speed); }
void CompetitorShooting::SkillBloodBullet(float speed) { SkillShots::blood(*this, speed); }
void CompetitorShooting::SkillLightBullet() { SkillShots::lightCharge(*this); }
void CompetitorShooting::SkillLatencies() { SkillShots::latencies(*this); }



// The follow-ups of what is in flight, after the homing shell's step.
void CompetitorShooting::stepSkillProjectiles() {
    // A first stage that lost a shell never splits: its flag goes down.
    if (SkillShots::follow3x9(*this) == Stage3x9::Lost) checkBullet3x9cpt = false;
    SkillShots::steerRockets(*this);
    // The plane is launched here and not in stepPendingSkill(), which runs only while the cannon
    // is held. Lowering the flag straight away gives one plane per use.
    if (checkBomberPlaneCpt) {
        SkillBombPlane();
        checkBomberPlaneCpt = false;
    }
    // Follows the launch, so a plane made this frame is already stepped in it.
    SkillShots::flyPlane(*this);
    SkillShots::chargeLightBeam(*this);
}

// A missing sound is a template fault and goes unreported.
void CompetitorShooting::playSound(const std::string& name) { SoundRule::playTankSound(itTank.get(), name); }

void CompetitorShooting::markShell(GameObject& shell) const {
    // Records idTank, the number update() also fires by, and not pickBullet, which selects the
    // bullet's template and values.
    PlayerShell::markShooter(shell, {false, idTank, isBoss});
}

} // namespace ta
