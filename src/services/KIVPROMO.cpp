/*
 * Downloads a promotion picture, puts it on the banner button and keeps that button in a screen
 * corner. SetupCrossPromotion stores the settings and starts the download; DownloadImage waits for
 * the answer, and keepDownload turns its bytes into a sprite. onGui hides the button until a
 * sprite exists and canShow is set, then places it anew on each call. A click opens the link
 * stored at that moment.
 */
#include "services/KIVPROMO.h"


#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/outside/OutsideServices.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screenshot.h"

namespace ta {

namespace {
// Sprites keep their rows from the bottom; a decoded picture has its top row first.
Sprite::Pixels bottomUp(const PixelImage& picture) {
    // Four bytes a pixel, the rows lying one after another without padding.
    const size_t row = static_cast<size_t>(picture.width) * 4;
    Sprite::Pixels pixels(picture.rgba.size());
    // With a height of 3, target rows 0, 1 and 2 come from picture rows 2, 1 and 0.
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.rgba.data() + row * static_cast<size_t>(picture.height - 1 - y), row,
                    pixels.data() + row * static_cast<size_t>(y));
    return pixels;
}
} // namespace

// Works in screen pixels with y growing downwards. On an 800 by 600 screen, a 200 by 100 banner at
// the bottom right starts at (600 - kMargin, 500 - kMargin).
glm::vec2 KIVPROMO::bannerTopLeft(const glm::vec2& screen, const glm::vec2& banner, CrossPromotionPosition corner) {
    switch (corner) {
    case CrossPromotionPosition::TopLeft: return {kMargin, kMargin};
    case CrossPromotionPosition::BottomLeft: return {kMargin, screen.y - banner.y - kMargin};
    case CrossPromotionPosition::TopRight: return {screen.x - banner.x - kMargin, kMargin};
    case CrossPromotionPosition::BottomRight: return {screen.x - banner.x - kMargin, screen.y - banner.y - kMargin};
    }
    return {0, 0};
}

void KIVPROMO::awake() { instance = this; }

// The scene's banner button is known by start.
void KIVPROMO::start() {
    if (Button* b = button.get())
        b->onClick().addListener([self = Ref<KIVPROMO>(this)] {
            if (self) self->clicked();
        });
}

void KIVPROMO::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void KIVPROMO::SetupCrossPromotion(const std::string& clickUrl, const std::string& imageUrl, const glm::vec2& bannerSize,
                                   CrossPromotionPosition corner) {
    CrossPromotionUrl = clickUrl;
    ImageUrl = imageUrl;
    size = bannerSize;
    position = corner;
    LoadImage();
}

void KIVPROMO::LoadImage() {
    if (ImageUrl.empty() || CrossPromotionUrl.empty()) return;
    // The earlier request may still answer; the number check in DownloadImage turns that answer
    // away.
    download_.stop();
    download_ = startSequence(DownloadImage(ImageUrl));
}

// The predicate captures nothing that owns memory: the answer waits in a member, tagged with
// the download it belongs to, so a restarted download never takes an older answer.
Sequence KIVPROMO::DownloadImage(std::string url) {
    // If download 1 is restarted as 2, an answer tagged 1 finds downloads_ at 2 and is dropped.
    // The url is a copy, because ImageUrl may change while this sequence is waiting.
    const int download = ++downloads_;
    arrived_.reset();
    engine().service<OutsideServices>().webDownload().get(
        url, [queue = std::weak_ptr<MainThreadQueue>(queue_), self = Ref<KIVPROMO>(this), download](DownloadResult result) {
            if (auto q = queue.lock())
                q->post([self, download, result = std::move(result)]() mutable {
                    if (self && self->downloads_ == download) self->arrived_ = std::move(result);
                });
        });
    // The queue is drained only here. An answer that comes when no download is waiting stays
    // queued until the next one, which drops it by its number.
    co_await waitUntil([this] {
        queue_->drain();
        return arrived_.has_value();
    });
    if (!arrived_->ok) {
        Log::info("promotion", "banner {} not downloaded: {}", url, arrived_->error);
        co_return;
    }
    keepDownload(url, arrived_->body);
}

void KIVPROMO::keepDownload(const std::string& url, const std::string& bytes) {
    const PixelImage picture = Screenshot::decode(bytes);
    // A body that does not decode leaves the sprite from an earlier download in place.
    if (picture.empty()) {
        Log::warn("promotion", "banner {} is not a picture; not shown", url);
        return;
    }
    TextureLoaded = std::make_shared<const Sprite>("promotion banner " + std::to_string(downloads_),
                                                   glm::ivec2{picture.width, picture.height}, bottomUp(picture));
    if (Image* shown = image.get()) shown->setSprite(TextureLoaded);
}

void KIVPROMO::onGui() { placeBanner(canShow && TextureLoaded); }

void KIVPROMO::placeBanner(bool visible) {
    Button* b = button.get();
    if (!b) return;
    GameObject& banner = b->gameObject();
    // Switched only on a change, since onGui comes here again and again.
    if (banner.activeSelf() != visible) banner.setActive(visible);
    if (!visible) return;
    RectTransform& rt = rectTransformOf(banner);
    const Canvas* canvas = rt.canvas();
    // Turns screen pixels into canvas units; without a canvas they are taken as equal.
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const Screen& screen = engine().service<Screen>();
    const glm::vec2 topLeft = bannerTopLeft({screen.width(), screen.height()}, size, position);
    // Anchors and pivot all sit at the top left, so the position below is the offset of the
    // banner's top left corner from that of its parent.
    rt.setAnchors({0, 1}, {0, 1});
    rt.setPivot({0, 1});
    rt.setSize(size / scale);
    // The canvas counts y upwards, hence the minus sign. At scale 2, a corner at (600, 500)
    // becomes (300, -250), and a 200 by 100 banner is sized 100 by 50.
    rt.setAnchoredPosition(glm::vec2{topLeft.x, -topLeft.y} / scale);
}

void KIVPROMO::clicked() { engine().service<OutsideServices>().openLink(CrossPromotionUrl); }

} // namespace ta
