// The sound rule both tanks, their cannons and the bursts follow: stopped in the demo battle,
// elsewhere played only while the sound is on.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "state/GeneralScript.h"
#include "state/SoundRule.h"

namespace ta {
namespace {

// Sends play requests through SoundRule and reads what came of them from the headless audio log.
// The fixture builds the shape the lookup by name works on: a tank, an "Audios" child, and under
// it an object with one "BulletNormal" source. Battle mode and sound switch are static state in
// GeneralScript, so they are restored both before and after a test to keep one test's settings out
// of the next.
struct SoundRuleTest : ::testing::Test {
    Engine engine;
    GameObject* tank = nullptr;

    void SetUp() override {
        GeneralScript::restoreInitialValues();
        engine.service<AudioService>().clips().add("BulletNormal", 0.2f);
        tank = engine.createObject("Tank");
        GameObject* audios = engine.createObject("Audios", &tank->transform());
        engine.createObject("BulletNormal", &audios->transform())->addComponent<AudioSource>("BulletNormal");
    }
    void TearDown() override { GeneralScript::restoreInitialValues(); }
    HeadlessAudioBackend& log() { return *engine.service<AudioService>().headless(); }
};

TEST_F(SoundRuleTest, StoppedInTheDemoBattleElsePlayedWhileTheSoundIsOn) {
    struct Case {
        BattleMode mode;
        bool soundOn;
        int plays, stops;
    };
    // Demo expects one stop even with the sound off, while the other modes with the sound off
    // expect neither a play nor a stop.
    for (const Case& c : {Case{BattleMode::Demo, true, 0, 1}, Case{BattleMode::Demo, false, 0, 1},
                          Case{BattleMode::Deathmatch, true, 1, 0}, Case{BattleMode::Deathmatch, false, 0, 0},
                          Case{BattleMode::Campaign, true, 1, 0}, Case{BattleMode::Campaign, false, 0, 0}}) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + (c.soundOn ? " on" : " off"));
        GeneralScript::setMode(c.mode);
        GeneralScript::onOffSound = c.soundOn;
        // One source serves all six cases, so without this the two Demo stops would still be
        // counted in the Deathmatch case, which expects 0.
        log().clearLog();
        // True even when nothing plays: the result tells that the sound was found, not that it was
        // heard.
        EXPECT_TRUE(SoundRule::playTankSound(&tank->transform(), "BulletNormal"));
        EXPECT_EQ(log().playCount("BulletNormal"), c.plays);
        EXPECT_EQ(log().stopCount("BulletNormal"), c.stops);
    }
}

TEST_F(SoundRuleTest, AMissingSoundIsSaidAndNothingPlays) {
    GeneralScript::setMode(BattleMode::Deathmatch);
    EXPECT_FALSE(SoundRule::playTankSound(&tank->transform(), "BulletLaser"));
    EXPECT_FALSE(SoundRule::playTankSound(nullptr, "BulletNormal"));
    SoundRule::play(nullptr);
    EXPECT_EQ(log().playCount("BulletNormal"), 0);
}

} // namespace
} // namespace ta
