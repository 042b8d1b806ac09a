// The synthesised sounds: every sound a tank plays exists, and each is a real, bounded signal.
#include <gtest/gtest.h>

#include <cmath>

#include "content/GameContent.h"
#include "content/SkillShotTemplates.h"
#include "content/SkillTemplates.h"
#include "content/SoundBank.h"
#include "content/TankCatalog.h"
#include "platform/Engine.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/window/AudioMixer.h"

namespace ta {
namespace {

// Compares the clip names that tank, effect and shot templates ask for with the names in the clip
// registry, then examines the generated samples themselves. The template tests each register the
// content in a fresh engine, instantiate the prefabs and look up the clip name of the audio
// sources they find. The last two tests call the generators directly and start registered clips in
// a mixer, so both the names and the signals behind them are covered.
TEST(SoundBank, EverySoundOfEveryTankIsRegistered) {
    Engine engine;
    GameContent::registerAll(engine);
    const AudioClipRegistry& clips = engine.service<AudioService>().clips();
    for (int type = 0; type < TankCatalog::kTypes; ++type) {
        GameObject* tank = engine.instantiate(TankCatalog::playerTank(type));
        Transform* audios = tank->transform().find("Audios");
        ASSERT_NE(audios, nullptr) << type;
        for (Transform* a : audios->children())
            for (AudioSource* s : a->gameObject().getComponents<AudioSource>())
                EXPECT_TRUE(clips.contains(s->clipName())) << "tank " << type << " plays \"" << s->clipName() << "\"";
    }
}

// Every skill effect's own sound, and the sound of its burst, is a registered clip.
TEST(SoundBank, EverySoundOfTheSkillEffectsIsRegistered) {
    Engine engine;
    GameContent::registerAll(engine);
    const AudioClipRegistry& clips = engine.service<AudioService>().clips();
    // The list is written out by hand, so a new effect is checked only once it is added here.
    for (const Prefab& p : {SkillTemplates::shield(), SkillTemplates::timedShield(), SkillTemplates::dustTrail(),
                            SkillTemplates::speedTrail(), SkillTemplates::quickReload(), SkillTemplates::zoomIn(),
                            SkillTemplates::zoomOut(), SkillTemplates::rainShell(), SkillTemplates::rainMarker()}) {
        GameObject* effect = engine.instantiate(p, glm::vec3(0, 100, 0), glm::quat(1, 0, 0, 0));
        std::vector<AudioSource*> sources;
        // Inactive children are included, so a source that waits switched off until its burst is
        // checked too.
        effect->getComponentsInChildren<AudioSource>(sources, true);
        for (AudioSource* s : sources) EXPECT_TRUE(clips.contains(s->clipName())) << p.name() << " plays \"" << s->clipName() << "\"";
    }
}

// The same for the skill shots: their loops, their bursts, and the cannon sound of each shot
// skill that every tank carries.
TEST(SoundBank, EverySoundOfTheSkillShotsIsRegistered) {
    Engine engine;
    GameContent::registerAll(engine);
    const AudioClipRegistry& clips = engine.service<AudioService>().clips();
    using S = SkillShotTemplates;
    // Also a list kept by hand: a new shot prefab has to be added to be covered.
    for (const Prefab& p : {S::brokenTerrainBullet(), S::parallelBullet(), S::bullet3x9(), S::highRangeBullet(),
                            S::bombChasing(), S::teleBullet(), S::effStartTele(), S::bounceBomb(), S::plane(),
                            S::planeBomb(), S::fireCracker(), S::bombSmall(), S::pushBullet(), S::bloodBullet(),
                            S::bloodPlus(), S::bloodMinus(), S::lightBullet(), S::fxSkLightBullet()}) {
        GameObject* shot = engine.instantiate(p, glm::vec3(0, 100, 0), glm::quat(1, 0, 0, 0));
        std::vector<AudioSource*> sources;
        shot->getComponentsInChildren<AudioSource>(sources, true);
        for (AudioSource* s : sources) EXPECT_TRUE(clips.contains(s->clipName())) << p.name() << " plays \"" << s->clipName() << "\"";
    }
    for (const std::string& name : SoundBank::skillShotSounds()) EXPECT_TRUE(clips.contains(name)) << name;
    // Pins the size of the list the loop above walks, so a name dropped from it does not go
    // unnoticed. Adding a launch sound means changing this number.
    EXPECT_EQ(SoundBank::skillShotSounds().size(), 13u) << "one for each shot skill's launch, and the beam's";
}

TEST(SoundBank, ClipsAreAudibleBoundedAndTheSameEveryRun) {
    // The shot has to stay first, because the last check of this test makes it again with the same
    // arguments and compares it with element 0.
    const std::vector<std::vector<float>> sounds{SoundBank::shot(0.3f, 140, 0.6f, 1), SoundBank::beam(0.6f, 900, 300),
                                                 SoundBank::explosion(1.6f, 99), SoundBank::click(), SoundBank::menuLoop(),
                                                 SoundBank::hum(1.0f, 220, 2), SoundBank::sweep(1.2f, 1400, 500, 6),
                                                 SoundBank::ticks(0.5f, 12, 5), SoundBank::motor(1.0f, 48, 7)};
    for (const auto& s : sounds) {
        ASSERT_FALSE(s.empty());
        float peak = 0;
        for (float v : s) {
            // Must come before the peak is updated: std::max keeps the old peak when the new value
            // is not a number, so such a sample would otherwise pass unseen.
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::abs(v));
        }
        // The lower bound rules out silence, the upper one keeps the signal within full scale.
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
    }
    // Compares sample by sample with no tolerance, so a generator may not carry random state from
    // one call to the next.
    EXPECT_EQ(SoundBank::shot(0.3f, 140, 0.6f, 1), sounds[0]);
}

// Registering is cheap: nothing is made until a clip is played aloud, and what is made then is
// the sound the bank describes, as long as the clip said it would be.
TEST(SoundBank, SoundsAreMadeOnlyWhenPlayedAloudAndMatchTheirLengths) {
    Engine engine;
    GameContent::registerAll(engine);
    AudioClipRegistry& clips = engine.service<AudioService>().clips();
    // Without this an empty registry would let both loops pass without checking a clip.
    ASSERT_FALSE(clips.names().empty());
    // Runs over all clips before the first one is started, since starting a clip makes its
    // samples.
    for (const std::string& name : clips.names()) EXPECT_FALSE(clips.find(name)->samplesMade()) << name;
    AudioMixer mixer(44100);
    VoiceId voice = 1;
    for (const std::string& name : clips.names()) {
        SCOPED_TRACE(name);
        AudioClipPtr clip = clips.find(name);
        mixer.start(voice++, clip, 1.0f, false);
        // Asked before samples() is called, so it is the start of the voice that is shown to have
        // made them.
        ASSERT_TRUE(clip->samplesMade());
        // The length is in seconds and must agree with the sample count: 13230 samples at 44100
        // per second are 0.3 s.
        EXPECT_FLOAT_EQ(clip->length, static_cast<float>(clip->samples().size()) / static_cast<float>(clip->sampleRate));
        // The start call took the number before the increment, so the voice just started is one
        // less: the first clip plays as 1 while the counter already stands at 2.
        EXPECT_TRUE(mixer.sounding(voice - 1));
    }
    // Repeats the arguments this clip is registered with, so retuning the sound there means
    // changing them here as well.
    EXPECT_EQ(clips.find("BulletNormal")->samples(), SoundBank::shot(0.30f, 140, 0.6f, 1));
    EXPECT_EQ(clips.find(SoundBank::kMenuMusic)->samples(), SoundBank::menuLoop());
}

} // namespace
} // namespace ta
