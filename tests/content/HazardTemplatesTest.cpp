// The hazard templates drawn and headless: headless they carry no meshes and no particles, and
// keep every part their rules read (collider, body, blast and its sound, beam and its hum).
#include "content/HazardTemplates.h"

#include <gtest/gtest.h>

#include "maps/HazardBlast.h"
#include "maps/HazardPiece.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"  // completes the Bullet types a collider holds
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace ta {
namespace {

// Each hazard template is instantiated twice, in a drawing engine and in an unseen one, and
// partsOf() reduces both objects to a RuleParts that must come out equal. countInTree() supplies
// the counts of meshes, particles, lines and sounds over the whole object tree. A new hazard
// template is covered only once it is added to the array in the test.
template <class T>
int countInTree(GameObject& root) {
    std::vector<T*> found;
    root.getComponentsInChildren<T>(found, true);
    return static_cast<int>(found.size());
}

// What a hazard's rules read of its object.
struct RuleParts {
    bool collider = false, trigger = false, body = false, piece = false, blastSound = false;
    int sounds = 0;
    // The defaulted comparison takes in each field, so a field added here is checked between the
    // two engines as soon as partsOf() fills it.
    bool operator==(const RuleParts&) const = default;
};

RuleParts partsOf(GameObject& o) {
    RuleParts p;
    // Collider, body, piece and blast are looked up on the root object, while sounds are counted
    // through its children too. Without a collider, trigger stays false.
    if (const Collider* c = o.getComponent<Collider>()) {
        p.collider = true;
        p.trigger = c->isTrigger();
    }
    p.body = o.getComponent<Rigidbody>() != nullptr;
    p.piece = o.getComponent<HazardPiece>() != nullptr;
    // A hazard without a blast and a blast without its sound both give false.
    if (const HazardBlast* blast = o.getComponent<HazardBlast>()) p.blastSound = blast->m_ExplosionAudio.get() != nullptr;
    p.sounds = countInTree<AudioSource>(o);
    return p;
}

TEST(HazardTemplatesTest, HeadlessTheyDrawNothingAndKeepWhatTheirRulesRead) {
    const Prefab templates[] = {HazardTemplates::laserBeam(), HazardTemplates::meteorite(), HazardTemplates::signaling(),
                                HazardTemplates::stone(),     HazardTemplates::smallFire(), HazardTemplates::bigFire(),
                                HazardTemplates::bombPlane(), HazardTemplates::bomb(),      HazardTemplates::fireBall(),
                                HazardTemplates::gunBullet(), HazardTemplates::snowBall()};
    for (const Prefab& t : templates) {
        SCOPED_TRACE(t.name());
        RuleParts parts[2];
        for (bool unseen : {false, true}) {
            EngineConfig cfg;
            cfg.unseen = unseen;
            Engine engine(cfg);
            GameObject* o = engine.instantiate(t, {0, 5, 0}, glm::quat(1, 0, 0, 0));
            // The bool serves as index: parts[0] is the drawn object, parts[1] the unseen one.
            parts[unseen] = partsOf(*o);
            if (unseen) {
                EXPECT_EQ(countInTree<MeshRenderer>(*o), 0);
                EXPECT_EQ(countInTree<ParticleSystem>(*o), 0);
            } else {
                // Lines count as well as meshes, so a hazard drawn by a LineRenderer alone passes.
                EXPECT_GT(countInTree<MeshRenderer>(*o) + countInTree<LineRenderer>(*o), 0) << "drawn, every hazard shows";
            }
        }
        EXPECT_TRUE(parts[1] == parts[0]);
    }
}

} // namespace
} // namespace ta
