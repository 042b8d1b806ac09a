/*
 * Carries a battle from the skill choice through its rounds to the way out. The per-frame skill
 * step calls the derived StartGamePlay once the slots are full or the time is up; GameLoop then
 * awaits the derived round steps until enough rounds have begun. The chosen skills, counters and
 * sound switch are statics of GeneralScript, so they outlive the controller and have to be reset
 * by hand. readOwnedSkills must run before the automatic choice, which draws from the list it
 * fills.
 */
#include "battle/BattleController.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "player/PlayerSkills.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {

// A slot holding -1 is empty; any other value counts as chosen, whether the player or the
// automatic draw put it there.
bool BattleController::slotsFilled() {
    return GeneralScript::chooseSkill1 != -1 && GeneralScript::chooseSkill2 != -1 && GeneralScript::chooseSkill3 != -1;
}

// ---------------------------------------------------------------------------------------------
// The battle seam
// ---------------------------------------------------------------------------------------------
GameObject* BattleController::fireButton() const { return btnShoot.get(); }

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------
void BattleController::bindBackRequest() {
    // The engine keeps this callback and may hold it longer than the controller lives, so it
    // captures a Ref tested on each call instead of a bare this.
    engine().onBackRequested = [self = Ref<BattleController>(this)] {
        if (self) self->ClickBackStartGame();
    };
}

// Meant for a battle's creation, not for a round: the result page pays for kills and assists
// summed over all rounds.
void BattleController::resetBattleCounters() {
    GeneralScript::pointKills = 0;
    GeneralScript::pointAssits = 0;
    GeneralScript::timesUseSkills = 0;
    GeneralScript::competitorSkillUses = 0;
    GeneralScript::killInARow = 0;
}

void BattleController::readOwnedSkills() {
    ProgressFile::current().read(game);
    // Emptied first, so that reading again does not list the same ids twice.
    listSkillAccept.clear();
    // An entry with isLock set goes into the list the automatic choice draws from; one with it
    // clear is left out.
    for (const skillInfor& s : game.skillInfor)
        if (s.isLock) listSkillAccept.push_back(s.id);
}

// ---------------------------------------------------------------------------------------------
// Skill choice and the spawn marker
// ---------------------------------------------------------------------------------------------
void BattleController::stepSpawnMarker(float dt) {
    if (!checkStopTarget) return;
    timeStopTarget += dt;
    if (timeStopTarget < kSpawnMarkerSeconds) return;
    // Back to zero so that the marker of a later spawn gets its full time.
    timeStopTarget = 0;
    // The marker is the point's first child and is found again through spawnPP, so that index must
    // not be redrawn while the marker shows. If the point is gone, the countdown still ends.
    if (Transform* p = spawnPoint(spawnPP))
        if (Transform* marker = p->child(0)) marker->gameObject().setActive(false);
    checkStopTarget = false;
}

// When the 5 s run out the battle starts and the automatic choice fills the slots in that frame.
void BattleController::stepSkillChoice(float dt) {
    // The phase lasts as long as the panel is active, so StartGamePlay has to hide it; otherwise
    // the next frame would count on and start the battle again.
    if (chooseSkills && chooseSkills->activeSelf()) {
        timeRunGame += dt;
        // Tested before the slots: when the last slot is filled in the very frame the time runs
        // out, the automatic choice still runs but finds nothing to fill.
        if (timeRunGame >= kSkillChoiceSeconds) {
            timeRunGame = 0;
            StartGamePlay();
            checkAutoChooseSk = true;
        } else if (slotsFilled()) {
            timeRunGame = 0;
            StartGamePlay();
            if (PlayerSkills* skills = PlayerSkills::Instance()) skills->Open();
        }
    }
    if (checkAutoChooseSk) {
        AutoChooseSkill();
        // One draw fills every slot it can; with fewer than three owned skills the rest stay
        // empty for good, and the slots open with those disabled.
        if (PlayerSkills* skills = PlayerSkills::Instance()) skills->Open();
        checkAutoChooseSk = false;
    }
}

// With owned ids 3, 5 and 8 and empty slots, a first draw of 5 leaves 3 or 8 for the second slot,
// and after 3 the third can only end on 8. With 5 alone, the first slot gets 5 and the other two
// stay at -1.
void BattleController::AutoChooseSkill() {
    const int n = static_cast<int>(listSkillAccept.size());
    if (n == 0) return;
    auto draw = [&] { return listSkillAccept[static_cast<size_t>(Random::range(0, n))]; };
    // A slot is drawn until it differs from the others only when the list holds such an id:
    // otherwise (too few owned skills, or a list of repeats) the draw would never end.
    auto holdsOtherThan = [&](int a, int b) {
        return std::any_of(listSkillAccept.begin(), listSkillAccept.end(), [&](int id) { return id != a && id != b; });
    };
    // References, so each draw lands directly in the shared slots; a slot the player filled is not
    // -1 and is kept.
    int& s1 = GeneralScript::chooseSkill1;
    int& s2 = GeneralScript::chooseSkill2;
    int& s3 = GeneralScript::chooseSkill3;
    if (s1 == -1) s1 = draw();
    if (s2 == -1) {
        // Passing s1 twice asks for an id that differs from the first slot alone.
        if (!holdsOtherThan(s1, s1)) return;
        do s2 = draw();
        while (s2 == s1);
    }
    if (s3 == -1) {
        if (!holdsOtherThan(s1, s2)) return;
        do s3 = draw();
        while (s3 == s1 || s3 == s2);
    }
}

// ---------------------------------------------------------------------------------------------
// The player's spawn
// ---------------------------------------------------------------------------------------------
void BattleController::showSpawnMarker() {
    if (Transform* p = spawnPoint(spawnPP))
        if (Transform* marker = p->child(0)) marker->gameObject().setActive(true);
    // Starts the countdown in stepSpawnMarker, which hides the marker again.
    checkStopTarget = true;
}

GameObject* BattleController::spawnPlayer(const Transform& at) {
    const int type = GeneralScript::chooseTanks;
    // The index comes from shared state, so it is checked against the templates before it is used.
    if (type < 0 || type >= static_cast<int>(m_TankPrefabPlayer.size()) || !tankPlayerNT) {
        Log::error("battle", "no player tank template {}", type);
        return nullptr;
    }
    return engine().instantiate(m_TankPrefabPlayer[static_cast<size_t>(type)], at.position(), at.rotation(),
                                &tankPlayerNT->transform());
}

// spawnPP must be drawn before the call. Only a missing spawn point gives false; when the tank's
// template is missing the result is still true and *player is null, so a caller that needs the
// tank checks the pointer as well.
bool BattleController::spawnPlayerAtMarker(bool arrivalEffect, GameObject** player) {
    Transform* at = spawnPoint(spawnPP);
    if (!at) {
        Log::error("battle", "arena kind {} has no spawn group of four points", GeneralScript::chooseMaps);
        return false;
    }
    showSpawnMarker();
    if (arrivalEffect) placeArrivalEffect(*at);
    GameObject* tank = spawnPlayer(*at);
    if (player) *player = tank;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Rounds
// ---------------------------------------------------------------------------------------------
Sequence BattleController::GameLoop() {
    co_await RoundStarting();
    co_await RoundPlaying();
    co_await RoundEnding();
    // Counts rounds begun, not rounds won: with m_NumRoundsToWin at 5, the loop goes on after
    // round 4 and shows the result after round 5, whoever won them.
    if (m_RoundNumber < m_NumRoundsToWin) {
        Log::debug("battle", "case 2 ");
        startSequence(GameLoop());
    } else {
        Log::debug("battle", "case 1 ");
        ShowResultGame();
    }
}

std::string BattleController::EndMessage() const { return youWinOrLose ? "YOU WIN" : "YOU LOSE"; }

// ---------------------------------------------------------------------------------------------
// Tanks on and off, leaving
// ---------------------------------------------------------------------------------------------
void BattleController::EnableTankControl() {
    // Activates every tank in both containers, even one switched off because it was beaten, so it
    // belongs at a round's start.
    for (const Ref<GameObject>* c : {&tankPlayerNT, &competitorNT})
        if (*c)
            for (Transform* t : (*c)->transform().children()) t->gameObject().setActive(true);
}

// An inactive tank is also how the deathmatch recognises a beaten one, so the round's result must
// be settled before this runs.
void BattleController::DisableTankControl() {
    for (const Ref<GameObject>* c : {&tankPlayerNT, &competitorNT})
        if (*c)
            for (Transform* t : (*c)->transform().children()) t->gameObject().setActive(false);
}

void BattleController::ClickBackStartGame() {
    // Set only when the result page muted a sound that was on, so a sound the player had switched
    // off stays off.
    if (checkSoundOnOff) {
        checkSoundOnOff = false;
        GeneralScript::onOffSound = true;
    }
    Log::debug("battle", "back start game scene ");
    engine().scenes().loadScene("StartScene");
    // From here on only shared statics are touched: the next battle must not inherit running skill
    // effects or filled slots, which would end its choice phase at once.
    GeneralScript::clearSkillEffects();
    GeneralScript::chooseSkill1 = -1;
    GeneralScript::chooseSkill2 = -1;
    GeneralScript::chooseSkill3 = -1;
}

} // namespace ta
