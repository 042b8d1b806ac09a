/*
 * Draws a star and a disc in code and offers them as named sprites, together with a template for
 * an animated gold star. A shape is a yes-or-no test on a point; coverPixels samples that test
 * over a square and turns the share of hits into alpha. The pixels stay white, so one sprite can
 * be shown in different colours. The template refers to its sprite by name, so registerSprites has
 * to supply that name.
 */
#include "content/ResultLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/effects/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRegistry.h"

namespace ta {

namespace {

constexpr int kSpritePixels = 128;
constexpr int kSamplesPerSide = 4;  // smooth edges
constexpr float kInnerRadius = 0.45f;
constexpr float kShineGrowth = 0.35f;

// Whether the point (-1..1 square, y up) lies inside a five-pointed star with a point at the top.
bool insideStar(float x, float y) {
    std::array<glm::vec2, 10> corners;
    // Ten corners 36 degrees apart, starting at 90 degrees: even ones are tips at radius 0.98, odd
    // ones notches at 0.98 x 0.45 = 0.441.
    for (int i = 0; i < 10; ++i) {
        const float angle = 3.14159265f * (0.5f + 0.2f * static_cast<float>(i));
        const float r = i % 2 == 0 ? 0.98f : 0.98f * kInnerRadius;
        corners[static_cast<size_t>(i)] = {r * std::cos(angle), r * std::sin(angle)};
    }
    // Even-odd test: each edge crossed by a ray going right from the point flips the answer. From
    // the centre (0, 0) the ray crosses one edge, near x = 0.58, so the centre is inside.
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const glm::vec2 &a = corners[i], &b = corners[j];
        // The first condition also guards the division: it holds just when the edge's ends lie on
        // different sides of y, so b.y - a.y cannot be zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// The limit is the squared radius: the root of 0.96 is about 0.98, the same reach as the star's
// tips.
bool insideCircle(float x, float y) { return x * x + y * y <= 0.96f; }

// White pixels whose cover of the shape sets their alpha; the image's colour tints them.
template <class Shape>
std::vector<std::uint8_t> coverPixels(Shape inside) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kSpritePixels * kSpritePixels * 4), 255);
    for (int py = 0; py < kSpritePixels; ++py)
        for (int px = 0; px < kSpritePixels; ++px) {
            int covered = 0;
            for (int sy = 0; sy < kSamplesPerSide; ++sy)
                for (int sx = 0; sx < kSamplesPerSide; ++sx) {
                    // Samples sit at the middle of their sub-cells, so both ends are treated
                    // alike: the first lies at -0.998 and the last at 0.998.
                    const float x = (px + (sx + 0.5f) / kSamplesPerSide) / kSpritePixels * 2 - 1;
                    const float y = (py + (sy + 0.5f) / kSamplesPerSide) / kSpritePixels * 2 - 1;
                    if (inside(x, y)) ++covered;
                }
            // With 16 samples a pixel, 8 hits give 255 x 8 / 16 = 127 and 16 hits give 255.
            pixels[static_cast<size_t>((py * kSpritePixels + px) * 4 + 3)] =
                static_cast<std::uint8_t>(255 * covered / (kSamplesPerSide * kSamplesPerSide));
        }
    return pixels;
}

// Swells and settles back, once.
AnimationClipPtr shine() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "StarShine";
    clip->length = ResultLooks::kShineSeconds;
    clip->sample = [](GameObject& star, float t) {
        // Half a sine wave: scale 1 at the start, 1.35 at 0.3 seconds and 1 again at 0.6. The
        // clamp stops a late time from shrinking the star below its size. The scale is set
        // outright, replacing whatever the star had.
        const float f = std::sin(3.14159265f * std::clamp(t / ResultLooks::kShineSeconds, 0.0f, 1.0f));
        star.transform().setLocalScale(glm::vec3(1.0f + kShineGrowth * f));
    };
    return clip;
}

} // namespace

void ResultLooks::registerSprites() {
    SpriteRegistry& sprites = SpriteRegistry::current();
    // Painted when first drawn: a headless battle never paints them.
    auto painted = [](auto inside) -> Sprite::Painter {
        // The shape test is captured by value, so the painter can run long after registerSprites
        // has returned.
        return [inside] { return std::make_shared<const Sprite::Pixels>(coverPixels(inside)); };
    };
    if (!sprites.contains(kStarSprite)) sprites.add(kStarSprite, glm::ivec2(kSpritePixels), painted(insideStar));
    if (!sprites.contains(kCoinSprite)) sprites.add(kCoinSprite, glm::ivec2(kSpritePixels), painted(insideCircle));
}

Prefab ResultLooks::starGold() {
    return Prefab("StarGold", [](GameObject& root) {
        rectTransformOf(root).setSize(kStarSize);
        Image* image = root.addComponent<Image>();
        image->setSprite(kStarSprite);
        image->setColor(kStarGold);
        image->setRaycastTarget(false);
        Animation* animation = root.addComponent<Animation>();
        animation->setPlayAutomatically(false);
        animation->addClip(shine());
    });
}

} // namespace ta
