/*
 * Paints the start menu's pictures in code, from the colours of each campaign map's arena theme. A
 * map number leads through the level table to an arena kind and from there to a theme, whose
 * colours go into painter functions that SkillIcons::picture runs on a canvas. Canvas coordinates
 * run from 0 to 1 with y upwards, and shapes are painted back to front. The lists hold one sprite
 * a map, so an index into them is the map's number.
 */
#include "content/MenuPictures.h"

#include <cmath>
#include <string>

#include "content/ArenaCatalog.h"
#include "content/IconCanvas.h"
#include "content/LevelTable.h"
#include "content/SkillIcons.h"

namespace ta {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kGradientBands = 32;
constexpr int kStarPoints = 5;
constexpr float kStarOuter = 0.47f;
constexpr float kStarInner = 0.19f;

// Scales the colour and leaves alpha alone: at f = 0.8 a red of 0.5 becomes 0.4 and an opaque
// colour stays opaque.
glm::vec4 shade(const glm::vec4& c, float f) { return {glm::vec3(c) * f, c.a}; }

// The map indexes the table unchecked, so it must be from 0 to LevelTable::kMaps - 1.
const ArenaCatalog::Theme& themeOfMap(int map) {
    return ArenaCatalog::theme(LevelTable::maps()[static_cast<size_t>(map)].arenaKind);
}

// Top colour to bottom colour in bands that overlap by a little, so no seam shows.
void gradient(IconCanvas& c, const glm::vec4& top, const glm::vec4& bottom) {
    const float band = 1.0f / kGradientBands;
    for (int i = 0; i < kGradientBands; ++i) {
        // Each band takes the colour at its middle: with 32 bands the lowest has t = 0.5 / 32,
        // about 0.016, so nearly the bottom colour, and the highest about 0.984. The extra half
        // band on a box's upper edge is painted over by the next box, which is why the loop must
        // run upwards.
        const float t = (static_cast<float>(i) + 0.5f) * band;
        c.box({0, static_cast<float>(i) * band}, {1, static_cast<float>(i + 1) * band + band * 0.5f}, 0,
              bottom + (top - bottom) * t);
    }
}

// Five points fanned out from the middle, one pointing up.
void paintStar(IconCanvas& c, const glm::vec4& color) {
    // A little under the middle, because a star reaches further up than down: its top point is at
    // 0.47 + 0.47 = 0.94, its two lowest at about 0.09.
    const glm::vec2 centre{0.5f, 0.47f};
    auto at = [&](float radius, float turns) {
        // One turn is a fifth of a circle, 72 degrees, counted from straight up; a half turn is
        // therefore the notch between two points.
        const float a = kPi / 2 + turns * 2 * kPi / kStarPoints;
        return centre + radius * glm::vec2(std::cos(a), std::sin(a));
    };
    // Each pass paints the two halves of one point, which share the edge from the centre to the
    // tip. Point 0 spans the notches at -0.5 and 0.5, and point 1 starts again at 0.5, so the five
    // passes close the star without gaps.
    for (int i = 0; i < kStarPoints; ++i) {
        const float k = static_cast<float>(i);
        c.triangle(centre, at(kStarOuter, k), at(kStarInner, k + 0.5f), color);
        c.triangle(centre, at(kStarInner, k - 0.5f), at(kStarOuter, k), color);
    }
}

// The arena's hazard in silhouette, low on its backdrop, so that each map reads at a glance.
void paintHazardEmblem(IconCanvas& c, int arenaKind, const glm::vec4& accent) {
    const glm::vec4 ink{accent.r, accent.g, accent.b, 0.85f};
    const glm::vec4 dark{0.08f, 0.08f, 0.10f, 0.85f};
    const glm::vec4 white{0.97f, 0.98f, 1.0f, 0.9f};
    switch (arenaKind) {
    case 0:  // a laser tower and its beam
        c.box({0.44f, 0.05f}, {0.52f, 0.24f}, 0, dark);
        c.line({0.52f, 0.20f}, {0.92f, 0.16f}, 0.015f, ink);
        break;
    case 1:  // boulders rolling
        for (float x : {0.3f, 0.5f, 0.7f}) c.disc({x, 0.12f}, 0.06f, {0.5f, 0.46f, 0.42f, 0.9f});
        break;
    case 2:  // flames
        for (float x : {0.35f, 0.5f, 0.65f}) c.triangle({x - 0.06f, 0.05f}, {x + 0.06f, 0.05f}, {x, 0.25f}, ink);
        break;
    case 3:  // a bomber plane
        c.box({0.30f, 0.16f}, {0.70f, 0.20f}, 0.02f, dark);
        c.box({0.46f, 0.08f}, {0.54f, 0.28f}, 0.01f, dark);
        break;
    case 4:  // a volcano throwing lava
        c.triangle({0.32f, 0.04f}, {0.68f, 0.04f}, {0.5f, 0.24f}, {0.38f, 0.24f, 0.20f, 0.9f});  // lit rock on dark ground
        c.disc({0.5f, 0.26f}, 0.03f, ink);
        c.disc({0.62f, 0.28f}, 0.02f, ink);
        break;
    case 5:  // a gun tower
        c.box({0.44f, 0.04f}, {0.56f, 0.18f}, 0, dark);
        c.disc({0.5f, 0.19f}, 0.06f, ink);
        c.line({0.5f, 0.19f}, {0.72f, 0.23f}, 0.02f, dark);
        break;
    case 6:  // snowballs
        c.disc({0.38f, 0.11f}, 0.07f, white);
        c.disc({0.58f, 0.10f}, 0.05f, white);
        c.line({0.70f, 0.06f}, {0.80f, 0.22f}, 0.012f, ink);
        c.line({0.80f, 0.06f}, {0.70f, 0.22f}, 0.012f, ink);
        break;
    // Another kind paints no emblem; its backdrop still has the gradient and the stripe.
    default: break;
    }
}

} // namespace

std::vector<SpritePtr> MenuPictures::mapBackdrops(Engine& engine) {
    std::vector<SpritePtr> out;
    for (int map = 0; map < LevelTable::kMaps; ++map) {
        const ArenaCatalog::Theme& th = themeOfMap(map);
        const int kind = LevelTable::maps()[static_cast<size_t>(map)].arenaKind;
        // The painter holds a pointer to the theme, not a copy, so the theme must stay alive for
        // as long as the painter can run.
        out.push_back(SkillIcons::picture(engine, "MenuMapBackdrop" + std::to_string(map), kBackdropSize,
                                          [t = &th, kind](IconCanvas& c) {
                                              // The gradient covers the whole canvas and so has to
                                              // come first, before the stripe and the emblem.
                                              gradient(c, shade(t->sky, 0.8f), shade(t->ground, 0.55f));
                                              c.box({0, 0.3f}, {1, 0.33f}, 0, {t->accent.r, t->accent.g, t->accent.b, 0.6f});
                                              paintHazardEmblem(c, kind, t->accent);
                                          }));
    }
    return out;
}

std::vector<SpritePtr> MenuPictures::levelTiles(Engine& engine) {
    std::vector<SpritePtr> out;
    for (int map = 0; map < LevelTable::kMaps; ++map) {
        const ArenaCatalog::Theme& th = themeOfMap(map);
        out.push_back(SkillIcons::picture(engine, "MenuLevelTile" + std::to_string(map), kIconSize, [t = &th](IconCanvas& c) {
            gradient(c, shade(t->accent, 0.9f), shade(t->wall, 0.7f));
        }));
    }
    return out;
}

SpritePtr MenuPictures::star(Engine& engine, bool earned) {
    // The two looks differ in colour alone, and each has its own picture name to keep them apart.
    const glm::vec4 color = earned ? glm::vec4{1.0f, 0.82f, 0.2f, 1} : glm::vec4{0.15f, 0.15f, 0.18f, 0.9f};
    return SkillIcons::picture(engine, earned ? "MenuStarEarned" : "MenuStarEmpty", kIconSize,
                               [color](IconCanvas& c) { paintStar(c, color); });
}

} // namespace ta
