// Sources over the headless backend: what was played and stopped, and when a sound ends.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"

namespace ta {
namespace {

using Kind = HeadlessAudioBackend::Kind;

class AudioSourceTest : public ::testing::Test {
protected:
    // The clips are registered by name and length alone. The tests below count on these lengths
    // when they choose how long to run the engine.
    AudioSourceTest() {
        audio.clips().add("Explosion", 0.5f);
        audio.clips().add("EngineIdle", 2.0f);
    }
    AudioSource* source(const std::string& object, const std::string& clip, bool loop = false) {
        return engine.createObject(object)->addComponent<AudioSource>(clip, loop);
    }
    // Dereferenced without a check, so the fixture relies on a default Engine using the headless
    // backend.
    const HeadlessAudioBackend& log() const { return *audio.headless(); }

    Engine engine;
    // Must stay below engine: members are initialised in the order they are declared, and this one
    // asks the engine for its service.
    AudioService& audio = engine.service<AudioService>();
};

TEST_F(AudioSourceTest, SoundThatDoesNotLoopEndsAfterItsLength) {
    AudioSource* s = source("ExplosionFx", "Explosion");
    s->play();
    EXPECT_TRUE(s->isPlaying());
    // Stops one frame short of the 0.5 s clip, then runs two frames to end one frame past it.
    // Checking on either side avoids depending on how the summed frame times round at the exact
    // end.
    engine.runFor(0.5 - 1.0 / 60);
    EXPECT_TRUE(s->isPlaying());
    engine.runFor(2.0 / 60);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(log().playCount("Explosion"), 1);
    // The log names the game object that holds the source, not the clip.
    EXPECT_EQ(log().log().front().sourceName, "ExplosionFx");
}

TEST_F(AudioSourceTest, LoopingSoundPlaysUntilStopped) {
    AudioSource* s = source("Tank", "EngineIdle", true);
    s->play();
    // Five seconds is two and a half passes of the 2 s clip, so a sound that ended after its
    // length would be caught.
    engine.runFor(5.0);
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(log().stopCount("EngineIdle"), 1);
    EXPECT_TRUE(log().log().front().loop);
}

TEST_F(AudioSourceTest, StopIsRecordedEvenWhenSilent) {
    // The sound rules stop a named sound in the menu battle whether or not it was playing.
    AudioSource* s = source("SInvisible", "Explosion");
    s->stop();
    EXPECT_EQ(log().stopCount("Explosion"), 1);
    EXPECT_EQ(log().playCount("Explosion"), 0);
}

TEST_F(AudioSourceTest, DisablingCutsTheSoundWithoutCountingAsAStop) {
    AudioSource* s = source("Tank", "EngineIdle", true);
    s->play();
    // Deactivating the object ends the voice as a Cut, a kind of its own in the log. Stop counts
    // therefore hold only explicit calls to stop().
    s->gameObject().setActive(false);
    EXPECT_EQ(log().playingCount(), 0);
    EXPECT_EQ(log().stopCount("EngineIdle"), 0);
    EXPECT_EQ(log().count(Kind::Cut, "EngineIdle"), 1);
    s->play();  // inactive: refused
    EXPECT_EQ(log().playCount("EngineIdle"), 1);
}

TEST_F(AudioSourceTest, RestartingCutsThePreviousVoice) {
    AudioSource* s = source("Gun", "Explosion");
    s->play();
    // A source has one voice at a time: the second play cuts the first, which leaves two plays,
    // one cut and one voice playing.
    s->play();
    EXPECT_EQ(log().playingCount(), 1);
    EXPECT_EQ(log().playCount("Explosion"), 2);
    EXPECT_EQ(log().count(Kind::Cut, "Explosion"), 1);
}

TEST_F(AudioSourceTest, UnknownClipStaysSilentAndPlayOnAwakePlaysWhenActivated) {
    AudioSource* missing = source("Mystery", "NoSuchSound");
    // A name that is not registered starts no voice and leaves no entry in the log at all.
    missing->play();
    EXPECT_FALSE(missing->isPlaying());
    EXPECT_TRUE(log().log().empty());

    Ref<AudioSource> awake;
    // The object is made inactive and playOnAwake is set during the build, so nothing has played
    // when the build ends. Activating the object is what starts the sound.
    engine.build([&] {
        GameObject* o = engine.createObject("Shield");
        o->setActive(false);
        AudioSource* s = o->addComponent<AudioSource>("Explosion");
        s->setPlayOnAwake(true);
        awake = s;
    });
    EXPECT_EQ(log().playCount("Explosion"), 0);
    awake->gameObject().setActive(true);
    EXPECT_TRUE(awake->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIncludesTheMasterVolume) {
    audio.setMasterVolume(0.5f);
    AudioSource* s = source("Tank", "EngineIdle", true);
    s->setVolume(0.8f);
    s->play();
    // Zero is the id returned when no voice was started.
    EXPECT_EQ(audio.playOneShot("NoSuchSound"), 0u);
    const VoiceId shot = audio.playOneShot("Explosion", 2.0f);
    EXPECT_FLOAT_EQ(log().volumeOf(shot), 0.5f);  // clamped to 1, then halved
    // Changing the volume of a playing source neither ends nor restarts its voice, so the loop and
    // the one-shot still make two.
    s->setVolume(0.2f);
    EXPECT_EQ(log().playingCount(), 2);
}

} // namespace
} // namespace ta
