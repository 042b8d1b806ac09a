// Mixing clips into the device's buffer, and the sound card backend's view of playing voices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/window/AudioMixer.h"
#include "platform/window/SdlAudioOutput.h"

namespace ta {
namespace {

AudioClipPtr clipOf(std::vector<float> samples, int rate = 4) {
    const float length = static_cast<float>(samples.size()) / static_cast<float>(rate);
    return std::make_shared<const AudioClip>("test", length, rate, std::move(samples));
}

std::vector<float> mixFrames(AudioMixer& mixer, int frames, int channels = 1) {
    std::vector<float> out(static_cast<size_t>(frames * channels), -7.0f);  // stale data must go
    mixer.mix(out.data(), frames, channels);
    return out;
}

TEST(AudioMixer, VoicesAddUpWithTheirVolumesBelowTheCeiling) {
    AudioMixer mixer(4);
    mixer.start(1, clipOf({0.3f, 0.3f, 0.3f, 0.3f}), 1.0f, false);
    mixer.start(2, clipOf({0.2f, 0.2f, 0.2f, 0.2f}), 2.0f, false);
    mixer.start(3, clipOf({0.9f, 0.9f, -0.9f, -0.9f}), 0.0f, false);  // silent but present
    const auto out = mixFrames(mixer, 2, 2);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.7f);  // 0.3 + 2 x 0.2, untouched by the limiter
    EXPECT_FLOAT_EQ(mixer.limiterGain(), 1.0f);
    mixer.start(4, clipOf({0.8f, 0.8f}), 1.0f, false);
    const auto loud = mixFrames(mixer, 1);
    EXPECT_FLOAT_EQ(loud[0], AudioMixer::kCeiling);  // 1.5 turned down to the ceiling
}

// However many loud sounds overlap, nothing reaches full scale; once they end, the mix comes
// back to its own level within a second.
TEST(AudioMixer, TheLimiterKeepsAFireFightOffFullScaleAndRecovers) {
    constexpr int kRate = 48000;
    AudioMixer mixer(kRate);
    std::vector<float> burst(kRate / 2);
    for (size_t i = 0; i < burst.size(); ++i) burst[i] = (i / 40) % 2 ? 1.0f : -1.0f;  // a full-scale square
    for (VoiceId v = 1; v <= 40; ++v) mixer.start(v, clipOf(burst, kRate), 1.0f, false);
    mixer.start(100, clipOf(std::vector<float>(kRate * 3, 0.2f), kRate), 1.0f, false);
    const auto fight = mixFrames(mixer, kRate / 2, 2);
    int atFullScale = 0;
    for (float s : fight) {
        EXPECT_LE(std::abs(s), AudioMixer::kCeiling);
        atFullScale += std::abs(s) >= 0.999f;
    }
    EXPECT_EQ(atFullScale, 0);
    mixFrames(mixer, kRate);  // the burst is over; the quiet voice goes on
    const auto after = mixFrames(mixer, 10);
    for (float s : after) EXPECT_NEAR(s, 0.2f, 0.002f) << "back to its own level";
}

TEST(AudioMixer, OneShotsEndAndLoopsWrap) {
    AudioMixer mixer(4);
    mixer.start(1, clipOf({0.1f, 0.2f, 0.3f}), 1.0f, false);
    mixer.start(2, clipOf({0.01f, 0.02f}), 1.0f, true);
    const auto out = mixFrames(mixer, 5);
    const float expected[] = {0.11f, 0.22f, 0.31f, 0.02f, 0.01f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(out[static_cast<size_t>(i)], expected[i], 1e-6f) << i;
    EXPECT_FALSE(mixer.sounding(1));
    EXPECT_TRUE(mixer.sounding(2));
    mixer.stop(2);
    EXPECT_EQ(mixer.voiceCount(), 0u);
    for (float s : mixFrames(mixer, 3)) EXPECT_EQ(s, 0.0f);
}

TEST(AudioMixer, ResamplesToTheDeviceRate) {
    AudioMixer mixer(8);  // twice the clip's rate: one in-between sample per clip sample
    mixer.start(1, clipOf({0.0f, 0.8f, 0.0f}), 1.0f, false);
    const auto out = mixFrames(mixer, 7);
    const float expected[] = {0.0f, 0.4f, 0.8f, 0.4f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(out[static_cast<size_t>(i)], expected[i], 1e-6f) << i;
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(AudioMixer, IgnoresClipsWithoutSoundAndBadBuffers) {
    AudioMixer mixer(4);
    mixer.start(1, nullptr, 1.0f, false);
    mixer.start(2, clipOf({}), 1.0f, true);
    EXPECT_EQ(mixer.voiceCount(), 0u);
    mixer.setVolume(99, 1.0f);  // unknown voice
    mixer.mix(nullptr, 10, 2);
    std::vector<float> none;
    mixer.mix(none.data(), 0, 2);
}

class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // ctest sets it; a bare run gets it here
        std::string why;
        output_ = SdlAudioOutput::open(&why);
        if (!output_) GTEST_SKIP() << "no SDL audio device, not even the dummy one: " << why;
    }
    PlayRequest request(float seconds, bool loop) {
        const int rate = 100;
        PlayRequest r;
        r.clip = clipOf(std::vector<float>(static_cast<size_t>(seconds * rate), 0.1f), rate);
        r.loop = loop;
        return r;
    }
    std::unique_ptr<SdlAudioOutput> output_;
};

// Whether a sound still plays follows the game's clock, so it is the same with a real card,
// the dummy driver or a stalled device thread.
TEST_F(SdlAudioOutputTest, VoicesEndByTheGameClock) {
    const VoiceId shot = output_->play(request(0.5f, false));
    const VoiceId music = output_->play(request(0.2f, true));
    ASSERT_NE(shot, 0u);
    ASSERT_NE(music, shot);
    output_->advance(0.3);
    EXPECT_TRUE(output_->isPlaying(shot));
    output_->advance(0.25);
    EXPECT_FALSE(output_->isPlaying(shot));
    EXPECT_TRUE(output_->isPlaying(music));
    output_->setVolume(music, 0.5f);
    StopRequest stop;
    stop.voice = music;
    output_->stop(stop);
    EXPECT_FALSE(output_->isPlaying(music));
    output_->stop(StopRequest{});  // a silent source's stop
    EXPECT_EQ(output_->voicesPlaying(), 0u);
    EXPECT_GT(output_->sampleRate(), 0);
}

} // namespace
} // namespace ta
