/*
 * Paints the menu's pictures from code by giving SkillIcons::picture a name, a size and a function
 * that draws on an IconCanvas. Backdrops and level tiles run over the campaign maps in order, so a
 * position in the returned vector is the map number, and take their colours from the arena theme
 * behind each map.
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

// Scales only the colour; alpha is kept.
glm::vec4 shade(const glm::vec4& c, float f) { return {glm::vec3(c) * f, c.a}; }

const ArenaCatalog::Theme& themeOfMap(int map) {
    // Themes go by arena kind, not by map number: map 0, Desert, uses kind 3. The map must be
    // within 0 to kMaps - 1, since the array access isn't checked.
    return ArenaCatalog::theme(LevelTable::maps()[static_cast<size_t>(map)].arenaKind);
}

// Top colour to bottom colour in bands that overlap by a little, so no seam shows.
void gradient(IconCanvas& c, const glm::vec4& top, const glm::vec4& bottom) {
    const float band = 1.0f / kGradientBands;
    for (int i = 0; i < kGradientBands; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) * band;
        // Bands go upwards from the bottom and each reaches half a band into the next, which then
        // paints over the overlap. The colour is taken at the band's middle: t is about 0.016 for
        // the first and 0.984 for the last.
        c.box({0, static_cast<float>(i) * band}, {1, static_cast<float>(i + 1) * band + band * 0.5f}, 0,
              bottom + (top - bottom) * t);
    }
}

// Five points fanned out from the middle, one pointing up.
void paintStar(IconCanvas& c, const glm::vec4& color) {
    const glm::vec2 centre{0.5f, 0.47f};
    // One turn here is a fifth of a circle, 72 degrees, counted from straight up. Half steps fall
    // midway between two points, where the inner corners lie.
    auto at = [&](float radius, float turns) {
        const float a = kPi / 2 + turns * 2 * kPi / kStarPoints;
        return centre + radius * glm::vec2(std::cos(a), std::sin(a));
    };
    for (int i = 0; i < kStarPoints; ++i) {
        const float k = static_cast<float>(i);
        // Each point is two triangles that share the line from the centre to the tip: for point 0
        // the tip is at 90 degrees and the inner corners at 126 and 54.
        c.triangle(centre, at(kStarOuter, k), at(kStarInner, k + 0.5f), color);
        c.triangle(centre, at(kStarInner, k - 0.5f), at(kStarOuter, k), color);
    }
}

} // namespace

std::vector<SpritePtr> MenuPictures::mapBackdrops(Engine& engine) {
    std::vector<SpritePtr> out;
    for (int map = 0; map < LevelTable::kMaps; ++map) {
        const ArenaCatalog::Theme& th = themeOfMap(map);
        out.push_back(SkillIcons::picture(engine, "MenuMapBackdrop" + std::to_string(map), kBackdropSize,
                                          [t = &th](IconCanvas& c) {
                                              // The accent strip comes after the gradient, as it
                                              // is see-through and has to blend over it.
                                              gradient(c, shade(t->sky, 0.8f), shade(t->ground, 0.55f));
                                              c.box({0, 0.3f}, {1, 0.33f}, 0, {t->accent.r, t->accent.g, t->accent.b, 0.6f});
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
    // The colour is chosen before the picture is made and captured by value; each state has its
    // own picture name, so the two looks stay apart.
    const glm::vec4 color = earned ? glm::vec4{1.0f, 0.82f, 0.2f, 1} : glm::vec4{0.15f, 0.15f, 0.18f, 0.9f};
    return SkillIcons::picture(engine, earned ? "MenuStarEarned" : "MenuStarEmpty", kIconSize,
                               [color](IconCanvas& c) { paintStar(c, color); });
}

} // namespace ta
