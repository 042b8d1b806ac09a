// Sprites painted on their first draw: the painter runs once, only when the pixels are asked for,
// and what it returns is checked as given pixels are.
#include "platform/ui/Sprite.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/SpriteRegistry.h"

namespace ta {
namespace {

TEST(Sprite, PainterRunsOnceOnFirstUseOfThePixels) {
    Engine engine;
    int runs = 0;
    SpritePtr s = engine.service<SpriteRegistry>().add("Late", {2, 1}, Sprite::Painter([&runs] {
        ++runs;
        return std::make_shared<const Sprite::Pixels>(8, std::uint8_t{200});
    }));
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(s->painted());
    EXPECT_EQ(s->size(), glm::ivec2(2, 1));  // the size is known before painting
    EXPECT_EQ(s->pixels().size(), 8u);
    EXPECT_EQ(s->pixels()[5], 200);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(s->painted());
}

TEST(Sprite, WhatAPainterGetsWrongLeavesAPlainRectangle) {
    Engine engine;
    SpriteRegistry& sprites = engine.service<SpriteRegistry>();
    const struct {
        const char* name;
        Sprite::Painter painter;
    } cases[] = {
        {"TooShort", [] { return std::make_shared<const Sprite::Pixels>(7); }},
        {"Nothing", [] { return std::shared_ptr<const Sprite::Pixels>(); }},
        {"Empty", [] { return std::make_shared<const Sprite::Pixels>(); }},
    };
    for (const auto& c : cases) {
        SpritePtr s = sprites.add(c.name, {2, 1}, c.painter);
        EXPECT_TRUE(s->pixels().empty()) << c.name;
        EXPECT_TRUE(s->painted()) << c.name;
    }
}

} // namespace
} // namespace ta
