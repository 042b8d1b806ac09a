/*
 * Keeps the health of a computer-driven tank from its start to its explosion. start reads the
 * progress record and picks a starting health by battle kind, from the level formula in a campaign
 * and from the tank's record otherwise. Hits arrive through takeHit or TakeDamage, which settles
 * the amount for the battle kind, lowers the health, redraws the bar and books the player's credit
 * before it checks for death. OnDeath shows the blast prepared in awake and destroys the tank, and
 * m_Dead tells onDestroy whether that blast was used.
 */
#include "ai/CompetitorHealth.h"

#include <algorithm>

#include "ai/CompetitorShooting.h"
#include "combat/HealthDisplay.h"
#include "combat/InvisibleLook.h"
#include "combat/TankExplosion.h"
#include "combat/TankLayout.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "player/FloatingTextController.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/Tags.h"

namespace ta {

// Level 10, type 4 with the default table gives 10 * 5 + 140 = 190, and a boss 190 + 95 = 285. An
// odd sum loses its half: level 1, type 0 is 55, and its boss 55 + 27 = 82. A type outside the
// table takes the nearest end of it, so the lookup stays in bounds.
int CompetitorHealth::campaignHealth(int index, int type, bool boss, const std::array<int, 10>& base) {
    const int clampedType = std::clamp(type, 0, static_cast<int>(base.size()) - 1);
    const int health = index * kHealthPerLevel + base[static_cast<size_t>(clampedType)];
    // Integer halving: a boss gets half as much again, rounded down.
    return boss ? health + health / 2 : health;
}

bool CompetitorHealth::isPlayerShell(const Transform* shell) {
    return shell && shell->gameObject().compareTag(Tags::kShellPlayer);
}

// ---------------------------------------------------------------------------------------------
// Creation and start
// ---------------------------------------------------------------------------------------------
void CompetitorHealth::awake() {
    // Prepared ahead, so that OnDeath only has to place and show it. From here on this component
    // must see to its removal, either in OnDeath or in onDestroy.
    explosion_ = TankExplosion::prepare(*this, m_ExplosionPrefab, m_ExplosionParticles, m_ExplosionAudio);
}

void CompetitorHealth::start() {
    FloatingTextController::Initialize();
    // Must come before the starting health is chosen: deathmatchStartingHealth looks the tank up
    // in this record.
    ProgressFile::current().read(game);
    if (GeneralScript::isMode(BattleMode::Campaign)) {
        SwitchTankHealth(GeneralScript::numSelectedLevel);
    } else {
        // Every battle kind but the campaign comes here, the demo included.
        setStartingHealth(deathmatchStartingHealth());
    }
    // Copied only after the branches above have settled the starting health. For a campaign level
    // out of range that is the value the field already held.
    m_CurrentHealth = m_StartingHealth;
    m_Dead = false;
    SetHealthUI();
}

void CompetitorHealth::onDestroy() {
    // A tank removed without dying (a new round) takes its unused blast with it.
    if (!m_Dead && explosion_) engine().destroy(explosion_.get());
}

// Looks for the tank's health in three places: the record just read, then that record as filled up
// by ProgressFile::completed, then the present m_StartingHealth. Each lookup checks idTank against
// the list it is about to index, since the two lists may differ in length.
int CompetitorHealth::deathmatchStartingHealth() {
    if (idTank < 0 || idTank >= static_cast<int>(game.tankInfor.size())) {
        // No progress file (or a short one): the shipped record keeps the battle playable.
        gameInfor fallback = ProgressFile::completed(game);
        if (idTank < 0 || idTank >= static_cast<int>(fallback.tankInfor.size())) {
            Log::warn("ai", "no tank record {}; starting health {}", idTank, m_StartingHealth);
            return m_StartingHealth;
        }
        return fallback.tankInfor[static_cast<size_t>(idTank)].blood;
    }
    return game.tankInfor[static_cast<size_t>(idTank)].blood;
}

void CompetitorHealth::setStartingHealth(int health) {
    m_StartingHealth = health;
    // The bar's maximum has to follow the starting health, or a full tank would not show as a full
    // bar.
    if (m_Slider) m_Slider->setMaxValue(static_cast<float>(health));
}

void CompetitorHealth::SwitchTankHealth(int index) {
    if (index < 0 || index >= kCampaignLevels) return;
    // Here idTank serves as the row of bloodTanker, not as an index into the progress record.
    setStartingHealth(campaignHealth(index, idTank, isBoss, bloodTanker));
}

// ---------------------------------------------------------------------------------------------
// Damage
// ---------------------------------------------------------------------------------------------
bool CompetitorHealth::enlarged() const {
    CompetitorShooting* shooting = TankLayout::cannon<CompetitorShooting>(transform());
    return shooting && shooting->checkZoomCpt;
}

CompetitorShooting* CompetitorHealth::cannon() const {
    if (auto* shooting = TankLayout::cannon<CompetitorShooting>(transform())) return shooting;
    // A tank built without the usual layout still has its cannon somewhere below its root.
    return gameObject().getComponentInChildren<CompetitorShooting>(true);
}

void CompetitorHealth::takeHit(int amount, Transform* cause) { TakeDamage(static_cast<float>(amount), cause); }

// Read afresh from the cannon on each call, so nothing here has to be kept in step with the
// skills. A tank without a cannon has no shields.
HitShields CompetitorHealth::shields() const {
    const CompetitorShooting* shooting = cannon();
    if (!shooting) return {};
    return {static_cast<bool>(shooting->shield), static_cast<bool>(shooting->shield2)};
}

void CompetitorHealth::useUpOneHitShield() {
    CompetitorShooting* shooting = cannon();
    GameObject* shield = shooting ? shooting->shield.get() : nullptr;
    // A shield already marked for destruction can still be found, so a further hit before it goes
    // must not destroy it again.
    if (shield && !shield->destroyPending()) engine().destroy(shield);
}

void CompetitorHealth::setCurrentHealth(int health) {
    m_CurrentHealth = health;
    SetHealthUI();
}

// Works in a fixed order: the amount by battle kind, the halving for an enlarged tank, the number
// shown, the health, the credit, then death. The fraction is cut off, so 12.9 counts as 12. Health
// is not held at zero and may end below it.
void CompetitorHealth::TakeDamage(float amountIn, Transform* shell) {
    if (amountIn < 0) return;  // a damage never heals; healing has its own path
    int amount = static_cast<int>(amountIn);
    const bool deathmatch = GeneralScript::isMode(BattleMode::Deathmatch);
    const bool campaign = GeneralScript::isMode(BattleMode::Campaign);
    if (deathmatch) {
        // Kept in the field because the halving for an enlarged tank below works from healthCpt,
        // not from the local amount.
        healthCpt = amount;
    } else if (campaign) {
        // In a campaign only the player's shots hurt competitors.
        if (!isPlayerShell(shell)) amount = 0;
        healthCpt = amount;
    } else if (GeneralScript::isMode(BattleMode::Demo)) {
        // The demo ignores the damage passed in and takes the fixed healthCpt, which this branch
        // reads and does not set.
        amount = healthCpt;
    }
    // Integer halving: a hit of 25 costs an enlarged tank 12. It comes before the floating text,
    // so the number shown is the damage really taken.
    if (enlarged()) amount = healthCpt / 2;
    if (amount > 0 && (deathmatch || campaign)) ShowFloatingText(amount);
    m_CurrentHealth -= amount;
    SetHealthUI();

    // Credit: one point per competitor at most; a kill replaces the assist taken on the first hit.
    if (!checkAssits && isPlayerShell(shell)) {
        // Given on the player's first hit, whether or not it kills. checkAssits then stops later
        // hits from adding another.
        ++GeneralScript::pointAssits;
        checkAssits = true;
    }
    if (m_CurrentHealth <= 0 && !m_Dead) {
        if (isPlayerShell(shell)) {
            ++GeneralScript::pointKills;
            // Takes back the assist given earlier. When the first hit kills, both steps run in
            // this one call: assists go up by one and down again, and kills go up by one. If
            // something else finishes the tank, the assist stays.
            if (checkAssits) --GeneralScript::pointAssits;
        }
        OnDeath();
    }
}

void CompetitorHealth::SetHealthUI() {
    HealthDisplay::showBar(m_Slider.get(), m_FillImage.get(), m_CurrentHealth, m_StartingHealth, m_ZeroHealthColor,
                           m_FullHealthColor);
}

void CompetitorHealth::ShowFloatingText(int damage) { HealthDisplay::showDamageNumber(*this, prefabFloatingText, damage); }

void CompetitorHealth::OnDeath() {
    // Set before the tank is destroyed: onDestroy reads it, and would otherwise remove the
    // explosion while it is still playing. It also keeps a further hit from counting a second
    // death.
    m_Dead = true;
    if (GameObject* boom = explosion_.get()) {
        TankExplosion::show(*boom, transform().position(), m_ExplosionParticles.get(), m_ExplosionAudio.get());
        // The tank goes at once; its explosion when its particles are done.
        engine().destroy(boom, m_ExplosionParticles ? m_ExplosionParticles->main().duration : 0.0);
    }
    engine().destroy(&gameObject());
}

// ---------------------------------------------------------------------------------------------
// Invisibility
// ---------------------------------------------------------------------------------------------
void CompetitorHealth::update() { invisibleLook(); }

// The hull's and the turret's meshes.
void CompetitorHealth::invisibleLook() {
    // Called every frame; a visible tank leaves here, before its meshes are looked up.
    if (!invisibleTank) return;
    InvisibleLook::step(invisibleTank, timeInvisible, Time::deltaTime(),
                        {TankLayout::mesh(TankLayout::hull(transform())), TankLayout::mesh(TankLayout::turret(transform()))},
                        materialInvisible, materialTank, idTank);
}

} // namespace ta
