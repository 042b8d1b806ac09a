// Where the cheap shadows land: on the highest surface below a caster, shifted along the light,
// fainter the higher the caster floats, never on the caster itself.
#include <gtest/gtest.h>

#include "platform/window/BlobShadows.h"

namespace ta {
namespace {

const Bounds kGround{{-50.0f, 0.0f, -50.0f}, {50.0f, 0.0f, 50.0f}};
const glm::vec3 kStraightDown{0.0f, -1.0f, 0.0f};

TEST(BlobShadows, RestsUnderACasterOnTheGround) {
    const Bounds tank{{1.0f, 0.0f, 1.0f}, {3.0f, 1.0f, 2.0f}};
    const auto blobs = BlobShadows::place({tank}, {kGround}, {-1}, kStraightDown);
    ASSERT_EQ(blobs.size(), 1u);
    EXPECT_FLOAT_EQ(blobs[0].center.x, 2.0f);
    EXPECT_FLOAT_EQ(blobs[0].center.z, 1.5f);
    EXPECT_FLOAT_EQ(blobs[0].center.y, BlobShadows::kLift);
    EXPECT_FLOAT_EQ(blobs[0].radius, 1.0f * BlobShadows::kSpread);  // half of the wider side
    EXPECT_FLOAT_EQ(blobs[0].darkness, BlobShadows::kDarkness);
}

TEST(BlobShadows, PicksTheHighestSurfaceBelowAndNeverItself) {
    const Bounds crate{{-1.0f, 0.0f, -1.0f}, {1.0f, 2.0f, 1.0f}};    // a caster and a receiver
    const Bounds onTop{{-0.5f, 2.0f, -0.5f}, {0.5f, 2.5f, 0.5f}};   // sits on the crate
    const auto blobs = BlobShadows::place({crate, onTop}, {kGround, crate}, {-1, 0}, kStraightDown);
    ASSERT_EQ(blobs.size(), 2u);
    EXPECT_NEAR(blobs[0].center.y, BlobShadows::kLift, 1e-6f);         // the crate on the ground
    EXPECT_NEAR(blobs[1].center.y, 2.0f + BlobShadows::kLift, 1e-6f);  // the small one on the crate
}

TEST(BlobShadows, FollowsTheLightAndFadesWithHeight) {
    const Bounds floating{{-0.5f, 3.0f, -0.5f}, {0.5f, 4.0f, 0.5f}};
    const glm::vec3 slanted{1.0f, -1.0f, 0.0f};
    const auto blobs = BlobShadows::place({floating}, {kGround}, {-1}, slanted);
    ASSERT_EQ(blobs.size(), 1u);
    // The centre is 3.5 up; at 45 degrees its shadow lands 3.5 over, but no more than three radii.
    EXPECT_NEAR(blobs[0].center.x, std::min(3.5f, BlobShadows::kMaxShiftRadii * blobs[0].radius), 1e-5f);
    EXPECT_NEAR(blobs[0].darkness, BlobShadows::kDarkness * (1.0f - 3.0f / BlobShadows::kFadeHeight), 1e-5f);

    const Bounds veryHigh{{-0.5f, 100.0f, -0.5f}, {0.5f, 101.0f, 0.5f}};
    EXPECT_NEAR(BlobShadows::place({veryHigh}, {kGround}, {-1}, kStraightDown)[0].darkness,
                BlobShadows::kDarkness * BlobShadows::kMinFade, 1e-6f);
}

TEST(BlobShadows, NothingBelowMeansNoBlob) {
    const Bounds offTheEdge{{60.0f, 0.0f, 0.0f}, {61.0f, 1.0f, 1.0f}};
    const Bounds underground{{0.0f, -5.0f, 0.0f}, {1.0f, -4.0f, 1.0f}};
    EXPECT_TRUE(BlobShadows::place({offTheEdge, underground}, {kGround}, {-1}, kStraightDown).empty());
    EXPECT_TRUE(BlobShadows::place({offTheEdge}, {}, {}, glm::vec3(0.0f)).empty());
}

} // namespace
} // namespace ta
