/*
 * Runs the player's three skill slots in a battle and the effects of the skills fired from them.
 * Open fills the slots from the choices in GeneralScript and the reloads in the progress file,
 * then deals each matching competitor a random skill. A press, from a button, a key or a
 * controller, goes through clickSlot to SwitchSkills, whose operations mostly just raise flags in
 * GeneralScript. Those flags are the shared state: the cannon picks up the shot skills from them,
 * while update steps the shields, speed, quick reload, enlarging and bullet rain every frame and
 * ends the ones that run on a timer.
 */
#include "player/PlayerSkills.h"

#include <algorithm>

#include "combat/CompetitorSkillSlot.h"
#include "combat/TankLayout.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/window/InputDevices.h"
#include "player/TankHealth.h"
#include "player/TankShooting.h"
#include "player/TankTurrentMovement.h"
#include "state/BattleModeRules.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/SoundRule.h"
#include "state/Tags.h"

namespace ta {

namespace {

constexpr const char* kInvisibleSound = "SInvisible";

// The menu battle's tank under its player container is an idle prop: skills never reach it.
Transform* playerTank() {
    if (!BattleModeRules::current().playerFights) return nullptr;
    BattleSeam* battle = BattleSeam::current();
    return battle ? battle->playerTank() : nullptr;
}

// Null while no turret component is registered, so callers must be ready for that.
Transform* playerTurret() {
    TankTurrentMovement* turret = TankTurrentMovement::Instance();
    return turret ? &turret->transform() : nullptr;
}

// Does nothing for an empty reference or an object already queued for destruction, so it can be
// called again for the same object.
void destroyObject(const Ref<GameObject>& object) {
    if (object && !object->destroyPending()) object->engine().destroy(object.get());
}

} // namespace

// Stricter than playerTank(): a tank that is switched off, itself or through a parent, or waiting
// to be destroyed still exists but does not count. Presses and the one-hit shield use this check;
// the skill operations use the looser one.
Transform* PlayerSkills::playerTankInPlay() {
    Transform* tank = playerTank();
    if (!tank || !tank->gameObject().activeInHierarchy() || tank->gameObject().destroyPending()) return nullptr;
    return tank;
}

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------
void PlayerSkills::awake() { instance = this; }

void PlayerSkills::start() { assetsNT = BattleSeam::currentEffectsContainer(); }

// Clears the shared instance only while it is still this one, so a component that took over in its
// own awake keeps its place.
void PlayerSkills::onDestroy() {
    if (instance.get() == this) instance.reset();
}

// ---------------------------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------------------------
void PlayerSkills::Open() {
    ++timesOpened;
    const int chosen[kSlots] = {GeneralScript::chooseSkill1, GeneralScript::chooseSkill2, GeneralScript::chooseSkill3};
    Log::debug("skills", "open slots {} {} {}", chosen[0], chosen[1], chosen[2]);
    // The result of the read is dropped on purpose. The slots open with whatever the record holds
    // afterwards, and a skill without a usable entry takes its reload from arrTimeSkills.
    gameInfor progress;
    (void)ProgressFile::current().read(progress);
    for (int i = 0; i < kSlots; ++i) openSlot(skills[static_cast<size_t>(i)], chosen[i], progress);
    PickAutoSkillCpt();
}

// An upgraded skill reloads sooner: its record's reload counts when it holds one.
float PlayerSkills::reloadOf(int id, const gameInfor& progress) const {
    // The first entry with this id and a reload of at least 1 wins. An entry with 12 gives 12
    // seconds; one with 0 is passed over and the table's value is used. The id must already be
    // valid, because the table is indexed without a check.
    for (const skillInfor& s : progress.skillInfor)
        if (s.id == id && s.coolDown >= 1) return static_cast<float>(s.coolDown);
    return static_cast<float>(arrTimeSkills[static_cast<size_t>(id)]);
}

// The id -1 means an empty choice and disables the slot quietly; any other id out of range does
// the same but is logged. Every part of the slot is set in both cases, so nothing shows from an
// earlier opening.
void PlayerSkills::openSlot(Skill& slot, int id, const gameInfor& progress) {
    const bool valid = id >= 0 && id < kSkillCount;
    if (!valid && id != -1) Log::warn("skills", "slot holds no skill id {}; the slot stays disabled", id);
    slot.idSkill = valid ? id : -1;
    slot.coolDown = valid ? reloadOf(id, progress) : 0.0f;
    slot.currentCoolDown = slot.coolDown;  // ready at once
    // A valid skill whose id lies past the end of imgSkill still works; it only has no icon.
    const SpritePtr icon = valid && id < static_cast<int>(imgSkill.size()) ? imgSkill[static_cast<size_t>(id)] : nullptr;
    for (Image* image : {slot.imgSkill.get(), slot.skillIcon.get()}) {
        if (!image) continue;
        image->gameObject().setActive(valid);
        if (!valid) continue;
        // The sprite goes in before the resize, since the native size is taken from the sprite.
        image->setSprite(icon);
        image->setNativeSize();
    }
    // refillSlots redraws the fill only while a slot is reloading. A slot reopened in the middle
    // of a reload would otherwise stay partly filled although it is ready.
    if (slot.skillIcon) slot.skillIcon->setFillAmount(1.0f);
    if (slot.button) slot.button->setInteractable(valid);
    if (slot.readyMark) slot.readyMark->setActive(valid);
}

void PlayerSkills::PickAutoSkillCpt() {
    BattleSeam* battle = BattleSeam::current();
    Transform* container = battle ? battle->competitorContainer() : nullptr;
    if (!container) return;
    for (Transform* competitor : container->children()) pickSkillFor(*competitor);
}

// Returns true only when a skill was handed over. A mode without a competitor tag, a child with
// another tag and a tank without a skill slot are all left alone.
bool PlayerSkills::pickSkillFor(Transform& competitor) {
    const char* tag = BattleModeRules::current().competitorTag;
    if (!tag || !competitor.gameObject().compareTag(tag)) return false;
    CompetitorSkillSlot* slot = TankLayout::cannon<CompetitorSkillSlot>(competitor);
    if (!slot) return false;
    int id = 0;
    // Draws again until the id is not kInvisibility, so a competitor never gets that skill here.
    // Its reload comes straight from the table; the player's upgrades do not count for it.
    do id = Random::range(0, kSkillCount);
    while (id == kInvisibility);
    slot->takeSkill(id, static_cast<float>(arrTimeSkills[static_cast<size_t>(id)]));
    return true;
}

void PlayerSkills::Skill1Click() { clickSlot(0); }
void PlayerSkills::Skill2Click() { clickSlot(1); }
void PlayerSkills::Skill3Click() { clickSlot(2); }

// A press counts only when the slot is ready and the player's tank is in play: not dead, not held
// back by the round messages.
void PlayerSkills::clickSlot(int index) {
    Skill& slot = skills[static_cast<size_t>(index)];
    if (!slot.ready() || !playerTankInPlay()) return;
    // The slot is emptied before the skill runs, and a refused press returns above without costing
    // a reload or being counted.
    slot.currentCoolDown = 0;
    SwitchSkills(slot.idSkill);
    ++GeneralScript::timesUseSkills;
}

void PlayerSkills::SwitchSkills(int index) {
    using Operation = void (PlayerSkills::*)();
    // The position in this table is the skill id, counted from 0: id 0 runs Skill1 and id 11 runs
    // Skill12. Reordering the entries would change what stored ids do.
    static constexpr std::array<Operation, kSkillCount> kOperations{
        &PlayerSkills::Skill1,  &PlayerSkills::Skill2,  &PlayerSkills::Skill3,  &PlayerSkills::Skill4,
        &PlayerSkills::Skill5,  &PlayerSkills::Skill6,  &PlayerSkills::Skill7,  &PlayerSkills::Skill8,
        &PlayerSkills::Skill9,  &PlayerSkills::Skill10, &PlayerSkills::Skill11, &PlayerSkills::Skill12,
        &PlayerSkills::Skill13, &PlayerSkills::Skill14, &PlayerSkills::Skill15, &PlayerSkills::Skill16,
        &PlayerSkills::Skill17, &PlayerSkills::Skill18, &PlayerSkills::Skill19, &PlayerSkills::Skill20};
    if (index < 0 || index >= kSkillCount) return;
    (this->*kOperations[static_cast<size_t>(index)])();
}

// ---------------------------------------------------------------------------------------------
// The skills
// ---------------------------------------------------------------------------------------------
void PlayerSkills::Skill1() {
    Transform* tank = playerTank();
    if (!tank) return;  // the menu battle has no player's tank
    // The flag, not the object, says that the shield is owed. If placing it below gives nothing,
    // keepOneHitShield tries again on later frames, but without the sound.
    GeneralScript::shield1 = true;
    // A shield already up stays the one a hit removes; a second object would be left behind.
    if (shield) return;
    GameObject* made = LastingSkillRules::placeShield(prefabShield1, *tank);
    shield = made;
    if (made) SoundRule::play(made->getComponent<AudioSource>());
}

// Raises only the flag; stepTimedShield places the object and later takes it away.
void PlayerSkills::Skill2() { GeneralScript::shield2 = true; }

void PlayerSkills::Skill3() {
    GeneralScript::doubleSpeed = true;
    if (Transform* tank = playerTank()) LastingSkillRules::placeSpeedEffects(prefabBustSpeed, prefabBustSpeedTrail, *tank);
}

void PlayerSkills::Skill4() {
    GeneralScript::latencies = true;
    if (TankShooting* cannon = TankShooting::Instance()) cannon->SkillLatencies();
}

void PlayerSkills::Skill5() { GeneralScript::zoomTank = true; }

// Shot skills: the cannon fires them on its next frame.
void PlayerSkills::Skill6() { GeneralScript::isSkill = GeneralScript::brokenStone = true; }
// The flag on the right tells which shot is wanted, and isSkill is raised together with it. A new
// shot skill has to set both in the same way.
void PlayerSkills::Skill7() { GeneralScript::isSkill = GeneralScript::parallelBullet = true; }
void PlayerSkills::Skill8() { GeneralScript::isSkill = GeneralScript::bullet3x9 = true; }
void PlayerSkills::Skill9() { GeneralScript::isSkill = GeneralScript::hightRangeBullet = true; }
void PlayerSkills::Skill10() { GeneralScript::isSkill = GeneralScript::twoChasingBullet = true; }
void PlayerSkills::Skill11() { GeneralScript::isSkill = GeneralScript::teleportBullet = true; }
// Leaves isSkill alone, because the rain is dropped by stepBulletRain and not shot by the cannon.
void PlayerSkills::Skill12() { startBulletRain(RainOwner::Player); }
void PlayerSkills::Skill13() { GeneralScript::isSkill = GeneralScript::bounceBullet = true; }
void PlayerSkills::Skill14() { GeneralScript::bomberPlane = true; }
void PlayerSkills::Skill15() { GeneralScript::isSkill = GeneralScript::fireCracker = true; }
void PlayerSkills::Skill16() { GeneralScript::isSkill = GeneralScript::bombSmall = true; }
void PlayerSkills::Skill17() { GeneralScript::isSkill = GeneralScript::pushBullet = true; }
void PlayerSkills::Skill18() { GeneralScript::isSkill = GeneralScript::bloodBullet = true; }
void PlayerSkills::Skill19() { GeneralScript::isSkill = GeneralScript::lightBullet = true; }

void PlayerSkills::Skill20() {
    // The shared flag goes up even without a tank; the tank's own health component gets a second
    // flag, which has to be set on that object.
    GeneralScript::invisibleTank = true;
    Transform* tank = playerTank();
    if (!tank) return;
    if (TankHealth* health = tank->gameObject().getComponent<TankHealth>()) health->invisibleTank = true;
    SoundRule::playTankSound(tank, kInvisibleSound);
}

// A rain already falling keeps its owner, timer and volley count. The owner is set together with
// the flag, since stepBulletRain takes a raised flag without an owner for a competitor's rain.
void PlayerSkills::startBulletRain(RainOwner owner) {
    if (GeneralScript::bulletRain) return;
    GeneralScript::bulletRain = true;
    rainOwner = owner;
    timeSkill12 = 0;
    checkTimesSk12 = 0;
}

// ---------------------------------------------------------------------------------------------
// Every frame
// ---------------------------------------------------------------------------------------------
void PlayerSkills::update() {
    // Input comes before the refill, so a slot emptied by a press here already counts this frame's
    // time, and its icon and ready mark change in the same frame.
    readControllerButtons();
    refillSlots();
    keepOneHitShield();
    stepTimedShield();
    stepSpeed();
    stepQuickReload();
    stepEnlarge();
    stepBulletRain();
}

// The keys "j", "k" and "l" and a controller's X, Y and B press the three skill buttons, once
// per press, in every battle.
void PlayerSkills::readControllerButtons() {
    static constexpr std::array<const char*, kSlots> kSlotKeys{"j", "k", "l"};
    const Input& input = engine().input();
    for (int i = 0; i < kSlots; ++i) {
        const bool held = input.getButton(InputDevices::kSkillButtons[i]);
        // getButton tells only that the button is held, so a press is a button held now and not on
        // the last frame. Holding it through a reload does not fire the skill again. Key and
        // button on the same frame make one click.
        const bool pressed = held && !controllerHeld_[static_cast<size_t>(i)];
        if (pressed || input.getKeyDown(kSlotKeys[static_cast<size_t>(i)])) clickSlot(i);
        controllerHeld_[static_cast<size_t>(i)] = held;
    }
}

void PlayerSkills::refillSlots() {
    const float dt = Time::deltaTime();
    for (Skill& slot : skills) {
        if (slot.currentCoolDown < slot.coolDown) {
            // The count stops at the reload time: the last frame's leftover is not kept.
            slot.currentCoolDown = std::min(slot.currentCoolDown + dt, slot.coolDown);
            // No division by zero here: the count starts at 0 and this branch needs a reload time
            // above it. With a reload of 10 s, a count of 2.5 fills a quarter of the icon.
            if (slot.skillIcon) slot.skillIcon->setFillAmount(slot.currentCoolDown / slot.coolDown);
        }
        // Slots without a skill are skipped; openSlot has hidden their marks.
        if (slot.readyMark && slot.enabled()) slot.readyMark->setActive(slot.ready());
    }
}

// The one-hit shield lasts until a hit uses it, also into the next round: the fresh tank of a new
// round gets the shield object back.
void PlayerSkills::keepOneHitShield() {
    if (!GeneralScript::shield1 || shield) return;
    // Waits for a tank in play, so the shield is not put on a dead tank or one held back between
    // rounds.
    if (Transform* tank = playerTankInPlay()) shield = LastingSkillRules::placeShield(prefabShield1, *tank);
}

void PlayerSkills::stepTimedShield() {
    if (!GeneralScript::shield2) return;
    // Placed on the first frame with the flag up, and again if the object is gone while time
    // remains.
    if (!shield2)
        if (Transform* tank = playerTank()) shield2 = LastingSkillRules::placeShield(prefabShield2, *tank);
    // The object goes on the frame the time runs out.
    if (LastingSkillRules::timeOut(GeneralScript::shield2, timeSkill2, kTimedShieldSeconds)) destroyObject(shield2);
}

void PlayerSkills::stepSpeed() { LastingSkillRules::timeOut(GeneralScript::doubleSpeed, timeSkill3, kSpeedSeconds); }

void PlayerSkills::stepQuickReload() { LastingSkillRules::timeOut(GeneralScript::latencies, timeSkill4, kQuickReloadSeconds); }

void PlayerSkills::stepEnlarge() {
    // The menu battle has no player's tank to grow.
    if (GeneralScript::isMode(BattleMode::Demo)) return;
    LastingSkillRules::stepEnlarge({GeneralScript::zoomTank, timeSkill5, checkZoomIn, checkZoomOut, zoomIn, zoomOut},
                                   playerTank(), playerTurret(), prefabZoomInTank, prefabZoomOutTank);
}

// Volleys fall 2, 4 and 6 s after the rain starts; it ends at 8 s.
void PlayerSkills::stepBulletRain() {
    if (!GeneralScript::bulletRain) {
        // Resetting the owner while no rain falls lets the next flag be attributed afresh; a
        // leftover Player would credit a competitor's rain to the player.
        rainOwner = RainOwner::None;
        timeSkill12 = 0;
        checkTimesSk12 = 0;
        return;
    }
    // A flag raised without startBulletRain was raised by a competitor.
    if (rainOwner == RainOwner::None) rainOwner = RainOwner::Competitor;
    timeSkill12 += Time::deltaTime();
    if (timeSkill12 < kRainVolleySeconds) return;
    timeSkill12 = 0;
    // Each full interval drops one volley until kRainVolleys have fallen; the interval after the
    // last one drops nothing and ends the rain.
    if (checkTimesSk12 < kRainVolleys) {
        fireRainVolley();
        ++checkTimesSk12;
        return;
    }
    checkTimesSk12 = 0;
    GeneralScript::bulletRain = false;
    rainOwner = RainOwner::None;
}

void PlayerSkills::fireRainVolley() {
    // The caller still counts the volley, so a rain without shells ends at its usual time.
    if (!prefabBulletRain) {
        Log::warn("skills", "no rain shell template; the rain falls dry");
        return;
    }
    for (int i = 0; i < kRainShellsPerVolley; ++i) {
        // Whole-number coordinates, with the upper bounds left out of the draw. Two shells of a
        // volley can land on the same spot.
        const int x = Random::range(kRainMin, kRainMaxExclusive);
        const int y = Random::range(kRainLowest, kRainHighestExclusive);
        const int z = Random::range(kRainMin, kRainMaxExclusive);
        // Both keep their template's rotation: the shell's points its forward down.
        GameObject* shell = engine().instantiate(prefabBulletRain);
        shell->transform().setPosition({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
        // The player's rain counts as the player's damage; a competitor's keeps the template's tag.
        if (rainOwner == RainOwner::Player) shell->setTag(Tags::kShellPlayer);
        // The speed follows the shell's own forward, so the template's rotation decides which way
        // it falls.
        if (Rigidbody* body = shell->getComponent<Rigidbody>()) body->setVelocity(shell->transform().forward() * kRainShellSpeed);
        // Holds only the latest shell, as targetBulletRainx does for markers; the earlier ones are
        // not tracked here.
        bulletRainx = shell;
        if (!prefabTargetBulletRain) continue;
        GameObject* marker = engine().instantiate(prefabTargetBulletRain);
        // Same x and z as the shell, which falls straight down: a shell at x 3, z -7 gets its
        // marker at x 3, z -7, at the fixed marker height.
        marker->transform().setPosition({static_cast<float>(x), kRainMarkerHeight, static_cast<float>(z)});
        targetBulletRainx = marker;
    }
}

} // namespace ta
