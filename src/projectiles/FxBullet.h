// The bullet effect family: one component per bullet type, on the bullet templates. Nine are
// explosive bullets on one pattern (ExplosiveBullet); FxBullet3 is the laser beam.
//
// Bullet type -> member: 0 FxBullet1, 1 FxBullet6, 2 FxBullet2, 3 FxBullet8, 4 FxBullet4,
// 5 FxBullet5, 6 FxBullet9, 7 FxBullet7, 8 FxBullet10, 9 FxBullet3.
#pragma once
#include "projectiles/ExplosiveBullet.h"
#include "projectiles/FxBullet3.h"

namespace ta {

class FxBullet1 : public ExplosiveBullet {
public:
    static constexpr BulletTraits kTraits{.bulletType = 0, .baseDamage = 10, .range = 0.3f};
    FxBullet1() : ExplosiveBullet(kTraits, 0.5f) {}
};

// Fired five at a time; each bullet deals its damage on its own.
class FxBullet2 : public ExplosiveBullet {
public:
    static constexpr BulletTraits kTraits{.bulletType = 2, .baseDamage = 5, .range = 0.26f};
    FxBullet2() : ExplosiveBullet(kTraits, 2.0f) {}
};

// A bouncing bomb: solid at first so that it bounces, a trigger from 1.3 s on (set again every
// 1.3 s), removed without a burst 2 s after start. Stones are not damaged by it.
class FxBullet4 : public ExplosiveBullet {
public:
    static constexpr BulletTraits kTraits{.bulletType = 4, .baseDamage = 20, .range = 0, .hitsStones = false,
                                          .defaultLayers = true, .burstSound = true};
    static constexpr float kTriggerEvery = 1.3f;
    float timeTrigger = 0;

    FxBullet4() : ExplosiveBullet(kTraits, 2.0f) {}
    void update() override;
    // True while its collider is a trigger: the next contact sets it off.
    bool armed() const;

protected:
    void setUp() override;

private:
    void setTrigger(bool trigger);
};

class FxBullet5 : public ExplosiveBullet {
public:
    static constexpr BulletTraits kTraits{.bulletType = 5, .baseDamage = 18, .range = 0.3f, .burstSound = true};
    FxBullet5() : ExplosiveBullet(kTraits, 2.0f) {}
};

class FxBullet6 : public ExplosiveBullet {
public:
    static constexpr BulletTraits kTraits{.bulletType = 1, .baseDamage = 18, .range = 0.3f, .burstSound = true};
    FxBullet6() : ExplosiveBullet(kTraits, 2.0f) {}
};

// The volley bullet. Its particles stay quiet until the burst. A "Player" body without
// TankHealth in its blast is skipped, as by every member.
class FxBullet7 : public ExplosiveBullet {
public:
    static constexpr BulletTraits kTraits{.bulletType = 7, .baseDamage = 23, .range = 0.3f, .burstSound = true};
    FxBullet7() : ExplosiveBullet(kTraits, 2.0f) {}

protected:
    void setUp() override;
};

class FxBullet8 : public ExplosiveBullet {
public:
    static constexpr BulletTraits kTraits{.bulletType = 3, .baseDamage = 15, .range = 0.3f};
    FxBullet8() : ExplosiveBullet(kTraits, 2.0f) {}
};

// The split shell; the cannon splits it 7 units out.
class FxBullet9 : public ExplosiveBullet {
public:
    static constexpr BulletTraits kTraits{.bulletType = 6, .baseDamage = 20, .range = 0.3f};
    FxBullet9() : ExplosiveBullet(kTraits, 2.0f) {}
};

// The homing shell, steered by the cannon: it has no range and lives until its first contact.
class FxBullet10 : public ExplosiveBullet {
public:
    static constexpr BulletTraits kTraits{.bulletType = 8, .baseDamage = 20, .range = 0, .burstSound = true};
    FxBullet10() : ExplosiveBullet(kTraits, 2.0f) {}

protected:
    void setUp() override {}
};

} // namespace ta
