/*
 * Carries the player's tank from activation to death: onEnable loads the starting health from the
 * progress, TakeDamage lowers it, and die switches the tank off when it runs out. onEnable also
 * clears m_Dead, so the same tank can come back and die again. Both ways of changing the health, a
 * hit and setCurrentHealth, end in SetHealthUI, which keeps the bar in step with m_CurrentHealth.
 */
#include "player/TankHealth.h"

#include "combat/HealthDisplay.h"
#include "combat/InvisibleLook.h"
#include "combat/TankExplosion.h"
#include "combat/TankLayout.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "player/PlayerSkills.h"
#include "state/BattleModeRules.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {

void TankHealth::awake() {
    instance = this;
    explosion_ = TankExplosion::prepare(*this, m_ExplosionPrefab, m_ExplosionParticles, m_ExplosionAudio);
    listDamage = {{0, damagePlayer}, {1, damageCompetitor1}, {2, damageCompetitor2}, {3, damageCompetitor3}};
}

void TankHealth::onDestroy() {
    // The explosion is reused by every death and lives as long as the tank.
    if (explosion_) engine().destroy(explosion_.get());
    // Another tank may have registered itself in the meantime; its entry has to stay.
    if (instance.get() == this) instance.reset();
}

void TankHealth::onEnable() {
    ProgressFile::current().read(game);
    // The sign is tested before the cast, since a negative idTank would turn into a huge index.
    if (idTank >= 0 && idTank < static_cast<int>(game.tankInfor.size())) {
        m_StartingHealth = game.tankInfor[static_cast<size_t>(idTank)].blood;
    } else {
        Log::warn("health", "no tank record {} in the progress; keeping {} health", idTank, m_StartingHealth);
    }
    m_CurrentHealth = m_StartingHealth;
    if (m_Slider) m_Slider->setMaxValue(static_cast<float>(m_StartingHealth));
    m_Dead = false;
    SetHealthUI();
}

void TankHealth::update() { invisibleLook(); }

void TankHealth::TakeDamage(int amount) {
    if (amount < 0) return;  // a damage never heals; healing has its own path
    // The enlarge skill halves every hit, rounding down.
    if (GeneralScript::zoomTank) amount /= 2;
    // The number shown is the halved one: with the skill on, a hit of 25 shows 12, and a hit of 1
    // becomes 0 and shows nothing.
    if (amount >= 1 && BattleModeRules::current().playerFights)
        HealthDisplay::showDamageNumber(*this, prefabFloatingText, amount);
    // There is no floor at zero: 10 health less a hit of 30 leaves -20, so the death test below
    // asks for zero or less.
    m_CurrentHealth -= amount;
    if (BattleSeam* battle = BattleSeam::current()) battle->shakeCamera();  // also for a shielded 0
    SetHealthUI();
    // m_Dead keeps a further hit on a tank already at or below zero from running die again.
    if (m_CurrentHealth <= 0 && !m_Dead) die();
}

void TankHealth::takeHit(int amount, Transform*) { TakeDamage(amount); }

HitShields TankHealth::shields() const { return {GeneralScript::shield1, GeneralScript::shield2}; }

void TankHealth::useUpOneHitShield() {
    GeneralScript::shield1 = false;
    PlayerSkills* skills = PlayerSkills::Instance();
    GameObject* shield = skills ? skills->shield.get() : nullptr;
    // An object already waiting for its destruction is not destroyed a second time.
    if (shield && !shield->destroyPending()) engine().destroy(shield);
}

// Sets the value without a death test; that test belongs to TakeDamage.
void TankHealth::setCurrentHealth(int health) {
    m_CurrentHealth = health;
    SetHealthUI();
}

void TankHealth::SetHealthUI() {
    HealthDisplay::showBar(m_Slider.get(), m_FillImage.get(), m_CurrentHealth, m_StartingHealth, m_ZeroHealthColor,
                           m_FullHealthColor);
}

void TankHealth::die() {
    m_Dead = true;
    if (GameObject* boom = explosion_.get())
        TankExplosion::show(*boom, transform().position(), m_ExplosionParticles.get(), m_ExplosionAudio.get());
    // The battle controllers see the death as the tank going inactive.
    gameObject().setActive(false);
}

// The hull's mesh; the detached turret's is the cannon's.
void TankHealth::invisibleLook() {
    if (!invisibleTank) return;
    InvisibleLook::step(invisibleTank, timeInvisible, Time::deltaTime(), {TankLayout::mesh(TankLayout::hull(transform()))},
                        materialInvisible, materialTank, GeneralScript::chooseTanks);
}

} // namespace ta
