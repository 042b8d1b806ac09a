// Pictures drawn through OpenGL (offscreen): a red box on a grey ground under a blue sky, with a
// UI label, and what each kind of model adds to such a picture.
#include <gtest/gtest.h>

#include <cmath>

#include "GlTestWindow.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/TextMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Text.h"

namespace ta {
namespace {

// Builds small scenes, draws them offscreen and samples pixels to judge what reached the picture.
// buildScene supplies the camera, light, ground and box, the add helpers lay UI over them, and
// draw() returns an image while the renderer's stats describe that draw. A change to the scene
// shows only in a later draw(), so comparisons keep the earlier image. Sky and white UI are
// matched closely; lit surfaces get loose channel limits or brightness differences, since shading
// shifts their colours.
constexpr glm::vec4 kSky{0.40f, 0.60f, 0.90f, 1.0f};
constexpr glm::vec4 kGround{0.5f, 0.5f, 0.5f, 1.0f};
constexpr glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1.0f};
// These point the way the light travels, not towards its source. The camera looks along +z, so a
// positive z lights the near faces, while the negative z below throws the shadow towards the
// camera.
constexpr glm::vec3 kLightTravel{0.5f, -1.0f, 0.8f};    // lights the faces the camera sees
constexpr glm::vec3 kSideLightTravel{0.8f, -1.0f, -0.6f};  // casts the box's shadow into view

using Pixel = std::array<std::uint8_t, 4>;

// Ranges from 0 to 765; alpha is left out.
int brightness(const Pixel& p) { return p[0] + p[1] + p[2]; }
bool near(const Pixel& p, const glm::vec4& c, int tolerance = 2) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[static_cast<size_t>(i)] - static_cast<int>(std::lround(c[i] * 255.0f))) > tolerance) return false;
    return true;
}

class GlRendererTest : public testing::GlTestWindow {
protected:
    // Has to run before screenOf() or any use of the camera, light or box pointers, which are null
    // until then.
    void buildScene() {
        GameObject* cam = engine->createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0.0f, 2.0f, -6.0f});
        // Aims at the box's centre, so the middle pixel of the picture falls on the box.
        cam->transform().lookAt({0.0f, 1.0f, 0.0f});
        camera = cam->addComponent<Camera>();
        camera->setBackgroundColor(kSky);

        GameObject* sun = engine->createObject("Sun");
        // lookAt takes a point; with the light left at the origin, that point doubles as the
        // direction.
        sun->transform().lookAt(kLightTravel);
        light = sun->addComponent<Light>();
        light->setColor(glm::vec3(1.0f));

        GameObject* ground = engine->createObject("Ground");
        ground->transform().setLocalScale({40.0f, 1.0f, 40.0f});
        ground->addComponent<MeshRenderer>(MeshKind::Plane, Material("Ground", kGround));

        GameObject* box = engine->createObject("Box");
        // At this height and scale a gap stays under the box, so its shadow lies apart from it on
        // the ground.
        box->transform().setPosition({0.0f, 1.0f, 0.0f});
        box->transform().setLocalScale(glm::vec3(1.5f));
        // The local GameObject hides the member of the same name, hence this->.
        this->box = box->addComponent<MeshRenderer>(MeshKind::Box, Material("Red", kRed));
    }

    // Makes a new canvas on each call and stores it in the member, so an addImage() afterwards
    // draws on the label's canvas.
    Text* addLabel(const std::string& words) {
        GameObject* canvasObject = engine->createObject("Canvas");
        canvas = canvasObject->addComponent<Canvas>();
        GameObject* labelObject = engine->createObject("Label", &canvasObject->transform());
        RectTransform& rt = rectTransformOf(*labelObject);
        // Anchor and pivot both sit at the top centre, so the offset of -40 puts the label's top
        // edge 40 canvas units below the screen's. At 6 units per pixel the label is 150 x 33
        // pixels, against the sky and above the box.
        rt.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rt.setPivot({0.5f, 1.0f});
        rt.setAnchoredPosition({0.0f, -40.0f});
        rt.setSize({900.0f, 200.0f});
        Text* text = labelObject->addComponent<Text>();
        text->setText(words);
        text->setFontSize(120);
        text->setAlignment(TextAnchor::MiddleCenter);
        text->setColor({1.0f, 1.0f, 1.0f, 1.0f});
        return text;
    }

    // With anchors and pivot at the bottom left, the rectangle's min and size can be passed on
    // unchanged, in canvas units. The canvas is created on first use and shared by later images.
    Image* addImage(const Rect& canvasRect, const glm::vec4& color) {
        if (!canvas) canvas = engine->createObject("Canvas")->addComponent<Canvas>();
        GameObject* o = engine->createObject("Image", &canvas->transform());
        RectTransform& rt = rectTransformOf(*o);
        rt.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt.setPivot({0.0f, 0.0f});
        rt.setAnchoredPosition(canvasRect.min);
        rt.setSize(canvasRect.size);
        Image* image = o->addComponent<Image>();
        image->setColor(color);
        return image;
    }

    // The result counts y from the bottom and suits atScreen(); PixelImage::at() counts rows from
    // the top. Mixing the two would sample a vertically mirrored spot.
    glm::vec2 screenOf(const glm::vec3& world) const { return glm::vec2(camera->worldToScreenPoint(world)); }

    Camera* camera = nullptr;
    Light* light = nullptr;
    MeshRenderer* box = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(GlRendererTest, RedBoxOnGreyGroundUnderBlueSkyWithALabel) {
    buildScene();
    Text* label = addLabel("Tank Arena");
    const PixelImage img = draw();
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);

    const Pixel centre = img.at(kWidth / 2, kHeight / 2);
    // Full red would be about 230, so 120 leaves room for shading, while green and blue start near
    // 26 and stay under 60.
    EXPECT_GT(centre[0], 120) << "centre " << int(centre[0]) << "," << int(centre[1]) << "," << int(centre[2]);
    EXPECT_LT(centre[1], 60);
    EXPECT_LT(centre[2], 60);
    EXPECT_TRUE(near(img.at(0, 0), kSky));
    EXPECT_TRUE(near(img.at(kWidth - 1, 0), kSky));
    // Low in the picture, well beside the box, is lit ground: grey, neither sky nor red.
    const Pixel ground = img.at(20, kHeight - 5);
    // Grey means red and blue agree; in the sky they differ by about half the range.
    EXPECT_LT(std::abs(ground[0] - ground[2]), 12);
    EXPECT_FALSE(near(ground, kSky, 20));

    // The label's rectangle holds white ink between sky pixels: letters, not a filled box.
    const Rect r = label->rectTransform().screenRect();
    int ink = 0, sky = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max().y); ++y)
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max().x); ++x) {
            const Pixel p = atScreen(img, static_cast<float>(x), static_cast<float>(y));
            // Half-covered pixels at glyph edges count as neither ink nor sky.
            if (p[0] > 230 && p[1] > 230 && p[2] > 230) ++ink;
            else if (near(p, kSky)) ++sky;
        }
    EXPECT_GT(ink, 30);
    // A solid rectangle in place of letters would give more ink than sky.
    EXPECT_GT(sky, ink);
    // The two meshes need a draw each and the label at least one more; the mesh count below leaves
    // the label out.
    EXPECT_GT(renderer->stats().drawCalls, 2);
    EXPECT_EQ(renderer->stats().meshes, 2u);
}

TEST_F(GlRendererTest, SameSceneDrawsTheSamePicture) {
    buildScene();
    addLabel("Round 1");
    const PixelImage first = draw();
    const PixelImage second = draw();
    // Byte equality, with no tolerance: nothing from the first draw may leak into the second.
    EXPECT_EQ(first.rgba, second.rgba);
}

// Timing the passes one by one finishes each before the next: the picture must not change, and
// the time is spread over the passes the scene has.
TEST_F(GlRendererTest, PassTimingLeavesThePictureAsItWas) {
    buildScene();
    addLabel("Round 1");
    const PixelImage untimed = draw();
    // With timing off, the passes must report exactly zero, not old or partial values.
    for (double ms : renderer->stats().passMilliseconds) EXPECT_EQ(ms, 0.0);
    renderer->setPassTiming(true);
    const PixelImage timed = draw();
    EXPECT_EQ(timed.rgba, untimed.rgba);
    const auto& passes = renderer->stats().passMilliseconds;
    // A pass with nothing to draw may take no time, so only the two passes known to have work must
    // exceed zero.
    for (double ms : passes) EXPECT_GE(ms, 0.0);
    EXPECT_GT(passes[static_cast<size_t>(RenderPass::Opaque)], 0.0);   // the box and the ground
    EXPECT_GT(passes[static_cast<size_t>(RenderPass::Overlays)], 0.0); // the label
    EXPECT_STREQ(renderPassName(RenderPass::Overlays), "overlays");
}

// Adds the technique as a parameter to the same scene fixture, so both techniques face the same
// shadow test.
class GlRendererShadows : public GlRendererTest, public ::testing::WithParamInterface<ShadowTechnique> {};

TEST_P(GlRendererShadows, TheBoxShadowsTheGroundWhereTheLightIsBlocked) {
    renderer->setShadowTechnique(GetParam());
    buildScene();
    light->transform().lookAt(kSideLightTravel);
    // Where a ray from the box's centre along the light meets the ground (the box floats above it).
    const glm::vec3 d = glm::normalize(kSideLightTravel);
    // The direction has length 1.414 before normalising, so d is about (0.57, -0.71, -0.42). Going
    // 1 / 0.71 = 1.41 along it from height 1 reaches the ground at (0.8, 0, -0.6).
    const glm::vec3 shadowed = glm::vec3(0.0f, 1.0f, 0.0f) + d * (1.0f / -d.y);
    const glm::vec2 at = screenOf(shadowed);
    // A lit spot on the same ground, on the side away from the shadow.
    const glm::vec2 away = screenOf({-4.0f, 0.0f, -2.0f});
    const PixelImage img = draw();
    const int withShadow = brightness(atScreen(img, at.x, at.y));
    EXPECT_LT(withShadow + 60, brightness(atScreen(img, away.x, away.y))) << "shadowed " << withShadow;
    // Drawing the same spot again without shadows proves that the shadow darkened it, not the
    // viewing angle or the box itself.
    light->setCastsShadows(false);
    const int without = brightness(atScreen(draw(), at.x, at.y));
    EXPECT_LT(withShadow + 60, without) << "shadowed " << withShadow << " lit " << without;
}

// The last argument names the test instances. Whatever is not Map is called Blobs, and gtest wants
// unique names, so a third technique needs its own branch here.
INSTANTIATE_TEST_SUITE_P(BothTechniques, GlRendererShadows,
                         ::testing::Values(ShadowTechnique::Map, ShadowTechnique::Blobs),
                         [](const auto& info) { return info.param == ShadowTechnique::Map ? "Map" : "Blobs"; });

TEST(GlRendererChoice, SoftwareRenderersAreRecognised) {
    EXPECT_TRUE(GlRenderer::isSoftwareRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(GlRenderer::isSoftwareRenderer("softpipe"));
    // A hardware driver's string can mention LLVM too, so that word alone must not decide; an
    // empty string counts as hardware.
    EXPECT_FALSE(GlRenderer::isSoftwareRenderer("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)"));
    EXPECT_FALSE(GlRenderer::isSoftwareRenderer(""));
}

// Culling must match the camera's handedness: from outside a box its faces show, from inside
// they face away and the sky shows through.
TEST_F(GlRendererTest, OnlyFacesTurnedTowardsTheCameraAreDrawn) {
    buildScene();
    // Enlarged and centred on the camera, the box surrounds it, so the camera sees only the backs
    // of its faces.
    box->transform().setLocalScale(glm::vec3(30.0f));
    box->transform().setPosition(camera->transform().position());
    const PixelImage inside = draw();
    EXPECT_TRUE(near(inside.at(0, 0), kSky));
    EXPECT_FALSE(near(inside.at(kWidth / 2, kHeight - 1), kRed, 40));  // the ground, not the box's floor
}

TEST_F(GlRendererTest, TransparentMaterialsBlendOverWhatIsBehind) {
    buildScene();
    GameObject* glass = engine->createObject("Glass");
    // Stands between the camera at z -6 and the red box at z 0.
    glass->transform().setPosition({0.0f, 1.0f, -3.0f});
    // Unlit keeps the blue at full strength, so at alpha 0.5 the glass gives about 128, above the
    // limit of 100. Half of a red above 120 leaves more than 60, above the limit of 40.
    glass->addComponent<MeshRenderer>(MeshKind::Box, Material("Glass", {0.0f, 0.0f, 1.0f, 0.5f}))->material().setUnlit(true);
    const Pixel p = draw().at(kWidth / 2, kHeight / 2);
    EXPECT_GT(p[0], 40);   // the red box through it
    EXPECT_GT(p[2], 100);  // the blue glass over it
}

// buildScene() is left out on purpose: with no camera there is no background colour either, yet
// draw() must still return a picture.
TEST_F(GlRendererTest, NoCameraDrawsBlack) {
    const PixelImage img = draw();
    EXPECT_EQ(brightness(img.at(kWidth / 2, kHeight / 2)), 0);
    EXPECT_EQ(renderer->stats().cameras, 0);
}

TEST_F(GlRendererTest, ParticlesLinesAndWorldTextAppearInFrontOfTheBox) {
    buildScene();
    const PixelImage before = draw();

    GameObject* sparks = engine->createObject("Sparks");
    // The sight line falls from y 2 at z -6 to y 1 at z 0, so halfway, at z -3, it passes y 1.5.
    sparks->transform().setPosition({0.0f, 1.5f, -3.0f});  // on the line of sight to the box
    ParticleSystem* ps = sparks->addComponent<ParticleSystem>();
    // With no speed and a tiny emitter radius the particles stay stacked on the middle pixel,
    // where the test looks.
    ps->main().startSpeed = 0.0f;
    ps->main().startSize = 0.6f;
    ps->main().startColor = {0.0f, 1.0f, 0.0f, 1.0f};
    ps->shape().radius = 0.01f;
    // Emits a fixed number at once, so the picture does not depend on an emission rate.
    ps->emit(5);

    GameObject* beam = engine->createObject("Beam");
    LineRenderer* line = beam->addComponent<LineRenderer>();
    line->setPositions({{-3.0f, 0.5f, -2.0f}, {3.0f, 0.5f, -2.0f}});
    line->setWidth(0.3f, 0.3f);
    line->setColors({1.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f});

    GameObject* words = engine->createObject("Damage");
    words->transform().setPosition({-2.0f, 2.5f, -2.0f});
    TextMesh* text = words->addComponent<TextMesh>();
    text->setText("88");
    text->setColor({1.0f, 0.0f, 1.0f, 1.0f});
    text->setCharacterSize(0.5f);
    text->setFontSize(20);

    const PixelImage after = draw();
    const Pixel spark = after.at(kWidth / 2, kHeight / 2);
    EXPECT_GT(spark[1], 200);
    EXPECT_LT(spark[0], 60);
    // Sampled at x 1.5, on the beam but to the side of the green sparks.
    const glm::vec2 onBeam = screenOf({1.5f, 0.5f, -2.0f});
    const Pixel beamPixel = atScreen(after, onBeam.x, onBeam.y);
    EXPECT_GT(beamPixel[0], 200);
    EXPECT_GT(beamPixel[1], 200);
    EXPECT_LT(beamPixel[2], 60);
    // Somewhere around the text's anchor, magenta ink.
    const glm::vec2 t = screenOf(words->transform().position());
    int magenta = 0;
    // Letter shapes leave gaps, so no single pixel is sure to be inked; a window of 51 x 31 pixels
    // is searched instead. Nothing else in the scene is strong in red and blue but weak in green.
    for (int dy = -15; dy <= 15; ++dy)
        for (int dx = -25; dx <= 25; ++dx) {
            const Pixel p = atScreen(after, t.x + static_cast<float>(dx), t.y + static_cast<float>(dy));
            magenta += p[0] > 200 && p[2] > 200 && p[1] < 80;
        }
    EXPECT_GT(magenta, 10);
    EXPECT_NE(before.rgba, after.rgba);
}

TEST_F(GlRendererTest, FilledImagesShowTheirShareAndSpritesTheirPixels) {
    buildScene();
    // Canvas units: the reference 1920 x 1080 maps onto the 320 x 180 screen, 6 units a pixel.
    Image* bar = addImage({{0.0f, 0.0f}, {1920.0f, 120.0f}}, {1.0f, 1.0f, 1.0f, 1.0f});
    bar->setType(Image::Type::Filled);
    bar->setFillMethod(Image::FillMethod::Horizontal);
    // The bar is 1920 / 6 = 320 pixels wide, so half of it fills x 0 to 160: the sample at x 40
    // must be white and the one at x 280 must not.
    bar->setFillAmount(0.5f);

    // A 2 x 2 sprite given bottom row first: red, green below; blue, white above.
    const std::vector<std::uint8_t> pixels{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // Four bytes per pixel, so 2 x 2 pixels take 16 bytes.
    SpritePtr sprite = engine->service<SpriteRegistry>().add("Quad", {2, 2}, pixels);
    // Dividing by 6 turns position 1200, 480 into pixel 200, 80 and size 600 into 100. The white
    // tint leaves the sprite's own colours unchanged.
    Image* picture = addImage({{1200.0f, 480.0f}, {600.0f, 600.0f}}, glm::vec4(1.0f));
    picture->setSprite(sprite);

    const PixelImage img = draw();
    EXPECT_TRUE(near(atScreen(img, 40.0f, 10.0f), glm::vec4(1.0f)));
    EXPECT_FALSE(near(atScreen(img, 280.0f, 10.0f), glm::vec4(1.0f), 30));
    // The sprite spans screen x 200..300, y 80..180: sample each quadrant's middle.
    const Pixel bottomLeft = atScreen(img, 215.0f, 95.0f), bottomRight = atScreen(img, 285.0f, 95.0f);
    const Pixel topLeft = atScreen(img, 215.0f, 165.0f);
    // Red against green catches a left-right swap, and blue at the top left catches rows in the
    // wrong order. The samples lie 15 pixels in from the edges, well away from the middle, where
    // filtering could mix colours.
    EXPECT_GT(bottomLeft[0], 200);
    EXPECT_LT(bottomLeft[1], 60);
    EXPECT_GT(bottomRight[1], 200);
    EXPECT_LT(bottomRight[0], 60);
    EXPECT_GT(topLeft[2], 200);
    EXPECT_LT(topLeft[0], 60);
}

} // namespace
} // namespace ta
