/*
 * Builds the skill screens' pictures in code instead of loading image files. The public functions
 * end in made(), which asks the engine's SpriteRegistry for the name first and otherwise registers
 * a sprite together with a function that can produce its pixels later. When that function runs,
 * painted() looks in a cache shared by the whole process and calls the drawing code on an
 * IconCanvas if the name is new there. Drawing uses coordinates from 0 to 1 with y going up, so
 * one drawing fits whatever pixel size is asked for. Later shapes cover earlier ones, so the order
 * of the calls inside a drawing matters.
 */
#include "content/SkillIcons.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "content/IconCanvas.h"
#include "content/TankCatalog.h"
#include "platform/Engine.h"
#include "platform/ui/SpriteRegistry.h"

namespace ta {

namespace {

using glm::vec2;
using glm::vec4;

// Sizes the style table and bounds the loop in skillIcons. A table with fewer entries still
// compiles, but the rest would hold an empty glyph, which throws when it is called.
constexpr int kSkillIds = 20;
constexpr vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Drawn first and slightly offset, so that the shape painted over it leaves a thin shadow showing.
constexpr vec4 kShade{0.0f, 0.0f, 0.0f, 0.35f};
constexpr vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
constexpr vec4 kSteel{0.22f, 0.24f, 0.28f, 1.0f};

// The badge colour says what kind of skill it is: defence blue, movement green, cannon orange,
// shots red to purple, the big area skills dark.
struct IconStyle {
    vec4 badge;
    // Paints on top of the badge and has to leave the badge colour visible around it.
    std::function<void(IconCanvas&)> glyph;
};

void shieldShape(IconCanvas& c, vec2 centre, float scale, const vec4& color) {
    const float w = 0.22f * scale, top = 0.20f * scale, tip = 0.30f * scale;
    c.box({centre.x - w, centre.y - 0.02f * scale}, {centre.x + w, centre.y + top}, 0.05f * scale, color);
    c.triangle({centre.x - w, centre.y + 0.01f}, {centre.x + w, centre.y + 0.01f}, {centre.x, centre.y - tip}, color);
}

// Two strokes that meet at (x + 0.14, 0.5), so x is the open left side and the point looks right.
void chevron(IconCanvas& c, float x, const vec4& color) {
    c.line({x, 0.70f}, {x + 0.14f, 0.5f}, 0.09f, color);
    c.line({x + 0.14f, 0.5f}, {x, 0.30f}, 0.09f, color);
}

// At 0.3 r above its centre the disc is about 0.954 r wide to either side, so the triangle's base
// of 0.95 r meets the outline without a step. With r = 0.18 at y = 0.40 the tip ends at about
// 0.81.
void drop(IconCanvas& c, vec2 at, float r, const vec4& color) {
    c.disc(at, r, color);
    c.triangle({at.x - r * 0.95f, at.y + r * 0.3f}, {at.x + r * 0.95f, at.y + r * 0.3f}, {at.x, at.y + r * 2.3f}, color);
}

// Every offset is a multiple of r, so the bomb keeps its look at any size. The fuse starts 0.85 r
// from the centre, inside the disc, and so joins the body.
void bomb(IconCanvas& c, vec2 at, float r) {
    c.disc(at, r, kSteel);
    c.disc(at + vec2(-r * 0.35f, r * 0.35f), r * 0.25f, vec4(1, 1, 1, 0.5f));
    c.line(at + vec2(r * 0.6f, r * 0.6f), at + vec2(r * 1.1f, r * 1.25f), r * 0.35f, kGold);
}

// The position in the table is the skill id, so entries must not be reordered. The table is built
// on the first call and then stays at one address until the program exits, which lets the sprites'
// paint functions keep pointers into it.
const std::array<IconStyle, kSkillIds>& styles() {
    static const std::array<IconStyle, kSkillIds> table{{
        // 0 one-hit shield
        {{0.16f, 0.36f, 0.78f, 1}, [](IconCanvas& c) {
             shieldShape(c, {0.51f, 0.51f}, 1.15f, kShade);
             shieldShape(c, {0.5f, 0.53f}, 1.15f, kGold);
             c.line({0.5f, 0.74f}, {0.5f, 0.30f}, 0.05f, vec4(1, 1, 1, 0.6f));
         }},
        // 1 timed shield: a shield inside a clock ring
        {{0.10f, 0.50f, 0.72f, 1}, [](IconCanvas& c) {
             c.ring({0.5f, 0.5f}, 0.34f, 0.06f, kWhite);
             // Twelve hour marks, 30 degrees apart, on the middle of the ring: i = 3 gives 90
             // degrees and the point (0.5, 0.84).
             for (int i = 0; i < 12; ++i) {
                 const float a = glm::radians(30.0f * static_cast<float>(i));
                 c.disc({0.5f + 0.34f * std::cos(a), 0.5f + 0.34f * std::sin(a)}, 0.022f, kSteel);
             }
             shieldShape(c, {0.5f, 0.53f}, 0.85f, vec4(0.55f, 0.95f, 1.0f, 1));
         }},
        // 2 speed boost
        {{0.20f, 0.62f, 0.28f, 1}, [](IconCanvas& c) {
             // The three shadows come before the white arrows. Drawn pair by pair, the second
             // shadow, starting at x = 0.39, would darken the tip of the first arrow, which
             // reaches 0.33 plus half a stroke.
             for (float x : {0.20f, 0.38f, 0.56f}) chevron(c, x + 0.01f, kShade);
             for (float x : {0.19f, 0.37f, 0.55f}) chevron(c, x, kWhite);
         }},
        // 3 quick reload: a turning arrow around a shell
        {{0.90f, 0.52f, 0.12f, 1}, [](IconCanvas& c) {
             // The sweep from 60 to 330 degrees leaves a quarter of the circle open. Its 60-degree
             // end lies at about (0.64, 0.74), where the triangle covers it.
             c.arc({0.5f, 0.5f}, 0.28f, 0.09f, 60.0f, 330.0f, kWhite);
             c.triangle({0.60f, 0.84f}, {0.70f, 0.62f}, {0.48f, 0.66f}, kWhite);
             c.disc({0.5f, 0.5f}, 0.10f, kSteel);
         }},
        // 4 enlarge: arrows out of the corners
        {{0.55f, 0.30f, 0.80f, 1}, [](IconCanvas& c) {
             c.box({0.36f, 0.36f}, {0.64f, 0.64f}, 0.04f, kWhite);
             // The right angle of each triangle sits in a corner of the icon, with legs 0.20 long.
             // The four are mirror images, so 0.14 and 0.34 become 0.86 and 0.66.
             c.triangle({0.14f, 0.14f}, {0.34f, 0.14f}, {0.14f, 0.34f}, kWhite);
             c.triangle({0.86f, 0.14f}, {0.66f, 0.14f}, {0.86f, 0.34f}, kWhite);
             c.triangle({0.14f, 0.86f}, {0.34f, 0.86f}, {0.14f, 0.66f}, kWhite);
             c.triangle({0.86f, 0.86f}, {0.66f, 0.86f}, {0.86f, 0.66f}, kWhite);
         }},
        // 5 rock breaker: a cracked rock
        {{0.55f, 0.38f, 0.24f, 1}, [](IconCanvas& c) {
             c.box({0.20f, 0.24f}, {0.80f, 0.70f}, 0.16f, vec4(0.72f, 0.70f, 0.66f, 1));
             // Each stroke starts where the last one ended, so the crack runs unbroken from the
             // rock's top edge at 0.70 to its bottom edge at 0.24.
             c.line({0.50f, 0.70f}, {0.42f, 0.52f}, 0.05f, kSteel);
             c.line({0.42f, 0.52f}, {0.56f, 0.42f}, 0.05f, kSteel);
             c.line({0.56f, 0.42f}, {0.48f, 0.24f}, 0.05f, kSteel);
             c.disc({0.80f, 0.80f}, 0.07f, kGold);
         }},
        // 6 twin shot
        {{0.88f, 0.36f, 0.16f, 1}, [](IconCanvas& c) {
             for (float y : {0.36f, 0.64f}) {
                 c.line({0.18f, y}, {0.58f, y}, 0.05f, vec4(1, 1, 1, 0.55f));
                 c.disc({0.68f, y}, 0.09f, kWhite);
             }
         }},
        // 7 split into nine
        {{0.80f, 0.24f, 0.50f, 1}, [](IconCanvas& c) {
             c.disc({0.24f, 0.5f}, 0.11f, kWhite);
             // Three branches times three dots make the nine. For i = 1 the branch ends at (0.70,
             // 0.72) and its dots sit at x = 0.80 with y = 0.66, 0.72 and 0.78.
             for (int i = -1; i <= 1; ++i) {
                 const vec2 end{0.70f, 0.5f + 0.22f * static_cast<float>(i)};
                 c.line({0.32f, 0.5f}, end, 0.04f, vec4(1, 1, 1, 0.6f));
                 for (int k = -1; k <= 1; ++k) c.disc(end + vec2(0.10f, 0.06f * static_cast<float>(k)), 0.03f, kWhite);
             }
         }},
        // 8 long range: a long shot into a target
        {{0.20f, 0.30f, 0.70f, 1}, [](IconCanvas& c) {
             c.ring({0.74f, 0.5f}, 0.14f, 0.05f, kWhite);
             c.disc({0.74f, 0.5f}, 0.05f, kWhite);
             // Ends at 0.60, which is the ring's centre 0.74 less its radius 0.14, so the shot
             // just touches the target.
             c.line({0.12f, 0.5f}, {0.60f, 0.5f}, 0.06f, kGold);
         }},
        // 9 homing pair: two rockets on curved paths
        {{0.78f, 0.16f, 0.16f, 1}, [](IconCanvas& c) {
             // Two arcs mirrored about y = 0.5. The circle centred at 0.20 peaks at 0.62 and the
             // one centred at 0.80 dips to 0.38.
             c.arc({0.5f, 0.20f}, 0.42f, 0.04f, 60.0f, 120.0f, vec4(1, 1, 1, 0.6f));
             c.arc({0.5f, 0.80f}, 0.42f, 0.04f, 240.0f, 300.0f, vec4(1, 1, 1, 0.6f));
             c.triangle({0.74f, 0.62f}, {0.86f, 0.58f}, {0.76f, 0.50f}, kWhite);
             c.triangle({0.74f, 0.38f}, {0.86f, 0.42f}, {0.76f, 0.50f}, kWhite);
         }},
        // 10 teleport: a portal
        {{0.40f, 0.20f, 0.72f, 1}, [](IconCanvas& c) {
             c.ring({0.5f, 0.5f}, 0.34f, 0.05f, vec4(1, 1, 1, 0.45f));
             c.ring({0.5f, 0.5f}, 0.24f, 0.05f, vec4(1, 1, 1, 0.75f));
             c.ring({0.5f, 0.5f}, 0.14f, 0.05f, kWhite);
             c.disc({0.5f, 0.5f}, 0.05f, kGold);
         }},
        // 11 shell rain
        {{0.24f, 0.28f, 0.40f, 1}, [](IconCanvas& c) {
             for (int i = 0; i < 3; ++i)
                 for (int j = 0; j < 2; ++j) {
                     // i picks the column and j the row. The upper row is moved 0.06 to the right
                     // so that the shells do not stand in a grid: i = 2, j = 1 lands at (0.80,
                     // 0.62).
                     const vec2 at{0.26f + 0.24f * static_cast<float>(i) + 0.06f * static_cast<float>(j),
                                   0.30f + 0.32f * static_cast<float>(j)};
                     c.line(at + vec2(-0.05f, 0.16f), at, 0.03f, vec4(1, 1, 1, 0.5f));
                     c.disc(at, 0.05f, kGold);
                 }
             c.box({0.14f, 0.12f}, {0.86f, 0.17f}, 0.02f, vec4(1, 0.3f, 0.2f, 1));
         }},
        // 12 bouncing bomb
        {{0.40f, 0.40f, 0.44f, 1}, [](IconCanvas& c) {
             for (int i = 0; i < 5; ++i) {
                 // t runs from 0 to 1 and half a sine wave gives the height of the hop, with its
                 // top at (0.32, 0.68) for i = 2. The last dot, at (0.50, 0.28), ends beside the
                 // bomb's left edge.
                 const float t = static_cast<float>(i) / 4.0f;
                 c.disc({0.14f + 0.36f * t, 0.28f + 0.4f * std::sin(t * 3.14159f)}, 0.025f, kWhite);
             }
             bomb(c, {0.66f, 0.38f}, 0.16f);
         }},
        // 13 bomber plane
        {{0.30f, 0.36f, 0.30f, 1}, [](IconCanvas& c) {
             c.line({0.5f, 0.84f}, {0.5f, 0.34f}, 0.10f, kWhite);
             c.box({0.16f, 0.58f}, {0.84f, 0.68f}, 0.04f, kWhite);
             c.box({0.36f, 0.34f}, {0.64f, 0.40f}, 0.03f, kWhite);
             for (float x : {0.30f, 0.5f, 0.70f}) c.disc({x, 0.20f}, 0.04f, kSteel);
         }},
        // 14 fire cracker: a star burst
        {{0.86f, 0.20f, 0.10f, 1}, [](IconCanvas& c) {
             for (int i = 0; i < 8; ++i) {
                 // The extra 22.5 degrees turns the star so that no ray is exactly level or
                 // upright.
                 const float a = glm::radians(45.0f * static_cast<float>(i) + 22.5f);
                 const vec2 d{std::cos(a), std::sin(a)};
                 c.line(vec2(0.5f) + d * 0.14f, vec2(0.5f) + d * 0.36f, 0.05f, i % 2 ? kGold : kWhite);
             }
             c.disc({0.5f, 0.5f}, 0.09f, kWhite);
         }},
        // 15 small bombs
        {{0.92f, 0.44f, 0.20f, 1}, [](IconCanvas& c) {
             bomb(c, {0.28f, 0.34f}, 0.11f);
             bomb(c, {0.56f, 0.30f}, 0.11f);
             bomb(c, {0.42f, 0.60f}, 0.11f);
         }},
        // 16 push shot: an arrow with its shock waves
        {{0.12f, 0.58f, 0.56f, 1}, [](IconCanvas& c) {
             c.box({0.14f, 0.42f}, {0.48f, 0.58f}, 0.02f, kWhite);
             c.triangle({0.46f, 0.30f}, {0.46f, 0.70f}, {0.68f, 0.5f}, kWhite);
             c.arc({0.62f, 0.5f}, 0.16f, 0.04f, -50.0f, 50.0f, vec4(1, 1, 1, 0.8f));
             c.arc({0.62f, 0.5f}, 0.26f, 0.04f, -45.0f, 45.0f, vec4(1, 1, 1, 0.5f));
         }},
        // 17 blood shot: a drop and a plus
        {{0.60f, 0.08f, 0.12f, 1}, [](IconCanvas& c) {
             drop(c, {0.42f, 0.40f}, 0.18f, vec4(0.95f, 0.15f, 0.18f, 1));
             c.disc({0.36f, 0.44f}, 0.05f, vec4(1, 1, 1, 0.5f));
             // Both bars of the plus are centred on (0.76, 0.67); move them together.
             c.box({0.66f, 0.64f}, {0.86f, 0.70f}, 0.01f, kWhite);
             c.box({0.73f, 0.57f}, {0.79f, 0.77f}, 0.01f, kWhite);
         }},
        // 18 light beam
        {{0.80f, 0.66f, 0.10f, 1}, [](IconCanvas& c) {
             // The wide faint stroke goes first and the narrow white one over it, which reads as a
             // glowing core.
             c.line({0.26f, 0.5f}, {0.86f, 0.5f}, 0.20f, vec4(1, 1, 1, 0.35f));
             c.line({0.26f, 0.5f}, {0.86f, 0.5f}, 0.08f, kWhite);
             c.disc({0.24f, 0.5f}, 0.13f, kWhite);
             c.ring({0.24f, 0.5f}, 0.18f, 0.03f, vec4(1, 1, 1, 0.6f));
         }},
        // 19 invisibility: a ghost
        {{0.30f, 0.42f, 0.58f, 1}, [](IconCanvas& c) {
             const vec4 ghost{1, 1, 1, 0.7f};
             c.disc({0.5f, 0.58f}, 0.22f, ghost);
             c.box({0.28f, 0.26f}, {0.72f, 0.58f}, 0.0f, ghost);
             // Three discs on the box's lower edge give the ghost its wavy hem.
             for (float x : {0.33f, 0.5f, 0.67f}) c.disc({x, 0.26f}, 0.06f, ghost);
             c.disc({0.42f, 0.62f}, 0.045f, kSteel);
             c.disc({0.58f, 0.62f}, 0.045f, kSteel);
         }},
    }};
    return table;
}

// Painted once per run, on the first draw: the sprites of every engine of the run (each battle
// scene of a test run makes a new one) share the pixels, and a headless run never paints.
std::shared_ptr<const Sprite::Pixels> painted(const std::string& name, int size, const std::function<void(IconCanvas&)>& paint) {
    // The name alone is the key. Two pictures with one name but different sizes or drawings would
    // both get the pixels painted first. Entries stay until the program exits, so the pixels
    // outlive the engines that used them.
    static std::map<std::string, std::shared_ptr<const Sprite::Pixels>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    IconCanvas canvas(size);
    paint(canvas);
    return cache.emplace(name, std::make_shared<const Sprite::Pixels>(canvas.pixels())).first->second;
}

// If this engine already knows the name, the existing sprite is returned and size and paint are
// ignored.
SpritePtr made(Engine& engine, const std::string& name, int size, std::function<void(IconCanvas&)> paint) {
    SpriteRegistry& sprites = engine.service<SpriteRegistry>();
    if (SpritePtr known = sprites.find(name)) return known;
    // The function runs long after this call has returned, so it holds its own copies of the name
    // and size and takes over paint.
    return sprites.add(name, {size, size}, [name, size, paint = std::move(paint)] { return painted(name, size, paint); });
}

void paintTank(IconCanvas& c, int type) {
    const TankCatalog::Look& look = TankCatalog::look(type);
    const vec4 body = look.playerColor;
    // Darkens red, green and blue to 55 percent but keeps alpha at 1, so that the turret stays
    // opaque.
    const vec4 dark(glm::vec3(body) * 0.55f, 1.0f);
    // Seen from above, barrel up; the hull's proportions are the tank's own.
    const float w = 0.16f * look.hullSize.x, h = 0.13f * look.hullSize.z;
    // The tracks go under the hull: 0.04 of each is hidden and 0.06 sticks out. With hullSize.x =
    // 1, w is 0.16, so the left track spans x = 0.28 to 0.38 and the hull begins at 0.34.
    c.box({0.5f - w - 0.06f, 0.46f - h}, {0.5f - w + 0.04f, 0.46f + h}, 0.03f, kSteel);
    c.box({0.5f + w - 0.04f, 0.46f - h}, {0.5f + w + 0.06f, 0.46f + h}, 0.03f, kSteel);
    c.box({0.5f - w, 0.46f - h + 0.02f}, {0.5f + w, 0.46f + h - 0.02f}, 0.04f, body);
    // A barrelLength of 1 gives 0.24, so the barrel ends at y = 0.48 + 0.24 + 0.1 = 0.82. Its root
    // is covered by the turret painted next.
    const float barrel = 0.12f + 0.12f * look.barrelLength;
    c.line({0.5f, 0.48f}, {0.5f, 0.48f + barrel + 0.1f}, 0.05f + 0.12f * look.barrelWidth, kSteel);
    const float t = 0.10f * look.turretSize.x + 0.02f;
    // Any turret mesh other than a box is drawn round. Here t is half the turret's width.
    if (look.turretMesh == MeshKind::Box) c.box({0.5f - t, 0.46f - t}, {0.5f + t, 0.46f + t}, 0.02f, dark);
    else c.disc({0.5f, 0.46f}, t, dark);
    c.disc({0.5f - t * 0.3f, 0.46f + t * 0.3f}, t * 0.3f, vec4(1, 1, 1, 0.25f));
}

} // namespace

// Names given here share one space with the icons, tank pictures and marks, so a name such as
// "SkillTick" would return that mark instead of the new picture.
SpritePtr SkillIcons::picture(Engine& engine, const std::string& name, int size,
                              std::function<void(IconCanvas&)> paint) {
    return made(engine, name, size, std::move(paint));
}

std::vector<SpritePtr> SkillIcons::skillIcons(Engine& engine) {
    std::vector<SpritePtr> icons;
    for (int id = 0; id < kSkillIds; ++id) {
        const IconStyle& style = styles()[static_cast<size_t>(id)];
        // Captures a pointer to the static table entry, which is still valid when the icon is
        // painted later.
        icons.push_back(made(engine, iconName(id), kIconSize, [s = &style](IconCanvas& c) {
            c.badge(s->badge);
            s->glyph(c);
        }));
    }
    return icons;
}

std::vector<SpritePtr> SkillIcons::tankPictures(Engine& engine) {
    std::vector<SpritePtr> pictures;
    // The type is captured by value, so each picture looks up its own tank when it is painted and
    // not the loop's last value.
    for (int type = 0; type < TankCatalog::kTypes; ++type)
        pictures.push_back(made(engine, tankPictureName(type), kTankPictureSize, [type](IconCanvas& c) { paintTank(c, type); }));
    return pictures;
}

SpritePtr SkillIcons::tick(Engine& engine) {
    return made(engine, "SkillTick", kMarkSize, [](IconCanvas& c) {
        c.disc({0.5f, 0.5f}, 0.46f, vec4(0.05f, 0.35f, 0.1f, 1));
        // The smaller bright disc leaves a dark rim 0.06 wide.
        c.disc({0.5f, 0.5f}, 0.40f, vec4(0.2f, 0.78f, 0.3f, 1));
        c.line({0.28f, 0.52f}, {0.44f, 0.34f}, 0.11f, kWhite);
        c.line({0.44f, 0.34f}, {0.74f, 0.68f}, 0.11f, kWhite);
    });
}

SpritePtr SkillIcons::lock(Engine& engine) {
    return made(engine, "SkillLock", kMarkSize, [](IconCanvas& c) {
        c.arc({0.5f, 0.56f}, 0.18f, 0.09f, 0.0f, 180.0f, vec4(0.75f, 0.75f, 0.78f, 1));
        // Painted after the shackle, so its top edge at 0.58 hides the shackle's feet at 0.56.
        c.box({0.24f, 0.14f}, {0.76f, 0.58f}, 0.06f, vec4(0.85f, 0.66f, 0.2f, 1));
        c.disc({0.5f, 0.40f}, 0.07f, kSteel);
        c.box({0.47f, 0.22f}, {0.53f, 0.40f}, 0.01f, kSteel);
    });
}

} // namespace ta
