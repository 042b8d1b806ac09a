// Health of a computer-driven tank: its starting value per battle kind, every hit through
// TakeDamage with the player's kill and assist credit, the health bar, invisibility and death.
// The bar, the numbers, the explosion and the look are the player's tank's too (HealthDisplay,
// TankExplosion, InvisibleLook).
#pragma once
#include <array>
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
class CompetitorShooting;
class GameObject;
class Image;
class ParticleSystem;
class Slider;
class Transform;

class CompetitorHealth : public HitTarget {
public:
    static constexpr int kDefaultStartingHealth = 150;
    static constexpr int kCampaignLevels = 70;
    static constexpr int kHealthPerLevel = 5;

    // --- scene data and state, in declared order ---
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
    int healthCpt = 0;
    Ref<AudioSource> m_ExplosionAudio;
    Ref<ParticleSystem> m_ExplosionParticles;
    int m_CurrentHealth = 0;
    bool m_Dead = false;
    std::vector<int> arrTankHealth;
    bool checkAssits = false;
    bool isBoss = false;
    bool invisibleTank = false;
    float timeInvisible = 0;
    std::array<int, 10> bloodTanker{50, 50, 55, 60, 140, 150, 160, 210, 220, 230};

    // The only damage entry. `shell` is the object that did the damage (a shell, a hazard); a
    // shell tagged "ShellPlayer" earns the player credit. Null counts as an untagged cause.
    void TakeDamage(float amount, Transform* shell);
    // Campaign starting health for level `index` (0..69); any other index changes nothing.
    void SwitchTankHealth(int index);
    void SetHealthUI();
    void ShowFloatingText(int damage);
    void OnDeath();

    // The health a campaign tank of this type starts with on level `index` (no range check).
    static int campaignHealth(int index, int type, bool boss, const std::array<int, 10>& base);

    // --- as a hit target: shields are the `shield` (one hit) and `shield2` (timed) objects its
    // cannon holds while those skills run ---
    void takeHit(int amount, Transform* cause) override;
    HitShields shields() const override;
    void useUpOneHitShield() override;
    int currentHealth() const override { return m_CurrentHealth; }
    int startingHealth() const override { return m_StartingHealth; }
    bool dead() const override { return m_Dead; }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

protected:
    void setCurrentHealth(int health) override;

private:
    CompetitorShooting* cannon() const;
    int deathmatchStartingHealth();
    void setStartingHealth(int health);
    void invisibleLook();
    bool enlarged() const;
    static bool isPlayerShell(const Transform* shell);

    Ref<GameObject> explosion_;
};

} // namespace ta
