/*
 * Makes the game's sounds from sines, filtered noise and decay curves. The register functions put
 * a name, a length and a generator into the AudioClipRegistry; the generator calls one of the
 * synthesis functions when the samples are wanted. registerAll is the entry point and calls the
 * other two. The cannon and skill shot names come from the same tables that are registered, so the
 * lists and the clips cannot drift apart. Noise is seeded, so the same arguments give the same
 * samples.
 */
#include "content/SoundBank.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/AudioClipRegistry.h"

namespace ta {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// A small deterministic noise source: the same sounds on every run.
class Noise {
public:
    // The multiplication spreads neighbouring seeds such as 1, 2 and 3 far apart, so that shots
    // with consecutive seeds do not start from nearly equal states. Unsigned overflow wraps and is
    // intended.
    explicit Noise(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The shift drops the low bits, which repeat soonest in this kind of generator, and leaves
        // 24 bits that a float holds exactly. Dividing by 2^23 gives 0 up to just under 2, so the
        // result lies in [-1, 1); a shifted value of 8388608 gives 0.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    unsigned state_;
};

// Used both for the registered length and for the generator, which must agree on the number of
// samples.
constexpr float kExplosionSeconds = 1.6f;

// Rounds down: the click's 0.05 s is 1102.5 samples and becomes 1102. Registration and synthesis
// both count through here, so they agree.
int sampleCount(float seconds) { return static_cast<int>(seconds * SoundBank::kSampleRate); }
float timeOf(int i) { return static_cast<float>(i) / SoundBank::kSampleRate; }

// Adds a clip with its length unless the registry has it; its samples are made when first played.
void addMissing(AudioClipRegistry& clips, const std::string& name, float seconds, AudioClip::Generator generate) {
    // A name the registry already holds is left alone, so a clip put there earlier wins and
    // registering twice changes nothing.
    if (!clips.contains(name)) clips.addGenerated(name, sampleCount(seconds), SoundBank::kSampleRate, std::move(generate));
}

// Scales the loudest sample to `peak`: with a top of 1.6 and a peak of 0.8 everything is halved. A
// silent or empty buffer returns early, which avoids a division by zero.
void normalise(std::vector<float>& s, float peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::abs(v));
    if (top <= 0) return;
    for (float& v : s) v *= peak / top;
}

// A pitch of 0 marks a beam: registerAll then ignores the noise and uses a falling glide.
struct Cannon {
    const char* name;
    float seconds, pitchHz, noise;
};

// The sound names the bullet templates play, by bullet type, with a voice for each.
constexpr std::array<Cannon, 10> kCannons{{
    {"BulletNormal", 0.30f, 140, 0.6f},
    {"BulletCrane", 0.28f, 180, 0.5f},
    {"Bulletx5", 0.26f, 220, 0.7f},
    {"BulletPhao", 0.40f, 95, 0.8f},
    {"BulletBomb", 0.45f, 70, 0.9f},
    {"Bullet1x3", 0.26f, 200, 0.5f},
    {"BulletLienThanh", 0.32f, 160, 0.6f},
    {"Bullet3Timesx3", 0.22f, 240, 0.6f},
    {"BulletDuoi", 0.35f, 120, 0.4f},
    {"BulletLaser", 0.60f, 0, 0},
}};

} // namespace

// Built once on the first call, in table order, and kept for the whole run, so the reference stays
// valid. The position is the bullet type, so moving a row changes which type gets which sound.
const std::vector<std::string>& SoundBank::cannonSounds() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Cannon& c : kCannons) v.emplace_back(c.name);
        return v;
    }();
    return names;
}

std::vector<float> SoundBank::shot(float seconds, float pitchHz, float noise, unsigned seed) {
    Noise rng(seed);
    std::vector<float> s(static_cast<size_t>(sampleCount(seconds)));
    float phase = 0, low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(static_cast<int>(i));
        const float pitch = pitchHz * (0.45f + 0.55f * std::exp(-t * 18.0f));  // the thump drops
        // The phase is summed step by step because the pitch changes; sin(2 pi f t) with a moving
        // f would bend the tone wrongly. A 140 Hz shot starts at 140 and sinks towards 63 Hz.
        phase += kTwoPi * pitch / kSampleRate;
        // A simple low-pass filter: each sample moves a quarter of the way to the new noise value.
        low += 0.25f * (rng.next() - low);  // softened crack
        const float body = std::sin(phase) * std::exp(-t * 9.0f);
        // The crack fades much faster than the body: after 0.1 s about 6% of its envelope is left
        // against 41% of the body's.
        const float crack = low * noise * std::exp(-t * 28.0f);
        s[i] = body + crack;
    }
    normalise(s, 0.8f);
    return s;
}

std::vector<float> SoundBank::beam(float seconds, float fromHz, float toHz) {
    std::vector<float> s(static_cast<size_t>(sampleCount(seconds)));
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(static_cast<int>(i));
        const float f = fromHz + (toHz - fromHz) * (t / seconds);
        phase += kTwoPi * f / kSampleRate;
        // Rises from zero over the first 25 ms, so the beam starts without a click, then decays.
        const float envelope = std::min(1.0f, t * 40.0f) * std::exp(-t * 3.0f);
        s[i] = envelope * (0.7f * std::sin(phase) + 0.3f * std::sin(phase * 2.01f));
    }
    normalise(s, 0.6f);
    return s;
}

std::vector<float> SoundBank::explosion(float seconds, unsigned seed) {
    Noise rng(seed);
    std::vector<float> s(static_cast<size_t>(sampleCount(seconds)));
    float low = 0, lower = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(static_cast<int>(i));
        low += 0.12f * (rng.next() - low);
        // A second, slower filter on top of the first keeps only the deep rumble, which is
        // weighted three times as heavily. Filtering shrinks the noise, and normalise brings the
        // level back up.
        lower += 0.03f * (low - lower);
        s[i] = (0.5f * low + 1.5f * lower) * std::exp(-t * 3.5f);
    }
    normalise(s, 0.9f);
    return s;
}

std::vector<float> SoundBank::click() {
    std::vector<float> s(static_cast<size_t>(sampleCount(kClickSeconds)));
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(static_cast<int>(i));
        // The pitch is constant, so the phase can come straight from t. At the end the decay has
        // reached about 1%, so the cut is not heard.
        s[i] = std::sin(kTwoPi * 1800.0f * t) * std::exp(-t * 90.0f);
    }
    normalise(s, 0.5f);
    return s;
}

std::vector<float> SoundBank::menuLoop() {
    // Four bars of a calm arpeggio over a bass note; the loop ends where it starts.
    constexpr float kBeat = kMenuBeatSeconds;
    constexpr std::array<float, 4> kRoots{110.0f, 87.31f, 130.81f, 98.0f};  // A2 F2 C3 G2
    constexpr std::array<float, 4> kArp{1.0f, 1.5f, 2.0f, 2.5198f};
    // Ties the length in the header to the chords here: 0.25 * 16 * 4 is 16 seconds. Adding a root
    // without lengthening the loop stops the build.
    static_assert(kMenuLoopSeconds == kBeat * 16 * kRoots.size());
    std::vector<float> s(static_cast<size_t>(sampleCount(kMenuLoopSeconds)));
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(static_cast<int>(i));
        const int beat = static_cast<int>(t / kBeat);
        // The root changes every 16 beats and the arpeggio note every beat. At t = 4.3 s the beat
        // is 17, so the root is 87.31 Hz, the arpeggio factor 1.5 and the note 87.31 * 2 * 1.5 =
        // 261.93 Hz, plucked 0.05 s ago.
        const float root = kRoots[static_cast<size_t>(beat / 16) % kRoots.size()];
        const float inBeat = t - static_cast<float>(beat) * kBeat;
        const float note = root * 2.0f * kArp[static_cast<size_t>(beat) % kArp.size()];
        const float pluck = std::sin(kTwoPi * note * t) * std::exp(-inBeat * 9.0f);
        const float bass = 0.5f * std::sin(kTwoPi * root * t);
        s[i] = 0.6f * pluck + 0.4f * bass;
    }
    normalise(s, 0.35f);
    return s;
}

void SoundBank::registerAll(AudioClipRegistry& clips) {
    auto add = [&](const std::string& name, float seconds, AudioClip::Generator generate) {
        addMissing(clips, name, seconds, std::move(generate));
    };
    // Only shots draw a seed, and they draw it here as the generator is made, not when it runs. A
    // shot row inserted into the table therefore shifts the noise of the shots after it.
    unsigned seed = 1;
    for (const Cannon& c : kCannons) {
        // The generator runs later, so it keeps its own copy of the row and seed.
        if (c.pitchHz > 0) add(c.name, c.seconds, [c, s = seed++] { return shot(c.seconds, c.pitchHz, c.noise, s); });
        else add(c.name, c.seconds, [c] { return beam(c.seconds, 900.0f, 300.0f); });
    }
    add(kTankExplosion, kExplosionSeconds, [] { return explosion(kExplosionSeconds, 99); });
    add(kClick, kClickSeconds, [] { return click(); });
    add(kMenuMusic, kMenuLoopSeconds, [] { return menuLoop(); });
    registerSkillSounds(clips);
    registerSkillShotSounds(clips);
}

// ---------------------------------------------------------------------------------------------
// Skill sounds
// ---------------------------------------------------------------------------------------------
std::vector<float> SoundBank::hum(float seconds, float baseHz, float tremoloHz) {
    std::vector<float> s(static_cast<size_t>(sampleCount(seconds)));
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(static_cast<int>(i));
        // The loudness swings between 0.4 and 1.0.
        const float swell = 0.7f + 0.3f * std::sin(kTwoPi * tremoloHz * t);
        s[i] = swell * (0.6f * std::sin(kTwoPi * baseHz * t) + 0.4f * std::sin(kTwoPi * baseHz * 1.5f * t));
    }
    normalise(s, 0.35f);
    return s;
}

std::vector<float> SoundBank::sweep(float seconds, float fromHz, float toHz, float vibratoHz) {
    std::vector<float> s(static_cast<size_t>(sampleCount(seconds)));
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(static_cast<int>(i));
        const float along = t / seconds;
        // The vibrato moves the pitch by 2% either way, so 1000 Hz wavers between 980 and 1020.
        const float f = (fromHz + (toHz - fromHz) * along) * (1.0f + 0.02f * std::sin(kTwoPi * vibratoHz * t));
        phase += kTwoPi * f / kSampleRate;
        // Fades in over the first tenth and out over the last, 0.12 s each for a 1.2 s sweep.
        // Being quiet at both ends also hides the seam when the sweep is looped.
        const float envelope = std::min(1.0f, along * 10.0f) * std::min(1.0f, (1.0f - along) * 10.0f);
        s[i] = envelope * (0.8f * std::sin(phase) + 0.2f * std::sin(phase * 3.0f));
    }
    normalise(s, 0.45f);
    return s;
}

std::vector<float> SoundBank::ticks(float seconds, float rateHz, unsigned seed) {
    Noise rng(seed);
    std::vector<float> s(static_cast<size_t>(sampleCount(seconds)));
    const float period = 1.0f / rateHz;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(static_cast<int>(i));
        // Time since the last click began. It returns to zero every period, which restarts the
        // decay; rateHz must be above zero.
        const float since = std::fmod(t, period);
        s[i] = (0.7f * std::sin(kTwoPi * 2400.0f * since) + 0.3f * rng.next()) * std::exp(-since * 260.0f);
    }
    normalise(s, 0.4f);
    return s;
}

std::vector<float> SoundBank::motor(float seconds, float hz, unsigned seed) {
    Noise rng(seed);
    std::vector<float> s(static_cast<size_t>(sampleCount(seconds)));
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = timeOf(static_cast<int>(i));
        low += 0.2f * (rng.next() - low);
        // The fraction of the cycle, 0 to 1, stretched to a sawtooth from -1 to 1.
        const float saw = 2.0f * std::fmod(hz * t, 1.0f) - 1.0f;
        // The loudness wobbles between 0.5 and 1.0 at a quarter of the tone's rate, so a
        // one-second loop needs a frequency divisible by 4: 48 Hz wobbles 12 times.
        s[i] = (0.6f * saw + 0.4f * low) * (0.75f + 0.25f * std::sin(kTwoPi * hz * 0.25f * t));
    }
    normalise(s, 0.3f);
    return s;
}

void SoundBank::registerSkillSounds(AudioClipRegistry& clips) {
    auto add = [&](const std::string& name, float seconds, AudioClip::Generator generate) {
        addMissing(clips, name, seconds, std::move(generate));
    };
    // The loops last whole cycles of their tones, so they repeat without a click.
    add(kShieldSound, 1.0f, [] { return hum(1.0f, 220.0f, 2.0f); });
    // 164 Hz, its companion at 246 Hz and 4 swells all fit whole into the second.
    add(kTimedShieldSound, 1.0f, [] { return hum(1.0f, 164.0f, 4.0f); });
    add(kSpeedSound, 1.0f, [] { return motor(1.0f, 48.0f, 7); });
    // Half a second at 12 a second is 6 whole clicks, so the spacing stays even across the loop.
    add(kQuickReloadSound, 0.5f, [] { return ticks(0.5f, 12.0f, 5); });
    add(kEnlargeSound, 1.0f, [] { return hum(1.0f, 110.0f, 1.0f); });
    add(kRainSound, 1.2f, [] { return sweep(1.2f, 1400.0f, 500.0f, 6.0f); });
    add(kInvisibleSound, 0.8f, [] { return sweep(0.8f, 1800.0f, 900.0f, 9.0f); });
}

// ---------------------------------------------------------------------------------------------
// Skill shot sounds
// ---------------------------------------------------------------------------------------------
namespace {

// The cannon's sound of each shot skill, in the order of the skill fire-point groups.
struct SkillShotVoice {
    const char* name;
    float seconds;
    enum Kind { Shot, Sweep, Ticks, Beam } kind;
    float a, b;  // shot: pitch and noise; sweep and beam: from and to (Hz); ticks: rate
};

// The count must match the rows: a missing row would leave an entry with a null name, which cannot
// be turned into a string.
constexpr std::array<SkillShotVoice, 13> kSkillShotVoices{{
    {"SBrokenTerrainBullet", 0.40f, SkillShotVoice::Shot, 60, 0.95f},  // a drill's thud
    {"SParallelBullet", 0.30f, SkillShotVoice::Shot, 260, 0.4f},
    {"S3x9Bullet", 0.28f, SkillShotVoice::Shot, 320, 0.5f},
    {"SBombHRange", 0.45f, SkillShotVoice::Shot, 85, 0.7f},
    {"SRocketChasing", 0.60f, SkillShotVoice::Sweep, 300, 900},       // a rising whoosh
    {"STelePort", 0.55f, SkillShotVoice::Sweep, 500, 1700},
    {"SBigBomb", 0.50f, SkillShotVoice::Shot, 50, 0.8f},
    {"SFireCracker", 0.45f, SkillShotVoice::Ticks, 18, 0},
    {"SBombSmall", 0.40f, SkillShotVoice::Shot, 75, 0.85f},
    {"SPushBullet", 0.45f, SkillShotVoice::Sweep, 700, 180},          // a falling whoosh
    {"SBloodBullet", 0.40f, SkillShotVoice::Sweep, 420, 160},
    {"SLightBullet", 2.0f, SkillShotVoice::Sweep, 180, 900},          // the charge, as long as it lasts
    {"SLightBullet2", 0.45f, SkillShotVoice::Beam, 1400, 500},
}};

} // namespace

const std::vector<std::string>& SoundBank::skillShotSounds() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const SkillShotVoice& voice : kSkillShotVoices) v.emplace_back(voice.name);
        return v;
    }();
    return names;
}

void SoundBank::registerSkillShotSounds(AudioClipRegistry& clips) {
    auto add = [&](const std::string& name, float seconds, AudioClip::Generator generate) {
        addMissing(clips, name, seconds, std::move(generate));
    };
    // Starts above the cannons' seeds, so these shots do not reuse their noise. Shots and ticks
    // draw 41 to 47; sweeps and beams use no noise.
    unsigned seed = 41;
    for (const SkillShotVoice& v : kSkillShotVoices) {
        switch (v.kind) {
        case SkillShotVoice::Shot: add(v.name, v.seconds, [v, s = seed++] { return shot(v.seconds, v.a, v.b, s); }); break;
        case SkillShotVoice::Sweep: add(v.name, v.seconds, [v] { return sweep(v.seconds, v.a, v.b, 7.0f); }); break;
        case SkillShotVoice::Ticks: add(v.name, v.seconds, [v, s = seed++] { return ticks(v.seconds, v.a, s); }); break;
        case SkillShotVoice::Beam: add(v.name, v.seconds, [v] { return beam(v.seconds, v.a, v.b); }); break;
        }
    }
    add(kPlaneSound, 1.0f, [] { return motor(1.0f, 36.0f, 13); });
    add(kBloodSound, 1.0f, [] { return hum(1.0f, 82.0f, 3.0f); });
    add(kPushWaveSound, 0.6f, [] { return sweep(0.6f, 240.0f, 60.0f, 3.0f); });
    add(kCrackleSound, 0.5f, [] { return ticks(0.5f, 30.0f, 17); });
}

} // namespace ta
