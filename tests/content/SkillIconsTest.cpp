// The generated pictures of the skill screens: one distinct icon per skill, one picture per tank,
// and the painter's edges.
#include "content/SkillIcons.h"

#include <gtest/gtest.h>

#include "content/IconCanvas.h"
#include "platform/Engine.h"
#include "platform/ui/SpriteRegistry.h"

namespace ta {
namespace {

int opaquePixels(const Sprite& s) {
    int n = 0;
    for (size_t i = 3; i < s.pixels().size(); i += 4) n += s.pixels()[i] > 200;
    return n;
}

TEST(SkillIcons, EverySkillAndTankHasItsOwnPicture) {
    Engine engine;
    struct Set {
        std::vector<SpritePtr> sprites;
        size_t count;
        int size;
    };
    const Set sets[] = {{SkillIcons::skillIcons(engine), 20, SkillIcons::kIconSize},
                        {SkillIcons::tankPictures(engine), 10, SkillIcons::kTankPictureSize}};
    for (const Set& set : sets) {
        ASSERT_EQ(set.sprites.size(), set.count);
        for (const SpritePtr& s : set.sprites) {
            ASSERT_TRUE(s);
            EXPECT_FALSE(s->painted()) << s->name() << " waits for its first draw";
            EXPECT_EQ(s->size(), glm::ivec2(set.size));
            EXPECT_EQ(s->pixels().size(), static_cast<size_t>(set.size * set.size * 4));
            EXPECT_GT(opaquePixels(*s), set.size * set.size / 10) << s->name() << " shows something";
        }
        for (size_t i = 0; i < set.count; ++i)
            for (size_t j = i + 1; j < set.count; ++j)
                EXPECT_FALSE(set.sprites[i]->pixels() == set.sprites[j]->pixels()) << "pictures " << i << " and " << j << " alike";
    }
    // A second engine gets the same pictures, registered under the same names, sharing the bytes.
    Engine other;
    EXPECT_EQ(&SkillIcons::skillIcons(other)[7]->pixels(), &sets[0].sprites[7]->pixels());
    EXPECT_TRUE(other.service<SpriteRegistry>().contains(SkillIcons::iconName(7)));
}

TEST(IconCanvas, ShapesHaveSmoothEdgesAndPaintOver) {
    IconCanvas c(64);
    c.disc({0.5f, 0.5f}, 0.255f, {1, 0, 0, 1});
    c.box({0.0f, 0.0f}, {0.5f, 0.5f}, 0.0f, {0, 0, 1, 0.5f});
    const std::vector<std::uint8_t> px = c.pixels();
    auto at = [&](int x, int y) { return &px[static_cast<size_t>((y * 64 + x) * 4)]; };
    EXPECT_EQ(at(40, 40)[0], 255);   // inside the disc only: red
    EXPECT_EQ(at(40, 40)[3], 255);
    EXPECT_EQ(at(2, 60)[3], 0);      // outside both: clear
    const std::uint8_t edge = at(32 + 16, 32)[3];  // on the disc's rim: partly covered
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
    EXPECT_GT(at(28, 28)[2], 100);  // half-transparent blue over red
    EXPECT_GT(at(28, 28)[0], 100);
    EXPECT_EQ(at(10, 10)[3], 128);  // blue alone at half alpha (rows from the bottom)
}

} // namespace
} // namespace ta
