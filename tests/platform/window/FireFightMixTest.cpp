// The sound of the heaviest fight the benchmarks play, the shell storm, through the real mixer:
// every shot plays its tank's cannon sound and every blast the shell burst. However many overlap,
// no more than 0.1 % of the samples reach full scale.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "../../../bench/ShellStormArena.h"
#include "MixingBackend.h"

#include "content/ExplosionLooks.h"
#include "content/GameContent.h"
#include "content/SoundBank.h"
#include "platform/Engine.h"
#include "platform/audio/AudioService.h"

namespace ta::testing {
namespace {

constexpr double kMostAtFullScale = 0.001;

struct Storm {
    int shells;
    double seconds;
};

TEST(FireFightMix, TheShellStormStaysOffFullScale) {
    // The benchmark's lightest and heaviest storms; the heavy one is short, its fire as dense.
    const Storm storms[] = {{60, 8.0}, {1000, 2.5}};
    for (const Storm& s : storms) {
        SCOPED_TRACE(std::to_string(s.shells) + " shells in flight");
        Engine engine;
        GameContent::registerAll(engine);
        AudioService& audio = engine.service<AudioService>();
        auto owned = std::make_unique<MixingBackend>();
        MixingBackend& mix = *owned;
        audio.setBackend(std::move(owned));
        storm::StormCount count;
        count.onShot = [&audio](int tank) { audio.playOneShot(SoundBank::cannonSounds().at(static_cast<size_t>(tank))); };
        count.onBlast = [&audio] { audio.playOneShot(ExplosionLooks::kBulletSound); };
        storm::buildArena(engine, count, storm::fireIntervalFor(s.shells));
        const int frames = static_cast<int>(s.seconds / storm::kFrame);
        for (int f = 0; f < frames; ++f) engine.frame(storm::kFrame);

        const MixMeter& m = mix.meter();
        ASSERT_GT(count.shots, 100);
        ASSERT_GT(count.blasts, 50);
        EXPECT_GT(mix.mostVoices(), 20u) << "the sounds overlap";
        EXPECT_GT(m.sounding(), m.samples() / 2) << "the fight is heard";
        EXPECT_LE(m.fullScaleShare(), kMostAtFullScale)
            << m.atFullScale() << " of " << m.samples() << " samples at full scale";
        EXPECT_LE(m.peak(), AudioMixer::kCeiling + 1e-6f);
        std::cout << s.shells << " shells: " << count.shots << " shots, " << count.blasts << " blasts, up to "
                  << mix.mostVoices() << " voices; peak " << m.peak() << ", " << 100.0 * m.fullScaleShare()
                  << " % at full scale, " << 100.0 * m.ceilingShare() << " % at the limiter's ceiling\n";
    }
}

} // namespace
} // namespace ta::testing
