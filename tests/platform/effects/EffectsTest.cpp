// Particle systems, animations, animators, lines and the render lists, stepped frame by frame.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/effects/Animation.h"
#include "platform/effects/Animator.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/TextMesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

namespace ta {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The clip keeps the plain pointer to samples and adds the time of every pose it is asked for, so
// the vector must outlive all use of the clip. Without a vector the clip has a length but no
// sampler.
AnimationClipPtr clip(const std::string& name, float length, AnimationClip::Wrap wrap = AnimationClip::Wrap::Once,
                      std::vector<float>* samples = nullptr) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->wrap = wrap;
    if (samples) c->sample = [samples](GameObject&, float t) { samples->push_back(t); };
    return c;
}

class EffectsTest : public ::testing::Test {
protected:
    // Emits for one second, a burst of 10 and then 20 a second, with each particle living 0.5 s.
    // The whole effect is thus over about 1.5 s after play(). It does not start by itself, so each
    // test picks the moment.
    ParticleSystem* explosion(const std::string& name = "Explosion") {
        ParticleSystem* ps = nullptr;
        engine.build([&] {  // settings in place before it wakes
            ps = engine.createObject(name)->addComponent<ParticleSystem>();
            ps->main().playOnAwake = false;
            ps->main().duration = 1.0f;
            ps->main().startLifetime = 0.5f;
            ps->emission().rateOverTime = 20;
            ps->emission().burstCount = 10;
        });
        return ps;
    }
    Engine engine;
};

TEST_F(EffectsTest, ParticleSystemPlaysForItsDurationThenDiesOut) {
    ParticleSystem* ps = explosion();
    EXPECT_FALSE(ps->isPlaying());
    ps->play();
    // The burst is made inside play() itself, before any frame has run.
    EXPECT_EQ(ps->particleCount(), 10);  // the burst
    engine.runFor(0.5);
    EXPECT_TRUE(ps->isEmitting());
    engine.runFor(0.5 + kFrame);  // one frame of slack for the summed frame times
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // the last particles still fly
    EXPECT_GT(ps->particleCount(), 0);
    // Particles made just before emission ended need their full lifetime of 0.5 s to go. Only then
    // does isPlaying() turn false.
    engine.runFor(0.5);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

// A headless run never draws: its particle systems make no particles, yet keep their cycle.
TEST(UnseenEffects, ParticleSystemsEmitNothingButStillEndTheirCycle) {
    EngineConfig config;
    config.unseen = true;
    Engine engine(config);
    ParticleSystem* ps = nullptr;
    engine.build([&] {
        ps = engine.createObject("Explosion")->addComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().duration = 1.0f;
        ps->emission().burstCount = 10;
    });
    ps->play();
    // Particles asked for directly are dropped as well, not just those of the burst and the rate.
    ps->emit(5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isEmitting());
    // With no particles left to wait for, emitting and playing end together once the duration of 1
    // s has passed.
    engine.runFor(1.0 + kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(EffectsTest, LoopingSystemKeepsEmittingUntilStopped) {
    ParticleSystem* ps = explosion();
    ps->main().looping = true;
    ps->play();
    // Three seconds is three times the duration, so a system that ignored looping would have
    // stopped emitting.
    engine.runFor(3.0);
    EXPECT_TRUE(ps->isEmitting());
    // A plain stop() ends emission only. The system counts as playing until its last particles
    // have lived out their 0.5 s.
    ps->stop();
    EXPECT_TRUE(ps->isPlaying());
    engine.runFor(0.5 + kFrame);
    EXPECT_FALSE(ps->isPlaying());
    ps->play();
    ps->stop(true, true);  // stop and clear: gone at once
    EXPECT_FALSE(ps->isPlaying());
}

EngineConfig seeded(std::uint64_t seed) {
    EngineConfig config;
    config.seed = seed;
    return config;
}

TEST_F(EffectsTest, ParticlesAreDeterministicAndLeaveTheEngineRandomAlone) {
    // Runs an engine of its own from a fixed seed and collects the particle positions, then the
    // next three numbers of the engine's random generator.
    auto run = [](std::vector<glm::vec3>& positions, std::vector<float>& draws) {
        Engine e(seeded(7));
        ParticleSystem* ps = e.createObject("Dust")->addComponent<ParticleSystem>();
        ps->main().looping = true;
        e.runFor(0.5);
        for (const Particle& p : ps->particles()) positions.push_back(p.position);
        for (int i = 0; i < 3; ++i) draws.push_back(e.random().value());
    };
    std::vector<glm::vec3> a, b;
    std::vector<float> drawsA, drawsB;
    run(a, drawsA);
    run(b, drawsB);
    // Guards the comparison below, which two empty lists would also pass.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    Engine plain(seeded(7));
    std::vector<float> drawsWithout;
    for (int i = 0; i < 3; ++i) drawsWithout.push_back(plain.random().value());
    // An engine with the same seed and no particle system draws the same three numbers. Particles
    // must therefore not draw from the engine's generator, or adding an effect would change the
    // random course of a game.
    EXPECT_EQ(drawsA, drawsWithout);
}

TEST_F(EffectsTest, PlayReachesChildSystemsAndDeactivationClears) {
    ParticleSystem* root = explosion("Root");
    ParticleSystem* sparks = nullptr;
    engine.build([&] {
        sparks = engine.createObject("Sparks", &root->transform())->addComponent<ParticleSystem>();
        sparks->main().playOnAwake = false;
    });
    root->play();
    EXPECT_TRUE(sparks->isPlaying());
    // With false, play and stop act on the root system alone, so the sparks started by the first
    // play() go on emitting.
    root->play(false);
    root->stop(false);
    EXPECT_TRUE(sparks->isEmitting());
    // Deactivating the root takes its child along. The sparks lose their particles at once, unlike
    // after a plain stop(), which lets them fly on.
    root->gameObject().setActive(false);
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(EffectsTest, AnimatorGivesTheLengthOfTheClipOnLayerZero) {
    GameObject* o = engine.createObject("Popup");
    Animator* animator = o->addComponent<Animator>();
    EXPECT_EQ(animator->currentClipLength(0), 0.0f);  // nothing to play yet
    // The first state added to a layer is its default, so Rise is current and Idle has to be asked
    // for by name.
    animator->addState(0, {"Rise", clip("Rise", 0.8f), "", 1.0f});
    animator->addState(0, {"Idle", clip("Idle", 2.0f, AnimationClip::Wrap::Loop), "", 1.0f});
    animator->addState(1, {"Blink", clip("Blink", 0.1f), "", 1.0f});
    EXPECT_EQ(animator->currentClipLength(0), 0.8f);  // the default state, before any frame
    EXPECT_EQ(animator->currentClipLength(1), 0.1f);
    // A layer that does not exist gives 0, just like one without states.
    EXPECT_EQ(animator->currentClipLength(5), 0.0f);
    EXPECT_TRUE(animator->play("Idle"));
    EXPECT_EQ(animator->currentClipLength(0), 2.0f);
    // A failed play() returns false and leaves the current state alone.
    EXPECT_FALSE(animator->play("Missing"));
    EXPECT_EQ(animator->currentState(0)->name, "Idle");
}

// A popup that removes itself after the clip its animator plays, asked as it becomes active.
class SelfDestroyAfterClip : public Component {
public:
    // The second argument is the delay before the object is destroyed. It is read while the object
    // is being enabled, so the animator must already know its default state; a length of 0 would
    // leave the popup no time on screen. The Animator must sit on the same object, as the result
    // is used without a check.
    void onEnable() override { engine().destroy(&gameObject(), getComponent<Animator>()->currentClipLength(0)); }
};

TEST_F(EffectsTest, PopupLivesForItsClipLength) {
    Ref<GameObject> popup;
    // The animator gets its state before the component that reads the length is added, and the
    // build holds back waking until both are in place.
    engine.build([&] {
        GameObject* o = engine.createObject("PopupText(Clone)");
        o->addComponent<Animator>()->addState(0, {"Show", clip("Show", 0.8f), "", 1.0f});
        o->addComponent<SelfDestroyAfterClip>();
        popup = o;
    });
    // Checks one frame before the 0.8 s are up and one frame after. The Ref turns false by itself
    // once its object is gone.
    engine.runFor(0.8 - kFrame);
    EXPECT_TRUE(popup);
    engine.runFor(2 * kFrame);
    EXPECT_FALSE(popup);
}

TEST_F(EffectsTest, AnimatorHoldsTheLastPoseOrMovesOn) {
    std::vector<float> samples;
    Animator* animator = engine.createObject("Star")->addComponent<Animator>();
    // Shine, the third value, names the state to move on to when the clip ends.
    animator->addState(0, {"Fly", clip("Fly", 0.5f, AnimationClip::Wrap::Once, &samples), "Shine", 1.0f});
    animator->addState(0, {"Shine", clip("Shine", 1.0f, AnimationClip::Wrap::Loop), "", 1.0f});
    // Half a frame extra makes sure the end is passed despite rounding. The time is held at the
    // clip's length for the last sample, so the end pose is never skipped or overshot.
    engine.runFor(0.5 + kFrame / 2);
    EXPECT_FLOAT_EQ(samples.back(), 0.5f);  // the end pose exactly
    EXPECT_EQ(animator->currentState(0)->name, "Shine");
    // Longer than one pass of the 1 s loop. The normalized time is not wrapped back to 0 and so
    // goes above 1.
    engine.runFor(1.25);
    EXPECT_GT(animator->normalizedTime(0), 1.0f);  // a loop counts on
}

TEST_F(EffectsTest, AnimationPlaysStopsAndRewinds) {
    std::vector<float> samples;
    Animation* anim = engine.createObject("Door")->addComponent<Animation>();
    anim->setPlayAutomatically(false);
    anim->addClip(clip("Open", 0.5f, AnimationClip::Wrap::Once, &samples));
    anim->addClip(clip("Wobble", 0.2f, AnimationClip::Wrap::Loop));
    EXPECT_FALSE(anim->play("Close"));
    // Without a name the first clip added is played, here Open.
    EXPECT_TRUE(anim->play());
    EXPECT_TRUE(anim->isPlaying("Open"));
    engine.runFor(0.25);
    // Rewinding sets the time to 0 but keeps the clip playing, so it needs its full 0.5 s again
    // from here.
    anim->rewind();
    EXPECT_EQ(anim->time(), 0.0f);
    EXPECT_TRUE(anim->isPlaying());
    engine.runFor(0.5 + kFrame / 2);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(samples.back(), 0.5f);
    anim->play("Wobble");
    // Five passes of the 0.2 s loop, which ends only when stopped.
    engine.runFor(1.0);
    EXPECT_TRUE(anim->isPlaying("Wobble"));
    anim->stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(EffectsTest, LinePointsInWorldOrLocalSpace) {
    GameObject* o = engine.createObject("Laser");
    o->transform().setPosition({10, 0, 0});
    LineRenderer* line = o->addComponent<LineRenderer>();
    // New points start at (0, 0, 0), so only the second one needs to be set. Valid indices are now
    // 0 and 1.
    line->setPositionCount(2);
    line->setPosition(1, {0, 0, 5});
    line->setPosition(2, {9, 9, 9});  // out of range: refused
    EXPECT_EQ(line->worldPositions(), (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 5}}));
    // The stored points stay the same and are now read as local to the object, which moves both by
    // its position of 10 along x.
    line->setUseWorldSpace(false);
    EXPECT_EQ(line->worldPositions(), (std::vector<glm::vec3>{{10, 0, 0}, {10, 0, 5}}));
}

TEST_F(EffectsTest, RenderListsHoldOnlyWhatIsEnabledAndAlive) {
    GameObject* tank = engine.createObject("Tank");
    MeshRenderer* hull = tank->addComponent<MeshRenderer>(MeshKind::Box, Material("Hull", {0, 1, 0, 1}));
    GameObject* label = engine.createObject("Label", &tank->transform());
    label->addComponent<TextMesh>()->setText("-20");
    RenderWorld& world = engine.service<RenderWorld>();
    // The render lists hold plain pointers, so a renderer has to leave them as soon as it is
    // disabled, deactivated or destroyed.
    EXPECT_EQ(world.meshRenderers(), std::vector<MeshRenderer*>{hull});
    EXPECT_EQ(world.textMeshes().size(), 1u);
    hull->setEnabled(false);
    EXPECT_TRUE(world.meshRenderers().empty());
    hull->setEnabled(true);
    // The label is a child of the tank, so its text leaves the list together with the hull.
    tank->setActive(false);
    EXPECT_TRUE(world.meshRenderers().empty());
    EXPECT_TRUE(world.textMeshes().empty());
    tank->setActive(true);
    EXPECT_EQ(world.meshRenderers().size(), 1u);
    engine.destroy(tank);
    // The lists are checked after a full frame, which gives destroy() time to take effect.
    engine.frame(kFrame);
    EXPECT_TRUE(world.meshRenderers().empty());
    EXPECT_TRUE(world.textMeshes().empty());
}

} // namespace
} // namespace ta
