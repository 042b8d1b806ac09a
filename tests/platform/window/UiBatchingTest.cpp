// How many draw calls the UI pass makes: flat rectangles share the font atlas with text, so runs
// of both are one call, while a sprite still breaks the run and keeps its place in the order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <GL/glcorearb.h>
#include <glm/gtc/matrix_transform.hpp>

#include "GlTestWindow.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/window/GlFont.h"
#include "platform/window/QuadBatch.h"
#include "platform/window/Screenshot.h"
#include "platform/window/SpriteTextures.h"
#include "platform/window/UiPass.h"

namespace ta {
namespace {

// Feeds hand-made draw items to UiPass, then checks how many draw calls QuadBatch counted and
// which colours reached the window. The add helpers create a real Image or Text in the engine and
// pass it to place, which appends one item to a shared list; drawCalls clears the window and draws
// that list in order. The GL members need the context opened by the base fixture, so they are made
// after it and released before it.
constexpr float kCell = 20.0f;  // each item gets its own square along the bottom of the screen

class UiBatchingTest : public testing::GlTestWindow {
protected:
    void SetUp() override {
        GlTestWindow::SetUp();
        // A skip or failed assertion in the base returns only from the base's SetUp, so without
        // this check the fonts would be loaded with no context.
        if (IsSkipped() || HasFatalFailure()) return;
        regular_ = GlFont::loadDefault(false);
        bold_ = GlFont::loadDefault(true);
        if (!regular_ || !bold_) GTEST_SKIP() << "DejaVuSans.ttf is not installed (Debian package fonts-dejavu-core)";
        batch_ = std::make_unique<QuadBatch>();
        pass_ = std::make_unique<UiPass>(*batch_, textures_, regular_.get(), bold_.get());
    }

    // GoogleTest calls this after a skipped SetUp too, when the pointers are still null. The pass
    // goes first because it was built on the batch, textures and fonts; the textures are emptied
    // by hand because a plain member would otherwise outlive the context.
    void TearDown() override {
        pass_.reset();
        batch_.reset();
        regular_.reset();
        bold_.reset();
        textures_ = {};
        GlTestWindow::TearDown();
    }

    // The cell follows from the items already listed: the third starts at 2 * 20 = 40. The colour
    // is read here, so set it on the graphic before calling.
    void place(const Graphic* graphic, const Image* image, const Text* text) {
        UiDrawItem item;
        item.graphic = graphic;
        item.image = image;
        item.text = text;
        const float x = kCell * static_cast<float>(items_.size());
        item.worldMatrix = glm::translate(glm::mat4(1.0f), {x, 0.0f, 0.0f});
        item.localRect = {{0.0f, 0.0f}, {kCell, kCell}};
        item.color = item.graphic->color();
        items_.push_back(item);
    }
    void addFlat(const glm::vec4& color) {
        auto* image = engine->createObject("Flat")->addComponent<Image>();
        image->setColor(color);
        place(image, image, nullptr);
    }
    void addSprite() {
        auto* image = engine->createObject("Picture")->addComponent<Image>();
        image->setSprite(std::make_shared<const Sprite>("Dot", glm::ivec2(1, 1), Sprite::Pixels{255, 255, 255, 255}));
        place(image, image, nullptr);
    }
    void addText(bool bold) {
        auto* text = engine->createObject("Label")->addComponent<Text>();
        text->setText("Hi");
        text->setFontSize(12);
        text->setBold(bold);
        place(text, nullptr, text);
    }

    int drawCalls() {
        const glm::ivec2 size = window->drawableSize();
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        batch_->resetStats();
        // One unit is one pixel with the origin at the bottom left, the same coordinates atScreen
        // takes.
        pass_->drawItems(items_, glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y)));
        return batch_->drawCalls();
    }

    std::vector<UiDrawItem> items_;
    SpriteTextures textures_;
    std::unique_ptr<GlFont> regular_, bold_;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<UiPass> pass_;
};

TEST_F(UiBatchingTest, DrawCallsBreakOnlyWhereTheTextureChanges) {
    enum Kind { Flat, Regular, Bold, Picture };
    struct Case {
        const char* name;
        std::vector<Kind> items;
        int calls;
    };
    // A flat rectangle is expected to join the atlas already in use, so Bold, Flat, Bold, Flat is
    // one call. With no text before it, it does not share bold's atlas, hence two calls for Flat,
    // Bold. The sprite case counts Flat+Regular, Picture, Flat+Regular: three.
    const Case cases[] = {
        {"flat and text alternating", {Flat, Regular, Flat, Regular, Flat, Regular, Flat}, 1},
        {"flat between bold texts", {Bold, Flat, Bold, Flat}, 1},
        {"flat first, then bold", {Flat, Bold}, 2},
        {"a sprite splits a run", {Flat, Regular, Picture, Flat, Regular}, 3},
        {"regular and bold alternating", {Regular, Bold, Regular}, 3},
    };
    for (const Case& c : cases) {
        items_.clear();
        for (Kind k : c.items) {
            if (k == Flat) addFlat({0.2f, 0.8f, 0.4f, 1.0f});
            else if (k == Picture) addSprite();
            else addText(k == Bold);
        }
        EXPECT_EQ(drawCalls(), c.calls) << c.name;
    }
}

TEST_F(UiBatchingTest, FlatRectanglesKeepTheirExactColourAfterText) {
    const glm::vec4 colours[] = {{0.9f, 0.1f, 0.1f, 1.0f}, {0.2f, 0.6f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    addText(false);
    for (const glm::vec4& c : colours) addFlat(c);
    // One call proves the rectangles shared the text's atlas, the case whose colours are in
    // question.
    ASSERT_EQ(drawCalls(), 1);
    const glm::ivec2 size = window->drawableSize();
    const PixelImage img = Screenshot::capture(size.x, size.y);
    for (size_t i = 0; i < std::size(colours); ++i) {
        // Item 0 is the text, so rectangle i sits in cell i + 1 and the centres sampled are x =
        // 30, 50 and 70.
        const float x = kCell * static_cast<float>(i + 1) + kCell * 0.5f;
        const auto pixel = atScreen(img, x, kCell * 0.5f);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(pixel[static_cast<size_t>(ch)], colours[i][ch] * 255.0f, 1.0f) << "rectangle " << i << " channel " << ch;
    }
}

} // namespace
} // namespace ta
