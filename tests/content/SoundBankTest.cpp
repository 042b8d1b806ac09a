// The synthesised sounds: every sound a tank plays exists, and each is a real, bounded signal.
#include <gtest/gtest.h>

#include <cmath>

#include "content/GameContent.h"
#include "content/SoundBank.h"
#include "content/TankCatalog.h"
#include "platform/Engine.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"

namespace ta {
namespace {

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

TEST(SoundBank, ClipsAreAudibleBoundedAndTheSameEveryRun) {
    const std::vector<std::vector<float>> sounds{SoundBank::shot(0.3f, 140, 0.6f, 1), SoundBank::beam(0.6f, 900, 300),
                                                 SoundBank::explosion(1.6f, 99), SoundBank::click(), SoundBank::menuLoop()};
    for (const auto& s : sounds) {
        ASSERT_FALSE(s.empty());
        float peak = 0;
        for (float v : s) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
    }
    EXPECT_EQ(SoundBank::shot(0.3f, 140, 0.6f, 1), sounds[0]);
}

} // namespace
} // namespace ta
