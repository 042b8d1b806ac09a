#include "player/TankHealth.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/TextMesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {

glm::vec4 TankHealth::fillColor(int current, int starting, const glm::vec4& zero, const glm::vec4& full) {
    if (starting <= 0) return zero;
    const float t = static_cast<float>(std::clamp(current / starting, 0, 1));
    return glm::mix(zero, full, t);
}

void TankHealth::awake() {
    instance = this;
    if (m_ExplosionPrefab) {
        GameObject* boom = engine().instantiate(m_ExplosionPrefab, transform().position(), glm::quat(1, 0, 0, 0));
        explosion_ = boom;
        m_ExplosionParticles = boom->getComponentInChildren<ParticleSystem>();
        m_ExplosionAudio = boom->getComponentInChildren<AudioSource>();
        boom->setActive(false);
    }
    listDamage = {{0, damagePlayer}, {1, damageCompetitor1}, {2, damageCompetitor2}, {3, damageCompetitor3}};
}

void TankHealth::onDestroy() {
    // The explosion is reused by every death and lives as long as the tank.
    if (explosion_) engine().destroy(explosion_.get());
    if (instance.get() == this) instance.reset();
}

void TankHealth::onEnable() {
    ProgressFile::current().read(game);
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
    // The enlarge skill halves every hit, rounding down.
    if (GeneralScript::zoomTank) amount /= 2;
    if (amount >= 1 && (GeneralScript::isMode(BattleMode::Deathmatch) || GeneralScript::isMode(BattleMode::Campaign)))
        showDamageNumber(amount);
    m_CurrentHealth -= amount;
    if (BattleSeam* battle = BattleSeam::current()) battle->shakeCamera();  // also for a shielded 0
    SetHealthUI();
    if (m_CurrentHealth <= 0 && !m_Dead) die();
}

void TankHealth::SetHealthUI() {
    if (m_Slider) m_Slider->setValue(static_cast<float>(m_CurrentHealth));
    if (m_FillImage) m_FillImage->setColor(fillColor(m_CurrentHealth, m_StartingHealth, m_ZeroHealthColor, m_FullHealthColor));
}

void TankHealth::showDamageNumber(int amount) {
    if (!prefabFloatingText) return;
    GameObject* number =
        engine().instantiate(prefabFloatingText, transform().position(), glm::quat(1, 0, 0, 0), &transform());
    if (TextMesh* text = number->getComponentInChildren<TextMesh>()) text->setText("-" + std::to_string(amount));
}

void TankHealth::die() {
    m_Dead = true;
    if (GameObject* boom = explosion_.get()) {
        boom->transform().setPosition(transform().position());
        boom->setActive(true);
        if (m_ExplosionParticles) m_ExplosionParticles->play();
        if (AudioSource* sound = m_ExplosionAudio.get()) {
            if (GeneralScript::isMode(BattleMode::Demo)) sound->stop();
            else if (GeneralScript::onOffSound) sound->play();
        }
    }
    // The battle controllers see the death as the tank going inactive.
    gameObject().setActive(false);
}

void TankHealth::invisibleLook() {
    if (!invisibleTank) return;
    Transform* hull = transform().child(0);
    Transform* meshObject = hull ? hull->child(0) : nullptr;
    MeshRenderer* mesh = meshObject ? meshObject->gameObject().getComponent<MeshRenderer>() : nullptr;
    timeInvisible += Time::deltaTime();
    if (mesh) mesh->setMaterial(materialInvisible);
    if (timeInvisible < kInvisibleSeconds) return;
    timeInvisible = 0;
    invisibleTank = false;
    const int type = GeneralScript::chooseTanks;
    if (mesh && type >= 0 && type < static_cast<int>(materialTank.size()))
        mesh->setMaterial(materialTank[static_cast<size_t>(type)]);
}

} // namespace ta
