/*
 * Turns a finished tank body into the one the player drives, by adding components to it and
 * filling in their public fields. Physics and driving go on the root, followed by health, sounds,
 * the turret with its cannon, and the ground mark. The tank's type runs through the whole path: it
 * picks the collider, the muzzle count, the bullet and the slot of the fire point. Health and
 * cannon each receive a full list of materials by type plus the see-through one, so hull and
 * turret can change looks separately. Damage number and explosion are templates handed to the
 * health component.
 */
#include "content/PlayerTankTemplate.h"

#include <array>
#include <string>

#include "combat/TankLayout.h"
#include "content/BulletTemplates.h"
#include "content/SkillFirePoints.h"
#include "content/SkillShotTemplates.h"
#include "content/SoundBank.h"
#include "content/TankCatalog.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/TextMesh.h"
#include "platform/physics/PhysicsWorld.h"  // completes the Bullet types a collider holds
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "player/FloatingTextScript.h"
#include "player/TankHealth.h"
#include "player/TankMovement.h"
#include "player/TankShooting.h"
#include "player/TankTurrentMovement.h"
#include "state/DefaultProgress.h"

namespace ta {

namespace {

// Every cannon sound of the ten bullet types; each tank carries them all.
constexpr std::array<const char*, 10> kCannonSounds{"BulletNormal", "BulletCrane",    "Bulletx5",  "BulletPhao",
                                                    "BulletBomb",   "BulletLienThanh", "Bullet1x3", "Bullet3Timesx3",
                                                    "BulletDuoi",   "BulletLaser"};
constexpr const char* kExplosionSound = "TankExplosion";

// A body with gravity off is slowed by its drag alone when nothing pushes it, so mass and drag
// together decide how heavy the driving feels.
constexpr float kTankMass = 10.0f;
constexpr float kTankDrag = 4.0f;
// An alpha of 0.25 leaves a faint bluish tank instead of none; hull and turret both use this
// colour.
constexpr glm::vec4 kInvisibleColor{0.75f, 0.85f, 1.0f, 0.25f};
// World units per font pixel: a number about 1.1 tall, readable from the far arena camera.
constexpr float kDamageNumberCharacterSize = 0.275f;
constexpr glm::vec4 kDamageNumberColor{1.0f, 0.9f, 0.25f, 1.0f};
// The player's own mark, arrow and ground hoop: cyan, a hue no competitor wears.
constexpr glm::vec4 kPlayerMarkColor{0.25f, 1.0f, 0.95f, 0.95f};

Material hullMaterial(int type) {
    const TankCatalog::Look& l = TankCatalog::look(type);
    return Material(l.name + "Hull", l.playerColor);
}

Material turretMaterial(int type) {
    const TankCatalog::Look& l = TankCatalog::look(type);
    return Material(l.name + "Turret", l.playerColor * glm::vec4(0.85f, 0.85f, 0.85f, 1));
}

Material invisibleMaterial() { return Material("Invisible", kInvisibleColor); }

// Entry t is the material of tank type t, so the list must stay in type order to be indexed by
// type. It takes a plain function pointer, which lets the hull and the turret share the loop.
std::vector<Material> allMaterials(Material (*of)(int)) {
    std::vector<Material> v;
    for (int t = 0; t < TankCatalog::kTypes; ++t) v.push_back(of(t));
    return v;
}

void addSounds(Engine& engine, Transform& audios) {
    // The name serves twice, as the child object's name and as its sound, so a rename in the table
    // changes both.
    for (const char* name : kCannonSounds) engine.createObject(name, &audios)->addComponent<AudioSource>(name);
    // The invisibility skill plays it on the tank, the skill shots theirs as the cannon fires them.
    engine.createObject(SoundBank::kInvisibleSound, &audios)->addComponent<AudioSource>(SoundBank::kInvisibleSound);
    for (const std::string& name : SoundBank::skillShotSounds())
        engine.createObject(name, &audios)->addComponent<AudioSource>(name);
}

void addBody(GameObject& root, int type) {
    Rigidbody* body = root.addComponent<Rigidbody>();
    body->setMass(kTankMass);
    body->setDrag(kTankDrag);
    body->setUseGravity(false);
    // The arenas are flat: the tank stays on the ground and only turns about the vertical.
    body->setConstraints(kFreezePositionY | kFreezeRotationX | kFreezeRotationZ);
    TankCatalog::addHullCollider(root, type);
}


// The material list here holds hull looks; the turret's list goes to the cannon in equipTurret. A
// new look for the tank has to be given in both places.
void addHealth(GameObject& root, int type) {
    TankHealth* health = root.addComponent<TankHealth>();
    health->idTank = type;
    health->game = DefaultProgress::record();
    health->prefabFloatingText = PlayerTankTemplate::damageNumber();
    health->materialInvisible = invisibleMaterial();
    health->materialTank = allMaterials(hullMaterial);
    health->m_ExplosionPrefab = PlayerTankTemplate::explosion();
    const TankCatalog::HealthBar bar = TankCatalog::buildHealthBar(root);
    health->m_Slider = bar.slider;
    health->m_FillImage = bar.fill;
}

void equipTurret(Engine& engine, GameObject& root, Transform& turret, int type) {
    // The marker the detached turret follows sits where the turret sat on the hull.
    GameObject* dot = engine.createObject("TurretDot", &root.transform());
    // Local position is copied, and the dot hangs directly under the root, so the two places agree
    // as long as the turret's parent shares the root's frame.
    dot->transform().setLocalPosition(turret.localPosition());
    TankTurrentMovement* turning = turret.gameObject().addComponent<TankTurrentMovement>();
    turning->dot = &dot->transform();

    Transform* firePoints = turret.find("FirePoints");
    // The muzzles go under the fire-point group before the cannon refers to that group. A turret
    // without the group still gets its cannon, with no fire point set.
    if (firePoints) TankCatalog::addMuzzles(*firePoints, type, PlayerTankTemplate::muzzleCount(type));
    TankShooting* cannon = turret.gameObject().addComponent<TankShooting>();
    cannon->idTank = type;
    cannon->pickBullet = type;
    cannon->itTank = &root.transform();
    cannon->materialInvisible = invisibleMaterial();
    cannon->materialTank = allMaterials(turretMaterial);
    cannon->bullet = BulletTemplates::all();
    SkillShotTemplates::equip(*cannon);
    cannon->skillShootTransform = SkillFirePoints::build(turret, type);
    // One slot per bullet type, but just the slot of this tank's own type is filled here. The type
    // must lie in 0 to kTypes - 1, since the index is not checked.
    cannon->fireTransform.resize(BulletTemplates::kTypes);
    if (firePoints) cannon->fireTransform[static_cast<size_t>(type)] = &firePoints->gameObject();
}

} // namespace

// Types that are not listed, such as 0 or 3, fall to the default of one muzzle. equipTurret passes
// the count to addMuzzles, so a new bullet type with several muzzles needs its own case here.
int PlayerTankTemplate::muzzleCount(int type) {
    switch (type) {
    case 2:
    case 7: return 5;
    case 4:
    case 5: return 3;
    case 6: return 4;
    default: return 1;
    }
}

Prefab PlayerTankTemplate::damageNumber() {
    return Prefab("DamageNumber", [](GameObject& root) {
        TextMesh* text = root.addComponent<TextMesh>();
        text->setColor(kDamageNumberColor);
        text->setFontSize(40);
        // The number is a child of the tank: its letters are sized in world units below the root.
        text->setCharacterSize(kDamageNumberCharacterSize / TankCatalog::kRootScale);
        root.addComponent<FloatingTextScript>();
    });
}

// The burst throws 40 particles at once and the rate adds about 24 more over the 1.2 seconds (20 x
// 1.2). The sound sits on the same object as the particles.
Prefab PlayerTankTemplate::explosion() {
    return Prefab("TankExplosion", [](GameObject& root) {
        ParticleSystem* p = root.addComponent<ParticleSystem>();
        p->main().duration = 1.2f;
        p->main().startLifetime = 0.9f;
        p->main().startSpeed = 7.0f;
        p->main().startSize = 0.6f;
        p->main().startColor = {1.0f, 0.55f, 0.15f, 1.0f};
        p->main().gravityModifier = 0.4f;
        p->emission().rateOverTime = 20;
        p->emission().burstCount = 40;
        p->shape().radius = 1.0f;
        root.addComponent<AudioSource>(kExplosionSound);
    });
}

// A body without an "Audios" child simply gets no sounds, and one without a turret gets no cannon;
// the remaining parts are still added.
void PlayerTankTemplate::equip(GameObject& root, int type) {
    Engine& engine = root.engine();
    addBody(root, type);
    root.addComponent<TankMovement>();
    addHealth(root, type);
    if (Transform* audios = root.transform().find("Audios")) addSounds(engine, *audios);
    Transform* turret = TankLayout::turret(root.transform());
    if (turret) equipTurret(engine, root, *turret, type);
    TankCatalog::addMarker(root, kPlayerMarkColor, true);
}

} // namespace ta
