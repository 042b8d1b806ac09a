// Health of the player's tank: takes every hit, shows the bar and the damage numbers, dies once
// with its explosion, and gives the hull its invisible look. The bar, the numbers, the explosion
// and the look are the competitors' too (HealthDisplay, TankExplosion, InvisibleLook).
#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/HitTarget.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/render/Material.h"
#include "state/gameInfor.h"

namespace ta {

class AudioSource;
class GameObject;
class Image;
class ParticleSystem;
class Slider;
class Transform;

class TankHealth : public HitTarget {
public:
    static constexpr int kDefaultStartingHealth = 150;

    inline static Ref<TankHealth> instance;
    static TankHealth* Instance() { return instance.get(); }

    // --- scene data ---
    gameInfor game;
    int idTank = 0;
    Prefab prefabFloatingText;
    Material materialInvisible;
    std::vector<Material> materialTank;
    int m_StartingHealth = kDefaultStartingHealth;
    Ref<Slider> m_Slider;
    Ref<Image> m_FillImage;
    glm::vec4 m_FullHealthColor{0, 1, 0, 1};
    glm::vec4 m_ZeroHealthColor{1, 0, 0, 1};
    Prefab m_ExplosionPrefab;

    // --- state ---
    std::map<int, int> listDamage;
    float healthZoonTank = 0.0f;
    Ref<AudioSource> m_ExplosionAudio;
    Ref<ParticleSystem> m_ExplosionParticles;
    int m_CurrentHealth = 0;
    bool m_Dead = false;
    bool invisibleTank = false;
    int damagePlayer = 0, damageCompetitor1 = 0, damageCompetitor2 = 0, damageCompetitor3 = 0;
    float timeInvisible = 0.0f;

    // The only way damage reaches the player; a shielded hit arrives as 0.
    void TakeDamage(int amount);
    // Redraws the bar after any change of m_CurrentHealth.
    void SetHealthUI();

    // --- as a hit target: shields are the skill flags shield1 (one hit) and shield2 (timed) ---
    void takeHit(int amount, Transform* cause) override;
    HitShields shields() const override;
    void useUpOneHitShield() override;
    int currentHealth() const override { return m_CurrentHealth; }
    int startingHealth() const override { return m_StartingHealth; }
    bool dead() const override { return m_Dead; }

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

protected:
    void setCurrentHealth(int health) override;

private:
    void die();
    void invisibleLook();

    Ref<GameObject> explosion_;
};

} // namespace ta
