#include "content/MenuPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "content/ArenaCatalog.h"
#include "content/LevelTable.h"
#include "content/TankCatalog.h"
#include "platform/Engine.h"
#include "platform/ui/SpriteRegistry.h"

namespace ta {

namespace {

constexpr int kSubsamples = 4;  // per axis, for smooth edges
constexpr float kPi = 3.14159265f;

// RGBA pixels, rows from the bottom, painted shape by shape with coverage blending.
class Painter {
public:
    explicit Painter(glm::ivec2 size) : size_(size), pixels_(static_cast<size_t>(size.x * size.y) * 4, 0) {}

    // `inside` takes a point in 0..1 picture units (y up); only pixels within the bounds are asked.
    void shape(const std::function<bool(glm::vec2)>& inside, const glm::vec4& color, glm::vec2 min = glm::vec2(0),
               glm::vec2 max = glm::vec2(1)) {
        const float n = static_cast<float>(kSubsamples);
        const glm::ivec2 lo = glm::clamp(glm::ivec2(glm::floor(min * glm::vec2(size_))), glm::ivec2(0), size_);
        const glm::ivec2 hi = glm::clamp(glm::ivec2(glm::ceil(max * glm::vec2(size_))), glm::ivec2(0), size_);
        for (int y = lo.y; y < hi.y; ++y)
            for (int x = lo.x; x < hi.x; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSubsamples; ++sy)
                    for (int sx = 0; sx < kSubsamples; ++sx) {
                        const glm::vec2 p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / n) / static_cast<float>(size_.x),
                                          (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / n) / static_cast<float>(size_.y)};
                        hits += inside(p) ? 1 : 0;
                    }
                if (hits) blend(x, y, color, static_cast<float>(hits) / (n * n));
            }
    }
    void rect(glm::vec2 min, glm::vec2 max, const glm::vec4& color) {
        shape([=](glm::vec2 p) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }, color, min, max);
    }
    void disc(glm::vec2 centre, float radius, const glm::vec4& color) {
        shape([=](glm::vec2 p) { return glm::distance(p, centre) <= radius; }, color, centre - radius, centre + radius);
    }
    // Top colour to bottom colour, over the whole picture.
    void gradient(const glm::vec4& top, const glm::vec4& bottom) {
        for (int y = 0; y < size_.y; ++y) {
            const float t = static_cast<float>(y) / static_cast<float>(std::max(1, size_.y - 1));
            for (int x = 0; x < size_.x; ++x) blend(x, y, bottom + (top - bottom) * t, 1.0f);
        }
    }
    std::vector<std::uint8_t> take() { return std::move(pixels_); }

private:
    void blend(int x, int y, const glm::vec4& c, float coverage) {
        std::uint8_t* px = &pixels_[static_cast<size_t>(y * size_.x + x) * 4];
        const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
        const float keep = 1.0f - a;
        for (int i = 0; i < 3; ++i) {
            const float v = c[i] * 255.0f * a + static_cast<float>(px[i]) * keep;
            px[i] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
        }
        px[3] = static_cast<std::uint8_t>(std::clamp(a * 255.0f + static_cast<float>(px[3]) * keep, 0.0f, 255.0f));
    }

    glm::ivec2 size_;
    std::vector<std::uint8_t> pixels_;
};

glm::vec4 shade(const glm::vec4& c, float f) { return {glm::vec3(c) * f, c.a}; }

// Painted once per run (every start scene of every engine shows the same pictures), registered
// once per engine.
SpritePtr made(Engine& engine, const std::string& name, glm::ivec2 size, const std::function<void(Painter&)>& paint) {
    SpriteRegistry& sprites = engine.service<SpriteRegistry>();
    if (SpritePtr known = sprites.find(name)) return known;
    static std::map<std::string, std::vector<std::uint8_t>> painted;
    auto it = painted.find(name);
    if (it == painted.end()) {
        Painter painter(size);
        paint(painter);
        it = painted.emplace(name, painter.take()).first;
    }
    return sprites.add(name, size, it->second);
}

// Seen from above, barrel up: tracks, hull, turret of the type's shape, barrel of its length.
void paintTank(Painter& p, int type) {
    const TankCatalog::Look& look = TankCatalog::look(type);
    constexpr float kWorldToPicture = 0.26f;  // a 2.7-unit long hull fills most of the picture
    const glm::vec2 hull = glm::vec2(look.hullSize.x, look.hullSize.z) * kWorldToPicture;
    const glm::vec2 c{0.5f, 0.44f};
    constexpr glm::vec4 kTrack{0.12f, 0.12f, 0.13f, 1};
    const float track = hull.x * 0.22f;
    p.rect(c - hull * 0.5f - glm::vec2(track * 0.4f, 0), c + glm::vec2(-hull.x * 0.5f + track, hull.y * 0.5f), kTrack);
    p.rect(c + glm::vec2(hull.x * 0.5f - track, -hull.y * 0.5f), c + hull * 0.5f + glm::vec2(track * 0.4f, 0), kTrack);
    p.rect(c - hull * 0.5f + glm::vec2(track, 0.02f), c + hull * 0.5f - glm::vec2(track, 0.02f), look.playerColor);
    const float barrelWidth = look.barrelWidth * kWorldToPicture;
    const float barrelLength = look.barrelLength * kWorldToPicture;
    p.rect(c - glm::vec2(barrelWidth * 0.5f, 0), c + glm::vec2(barrelWidth * 0.5f, barrelLength + 0.08f),
           {0.18f, 0.18f, 0.20f, 1});
    const glm::vec2 turret = glm::vec2(look.turretSize.x, look.turretSize.z) * kWorldToPicture * 0.5f;
    const glm::vec4 turretColor = shade(look.playerColor, 0.75f);
    if (look.turretMesh == MeshKind::Box) p.rect(c - turret, c + turret, turretColor);
    else p.disc(c, std::max(turret.x, turret.y), turretColor);
}

// A five-pointed star filling the picture.
bool insideStar(glm::vec2 p) {
    const glm::vec2 d = p - glm::vec2(0.5f, 0.48f);
    const float r = glm::length(d);
    const float angle = std::atan2(d.x, d.y);  // 0 pointing up
    const float sector = 2 * kPi / 5;
    const float a = std::fmod(std::fmod(angle, sector) + sector, sector) - sector / 2;
    constexpr float kOuter = 0.48f;
    constexpr float kInner = 0.2f;
    // The edge between an outer point (at a = 0) and the inner corners (at a = +-sector/2).
    const float t = std::abs(a) / (sector / 2);
    const float edge = 1.0f / ((1 - t) / kOuter + t / kInner);
    return r <= edge;
}

} // namespace

std::vector<SpritePtr> MenuPictures::tanks(Engine& engine) {
    std::vector<SpritePtr> out;
    for (int type = 0; type < TankCatalog::kTypes; ++type)
        out.push_back(made(engine, "MenuTank" + std::to_string(type), glm::ivec2(kTankPictureSize),
                           [type](Painter& p) { paintTank(p, type); }));
    return out;
}

std::vector<SpritePtr> MenuPictures::mapBackdrops(Engine& engine) {
    std::vector<SpritePtr> out;
    for (int map = 0; map < LevelTable::kMaps; ++map) {
        const ArenaCatalog::Theme& th = ArenaCatalog::theme(LevelTable::maps()[static_cast<size_t>(map)].arenaKind);
        out.push_back(made(engine, "MenuMapBackdrop" + std::to_string(map), {96, 54}, [&th](Painter& p) {
            p.gradient(shade(th.sky, 0.8f), shade(th.ground, 0.55f));
            p.rect({0, 0.3f}, {1, 0.33f}, {th.accent.r, th.accent.g, th.accent.b, 0.6f});
        }));
    }
    return out;
}

std::vector<SpritePtr> MenuPictures::levelTiles(Engine& engine) {
    std::vector<SpritePtr> out;
    for (int map = 0; map < LevelTable::kMaps; ++map) {
        const ArenaCatalog::Theme& th = ArenaCatalog::theme(LevelTable::maps()[static_cast<size_t>(map)].arenaKind);
        out.push_back(made(engine, "MenuLevelTile" + std::to_string(map), glm::ivec2(kIconSize), [&th](Painter& p) {
            p.gradient(shade(th.accent, 0.9f), shade(th.wall, 0.7f));
            p.rect({0, 0}, {1, 0.06f}, {0, 0, 0, 0.35f});
        }));
    }
    return out;
}

SpritePtr MenuPictures::star(Engine& engine, bool earned) {
    const glm::vec4 color = earned ? glm::vec4{1.0f, 0.82f, 0.2f, 1} : glm::vec4{0.15f, 0.15f, 0.18f, 0.9f};
    return made(engine, earned ? "MenuStarEarned" : "MenuStarEmpty", glm::ivec2(kIconSize),
                [color](Painter& p) { p.shape(insideStar, color); });
}

SpritePtr MenuPictures::lock(Engine& engine) {
    return made(engine, "MenuLock", glm::ivec2(kIconSize), [](Painter& p) {
        constexpr glm::vec4 kMetal{0.85f, 0.85f, 0.88f, 1};
        // The shackle: a ring whose lower half the body covers.
        p.shape([](glm::vec2 q) {
            const float r = glm::distance(q, glm::vec2(0.5f, 0.58f));
            return r <= 0.24f && r >= 0.15f;
        }, kMetal);
        p.rect({0.2f, 0.1f}, {0.8f, 0.56f}, {0.95f, 0.72f, 0.2f, 1});
        p.disc({0.5f, 0.36f}, 0.07f, {0.25f, 0.18f, 0.05f, 1});
        p.rect({0.47f, 0.2f}, {0.53f, 0.34f}, {0.25f, 0.18f, 0.05f, 1});
    });
}

} // namespace ta
