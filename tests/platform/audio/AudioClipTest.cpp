// Clips whose samples are made on first use: made once, only when asked, from any thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/Engine.h"
#include "platform/audio/AudioClipRegistry.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"

namespace ta {
namespace {

TEST(AudioClip, AGeneratedClipIsMadeOnceWhenFirstAskedAndNotBefore) {
    AudioClipRegistry clips;
    std::atomic<int> made{0};
    // The length comes from the count and the rate alone, 4410 / 22050 = 0.2 s, so it is known
    // before the maker has run.
    AudioClipPtr clip = clips.addGenerated("Hum", 4410, 22050, [&] {
        ++made;
        return std::vector<float>(4410, 0.25f);
    });
    EXPECT_FLOAT_EQ(clip->length, 0.2f);
    EXPECT_FALSE(clip->samplesMade());
    EXPECT_EQ(made, 0);
    // Many threads at once (the sound card's callback among them) still make it once.
    std::vector<std::thread> threads;
    // Each thread must get the full 4410 samples. One that arrives while another is still making
    // them has to wait, not see an empty or half-filled vector.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&] { EXPECT_EQ(clip->samples().size(), 4410u); });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(clip->samplesMade());
    EXPECT_EQ(clip->samples().front(), 0.25f);
}

TEST(AudioClip, AGeneratedClipWithBadValuesIsSilent) {
    AudioClipRegistry clips;
    auto tone = [] { return std::vector<float>(10, 0.5f); };
    // A zero rate, a negative rate and a negative count each give length 0 and no samples,
    // although the maker itself would return ten.
    for (const auto& [count, rate] : {std::pair{10, 0}, std::pair{10, -5}, std::pair{-1, 22050}}) {
        SCOPED_TRACE(::testing::Message() << count << " samples at " << rate);
        AudioClipPtr clip = clips.addGenerated("Bad", count, rate, tone);
        EXPECT_EQ(clip->length, 0.0f);
        EXPECT_TRUE(clip->samples().empty());
    }
    // Count and rate are fine here; a null maker alone is enough to give an empty clip.
    EXPECT_TRUE(clips.addGenerated("NoMaker", 10, 22050, nullptr)->samples().empty());
}

TEST(AudioClip, PlayingHeadlessNeverMakesTheSamples) {
    Engine engine;
    AudioService& audio = engine.service<AudioService>();
    int made = 0;
    audio.clips().addGenerated("Shot", 2205, 22050, [&] {
        ++made;
        return std::vector<float>(2205, 0.1f);
    });
    engine.createObject("gun")->addComponent<AudioSource>("Shot")->play();
    audio.playOneShot("Shot");
    // The clip lasts 2205 / 22050 = 0.1 s, so half a second covers its whole playing time without
    // the samples being needed.
    engine.runFor(0.5);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(audio.clips().find("Shot")->samplesMade());
}

} // namespace
} // namespace ta
