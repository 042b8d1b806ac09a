// The promotion banner: its corner rectangle, the download kept only when it is a picture, and
// a click opening the promotion link.
#include <gtest/gtest.h>

#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screenshot.h"
#include "services/KIVPROMO.h"
#include "services/ServiceFixture.h"

namespace ta::testing {
namespace {

// Checks the banner's corner position as plain arithmetic, then follows a promotion from its
// set-up to the opened link. SetupCrossPromotion starts the download, the test answers it through
// a fake web service, and the following frames show the banner if a picture was kept. A click then
// goes to a fake link opener that records the addresses. The fixture builds the canvas, image and
// button by hand and connects them to the component.
TEST(KIVPROMOPlacement, CornersSitTenPixelsIn) {
    struct Case {
        CrossPromotionPosition corner;
        glm::vec2 topLeft;
    };
    // For a 200 by 100 banner on a 1280 by 720 screen, the right corners start at 1280 - 200 - 10
    // = 1070 and the bottom ones at 720 - 100 - 10 = 610. The value 7 is none of the four corners
    // and gives (0, 0).
    const Case cases[] = {
        {CrossPromotionPosition::TopLeft, {10, 10}},
        {CrossPromotionPosition::BottomLeft, {10, 610}},
        {CrossPromotionPosition::TopRight, {1070, 10}},
        {CrossPromotionPosition::BottomRight, {1070, 610}},
        {static_cast<CrossPromotionPosition>(7), {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KIVPROMO::bannerTopLeft({1280, 720}, {200, 100}, c.corner), c.topLeft) << static_cast<int>(c.corner);
}

class KIVPROMOTest : public ServiceFixture {
protected:
    static constexpr const char* kImage = "https://promo.test/banner.png";
    static constexpr const char* kLink = "https://promo.test/game";

    void SetUp() override {
        // The base set-up has to come first, because the lines below already use the engine.
        ServiceFixture::SetUp();
        engine->service<Screen>().setSize(1280, 720);
        GameObject* root = engine->createObject("Promo");
        promo = root->addComponent<KIVPROMO>();
        GameObject* canvas = engine->createObject("Canvas", &root->transform());
        canvas->addComponent<Canvas>();
        GameObject* banner = engine->createObject("Banner", &canvas->transform());
        rectTransformOf(*banner);
        promo->image = banner->addComponent<Image>();
        promo->button = banner->addComponent<Button>();
        // Only the banner is switched off; the component sits on the root object, which stays
        // active and can switch the banner on later.
        banner->setActive(false);
        frame();
    }
    // Writes a real picture file and reads its bytes back, so the download carries content that
    // can be decoded. A failed write is reported here, and a failed read gives an empty string.
    std::string pictureBytes() {
        const std::filesystem::path file = folder.path() / "banner.png";
        PixelImage picture = drawnFrame();
        EXPECT_TRUE(Screenshot::write(file, picture));
        return AtomicFile::read(file).value_or("");
    }
    void answer(DownloadResult result) {
        // The result is stored under the image address before the fake is told to answer; the
        // frames after it let the component handle the answer.
        web->results[kImage] = std::move(result);
        web->answer();
        frame(2);
    }
    GameObject& banner() { return promo->button->gameObject(); }

    KIVPROMO* promo = nullptr;
};

TEST_F(KIVPROMOTest, ADownloadedBannerIsDrawnAtItsCornerAndAClickOpensTheLink) {
    promo->SetupCrossPromotion(kLink, kImage, {200, 100}, CrossPromotionPosition::BottomRight);
    promo->ShowPromotion();
    frame();
    EXPECT_FALSE(banner().activeSelf()) << "nothing to draw before the image arrives";
    answer({true, 200, pictureBytes(), ""});
    ASSERT_TRUE(promo->TextureLoaded);
    ASSERT_TRUE(banner().activeSelf());
    const Rect r = rectTransformOf(banner()).screenRect();
    // Screen rectangles have their origin at the bottom left: top-left (1070, 610) in GUI terms.
    EXPECT_NEAR(r.min.x, 1070, 0.5);
    // The y axis is flipped: 720 - 610 - 100 = 10, so the banner's lower edge lies ten pixels
    // above the bottom of the screen.
    EXPECT_NEAR(r.min.y, 720 - 610 - 100, 0.5);
    EXPECT_NEAR(r.width(), 200, 0.5);
    EXPECT_NEAR(r.height(), 100, 0.5);
    promo->button->click();
    EXPECT_EQ(links->opened, std::vector<std::string>{kLink});
    promo->HidePromotion();
    // The banner's state is read after a frame, in which the hiding takes effect.
    frame();
    EXPECT_FALSE(banner().activeSelf());
}

TEST_F(KIVPROMOTest, OnlyASuccessfulDownloadOfAPictureIsKept) {
    struct Case {
        const char* name;
        DownloadResult result;
    };
    // The second case carries a valid picture, so only the failed result can be the reason to
    // refuse it. The third is reported as successful, so there it is the content that must be
    // refused.
    const Case cases[] = {
        {"failed", {false, 0, "", "refused"}},
        {"server error with a picture", {false, 500, pictureBytes(), "the server answered 500"}},
        {"not a picture", {true, 200, "<html>hello</html>", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a picture, so the check below speaks only for the answer given
        // in this case.
        promo->TextureLoaded.reset();
        promo->SetupCrossPromotion(kLink, kImage, {200, 100}, CrossPromotionPosition::TopLeft);
        promo->ShowPromotion();
        answer(c.result);
        EXPECT_FALSE(promo->TextureLoaded);
        EXPECT_FALSE(banner().activeSelf());
    }
}

TEST_F(KIVPROMOTest, AnEmptyAddressOrLinkDownloadsNothing) {
    promo->SetupCrossPromotion("", kImage, {200, 100}, CrossPromotionPosition::TopLeft);
    promo->SetupCrossPromotion(kLink, "", {200, 100}, CrossPromotionPosition::TopLeft);
    // One call lacks the link and the other the image address; either gap alone must prevent the
    // request.
    EXPECT_TRUE(web->asked.empty());
}

TEST_F(KIVPROMOTest, ALinkThatIsNotAWebAddressIsNeverOpened) {
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)"}) {
        promo->TextureLoaded.reset();
        promo->SetupCrossPromotion(link, kImage, {200, 100}, CrossPromotionPosition::TopLeft);
        promo->ShowPromotion();
        answer({true, 200, pictureBytes(), ""});
        // The picture is valid, so the banner does appear and can be clicked. That places the
        // refusal at the opening of the link, not at the display.
        ASSERT_TRUE(banner().activeSelf());
        promo->button->click();
    }
    EXPECT_TRUE(links->opened.empty());
}

} // namespace
} // namespace ta::testing
