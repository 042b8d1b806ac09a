#include "ai/CompetitorHealth.h"

#include <algorithm>

#include "ai/CompetitorShooting.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/TextMesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "player/FloatingTextController.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/Tags.h"

namespace ta {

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
    if (!m_ExplosionPrefab) return;
    // Outside the tank, so the blast outlives the tank it marks.
    GameObject* boom = engine().instantiate(m_ExplosionPrefab, transform().position(), glm::quat(1, 0, 0, 0));
    explosion_ = boom;
    m_ExplosionParticles = boom->getComponentInChildren<ParticleSystem>(true);
    m_ExplosionAudio = boom->getComponentInChildren<AudioSource>(true);
    boom->setActive(false);
}

void CompetitorHealth::start() {
    FloatingTextController::Initialize();
    ProgressFile::current().read(game);
    if (GeneralScript::isMode(BattleMode::Campaign)) {
        SwitchTankHealth(GeneralScript::numSelectedLevel);
    } else {
        setStartingHealth(deathmatchStartingHealth());
    }
    m_CurrentHealth = m_StartingHealth;
    m_Dead = false;
    SetHealthUI();
}

void CompetitorHealth::onDestroy() {
    // A tank removed without dying (a new round) takes its unused blast with it.
    if (!m_Dead && explosion_) engine().destroy(explosion_.get());
}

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
    if (m_Slider) m_Slider->setMaxValue(static_cast<float>(health));
}

void CompetitorHealth::SwitchTankHealth(int index) {
    if (index < 0 || index >= kCampaignLevels) return;
    setStartingHealth(campaignHealth(index, idTank, isBoss, bloodTanker));
}

// ---------------------------------------------------------------------------------------------
// Damage
// ---------------------------------------------------------------------------------------------
bool CompetitorHealth::enlarged() const {
    Transform* hull = transform().child(0);
    Transform* turret = hull ? hull->child(1) : nullptr;
    CompetitorShooting* cannon = turret ? turret->gameObject().getComponent<CompetitorShooting>() : nullptr;
    return cannon && cannon->checkZoomCpt;
}

void CompetitorHealth::TakeDamage(float amountIn, Transform* shell) {
    int amount = static_cast<int>(amountIn);
    const bool deathmatch = GeneralScript::isMode(BattleMode::Deathmatch);
    const bool campaign = GeneralScript::isMode(BattleMode::Campaign);
    if (deathmatch) {
        healthCpt = amount;
    } else if (campaign) {
        // In a campaign only the player's shots hurt competitors.
        if (!isPlayerShell(shell)) amount = 0;
        healthCpt = amount;
    } else if (GeneralScript::isMode(BattleMode::Demo)) {
        amount = healthCpt;
    }
    if (enlarged()) amount = healthCpt / 2;
    if (amount > 0 && (deathmatch || campaign)) ShowFloatingText(amount);
    m_CurrentHealth -= amount;
    SetHealthUI();

    // Credit: one point per competitor at most; a kill replaces the assist taken on the first hit.
    if (!checkAssits && isPlayerShell(shell)) {
        ++GeneralScript::pointAssits;
        checkAssits = true;
    }
    if (m_CurrentHealth <= 0 && !m_Dead) {
        if (isPlayerShell(shell)) {
            ++GeneralScript::pointKills;
            if (checkAssits) --GeneralScript::pointAssits;
        }
        OnDeath();
    }
}

void CompetitorHealth::SetHealthUI() {
    if (m_Slider) m_Slider->setValue(static_cast<float>(m_CurrentHealth));
    if (!m_FillImage) return;
    // Whole-number ratio: full colour only at full health, the zero colour after any loss.
    const int ratio = m_StartingHealth > 0 ? std::clamp(m_CurrentHealth / m_StartingHealth, 0, 1) : 0;
    m_FillImage->setColor(glm::mix(m_ZeroHealthColor, m_FullHealthColor, static_cast<float>(ratio)));
}

void CompetitorHealth::ShowFloatingText(int damage) {
    if (!prefabFloatingText) return;
    GameObject* text = engine().instantiate(prefabFloatingText, transform().position(), glm::quat(1, 0, 0, 0), &transform());
    if (TextMesh* mesh = text->getComponentInChildren<TextMesh>(true)) mesh->setText("-" + std::to_string(damage));
}

void CompetitorHealth::OnDeath() {
    m_Dead = true;
    if (GameObject* boom = explosion_.get()) {
        boom->transform().setPosition(transform().position());
        boom->setActive(true);
        if (m_ExplosionParticles) m_ExplosionParticles->play();
        engine().destroy(boom, m_ExplosionParticles ? m_ExplosionParticles->main().duration : 0.0);
        if (m_ExplosionAudio) {
            if (GeneralScript::isMode(BattleMode::Demo)) m_ExplosionAudio->stop();
            else if (GeneralScript::onOffSound) m_ExplosionAudio->play();
        }
    }
    engine().destroy(&gameObject());
}

// ---------------------------------------------------------------------------------------------
// Invisibility
// ---------------------------------------------------------------------------------------------
void CompetitorHealth::update() { updateInvisibility(Time::deltaTime()); }

void CompetitorHealth::updateInvisibility(float dt) {
    if (!invisibleTank) return;
    timeInvisible += dt;
    showLook(materialInvisible);
    if (timeInvisible < kInvisibleSeconds) return;
    timeInvisible = 0;
    invisibleTank = false;
    if (idTank >= 0 && idTank < static_cast<int>(materialTank.size())) showLook(materialTank[static_cast<size_t>(idTank)]);
}

void CompetitorHealth::showLook(const Material& material) {
    Transform* hull = transform().child(0);
    if (!hull) return;
    Transform* turret = hull->child(1);
    for (Transform* mesh : {hull->child(0), turret ? turret->child(0) : nullptr})
        if (mesh)
            if (auto* r = mesh->gameObject().getComponent<MeshRenderer>()) r->setMaterial(material);
}

} // namespace ta
