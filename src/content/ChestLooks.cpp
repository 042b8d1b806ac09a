/*
 * Draws the chest shop's pictures in code and supplies its animations and sounds. Each painter
 * takes a canvas and a metal colour, and perChest runs one painter once per metal, so a position
 * in any of the returned lists is the chest index. The animations are clips whose sample function
 * sets an object's scale, and for the pulse also its colour, from the time alone. The sounds are
 * registered under a name with a function that generates them.
 */
#include "content/ChestLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/IconCanvas.h"
#include "content/SkillIcons.h"
#include "content/SoundBank.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioService.h"
#include "platform/ui/Image.h"

namespace ta {

namespace {

constexpr std::array<glm::vec4, 3> kMetal{{
    {0.72f, 0.45f, 0.24f, 1},  // bronze
    {0.78f, 0.80f, 0.86f, 1},  // silver
    {1.00f, 0.80f, 0.22f, 1},  // gold
}};
constexpr glm::vec4 kWood{0.40f, 0.24f, 0.12f, 1};
constexpr glm::vec4 kDark{0.10f, 0.06f, 0.04f, 1};
constexpr glm::vec4 kGlow{1.0f, 0.95f, 0.60f, 0.9f};
// Each length is used twice, for the registered sample count and for the generated sweep, so the
// two stay equal.
constexpr float kStartSoundSeconds = 0.6f;
constexpr float kEndSoundSeconds = 0.9f;
constexpr float kShakeSeconds = 2.2f;

// Coordinates are fractions of the picture with y growing upwards. The wood goes first because the
// metal bands are painted over it.
void chestBody(IconCanvas& c, const glm::vec4& metal) {
    c.box({0.12f, 0.12f}, {0.88f, 0.56f}, 0.05f, kWood);
    c.box({0.12f, 0.12f}, {0.88f, 0.20f}, 0.03f, metal);
    c.box({0.12f, 0.46f}, {0.88f, 0.56f}, 0.03f, metal);
    c.box({0.20f, 0.12f}, {0.28f, 0.56f}, 0.02f, metal);
    c.box({0.72f, 0.12f}, {0.80f, 0.56f}, 0.02f, metal);
}

// The lid begins at 0.56, where the body ends. The lock plate spans 0.44 to 0.64 across that seam,
// so it has to come after both, and the keyhole after the plate.
void closedChest(IconCanvas& c, const glm::vec4& metal) {
    chestBody(c, metal);
    c.box({0.10f, 0.56f}, {0.90f, 0.80f}, 0.10f, kWood);
    c.box({0.10f, 0.56f}, {0.90f, 0.62f}, 0.03f, metal);
    c.box({0.43f, 0.44f}, {0.57f, 0.64f}, 0.03f, metal);
    c.disc({0.50f, 0.52f}, 0.03f, kDark);
}

// Here the body comes last, so that it hides the lower part of the light inside: the glow strip
// runs from 0.50 to 0.60 and the body's top is at 0.56, which leaves 0.04 shining above the rim.
void openChest(IconCanvas& c, const glm::vec4& metal) {
    c.disc({0.5f, 0.62f}, 0.34f, {kGlow.r, kGlow.g, kGlow.b, 0.45f});
    c.box({0.10f, 0.62f}, {0.90f, 0.92f}, 0.08f, kDark);
    c.box({0.12f, 0.82f}, {0.88f, 0.92f}, 0.04f, metal);
    c.box({0.16f, 0.50f}, {0.84f, 0.60f}, 0.03f, kGlow);
    chestBody(c, metal);
}

// The darker coin lies behind and both are gold for every chest; only the outer ring takes the
// chest's metal.
void coin(IconCanvas& c, const glm::vec4& metal) {
    c.disc({0.42f, 0.40f}, 0.26f, {0.75f, 0.55f, 0.10f, 1});
    c.disc({0.58f, 0.58f}, 0.30f, {0.98f, 0.80f, 0.20f, 1});
    c.ring({0.58f, 0.58f}, 0.22f, 0.04f, {0.80f, 0.58f, 0.10f, 1});
    c.ring({0.58f, 0.58f}, 0.30f, 0.03f, metal);
}

void card(IconCanvas& c, const glm::vec4& metal) {
    c.box({0.20f, 0.16f}, {0.70f, 0.80f}, 0.06f, {0.20f, 0.30f, 0.60f, 1});
    c.box({0.32f, 0.22f}, {0.82f, 0.86f}, 0.06f, {0.30f, 0.50f, 0.95f, 1});
    c.ring({0.57f, 0.54f}, 0.14f, 0.04f, metal);
    c.disc({0.57f, 0.54f}, 0.06f, {1, 1, 1, 1});
}

// The index is added to the name, giving "ChestClosed0" to "ChestClosed2". The painter and the
// metal are captured by value, so the function handed over doesn't depend on the loop's variables.
std::vector<SpritePtr> perChest(Engine& engine, const std::string& name, int size,
                                void (*paint)(IconCanvas&, const glm::vec4&)) {
    std::vector<SpritePtr> sprites;
    for (size_t i = 0; i < kMetal.size(); ++i)
        sprites.push_back(SkillIcons::picture(engine, name + std::to_string(i), size,
                                              [paint, metal = kMetal[i]](IconCanvas& c) { paint(c, metal); }));
    return sprites;
}

} // namespace

std::vector<SpritePtr> ChestLooks::closedChests(Engine& engine) { return perChest(engine, "ChestClosed", kChestSize, closedChest); }
std::vector<SpritePtr> ChestLooks::openChests(Engine& engine) { return perChest(engine, "ChestOpen", kChestSize, openChest); }
std::vector<SpritePtr> ChestLooks::coins(Engine& engine) { return perChest(engine, "ChestCoins", kRewardSize, coin); }
std::vector<SpritePtr> ChestLooks::cards(Engine& engine) { return perChest(engine, "ChestCards", kRewardSize, card); }

// The chest rocks harder and harder until it opens.
AnimationClipPtr ChestLooks::shake() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Open";
    clip->length = kShakeSeconds;
    // Strength grows evenly from 0 to 1. Halfway, at 1.1 s, the swell is 1.06 and the wobble at
    // most 0.035, added to the width and taken from the height. The last sample leaves the scale
    // near 1.12, not at 1.
    clip->sample = [](GameObject& o, float t) {
        const float strength = std::clamp(t / kShakeSeconds, 0.0f, 1.0f);
        const float wobble = 0.07f * strength * std::sin(40.0f * t);
        const float swell = 1.0f + 0.12f * strength;
        o.transform().setLocalScale(glm::vec3(swell + wobble, swell - wobble, 1));
    };
    return clip;
}

AnimationClipPtr ChestLooks::attention(float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Attention";
    clip->length = seconds;
    // Half a sine wave: 0 at the start, 1 in the middle (alpha 0.35, scale 1.06) and back to about
    // 0 at the end, so the object finishes at rest. The clamp keeps a late sample from swinging
    // below zero. The length must be above zero, since the time is divided by it.
    clip->sample = [seconds](GameObject& o, float t) {
        const float wave = std::sin(3.14159265f * std::clamp(t / seconds, 0.0f, 1.0f));
        if (Image* flash = o.getComponent<Image>()) flash->setColor({1, 1, 1, 0.35f * wave});
        o.transform().setLocalScale(glm::vec3(1 + 0.06f * wave, 1 + 0.06f * wave, 1));
    };
    return clip;
}

void ChestLooks::registerSounds(Engine& engine) {
    AudioClipRegistry& clips = engine.service<AudioService>().clips();
    // Each name is tested by itself, so a second shop that registers the sounds adds nothing.
    auto add = [&clips](const char* name, float seconds, AudioClip::Generator generate) {
        if (!clips.contains(name))
            clips.addGenerated(name, static_cast<int>(seconds * SoundBank::kSampleRate), SoundBank::kSampleRate,
                               std::move(generate));
    };
    add(kStartSound, kStartSoundSeconds, [] { return SoundBank::sweep(kStartSoundSeconds, 220.0f, 520.0f, 9.0f); });
    add(kEndSound, kEndSoundSeconds, [] { return SoundBank::sweep(kEndSoundSeconds, 660.0f, 1320.0f, 5.0f); });
}

} // namespace ta
