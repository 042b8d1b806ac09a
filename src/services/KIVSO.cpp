/*
 * Shares a picture of the game and opens the store page. Share starts a sequence that waits for
 * the end of the frame and asks the screen capture for it; the capture's callback writes the file
 * and only then opens the share sheet. When the sheet does not open, a note on screen names the
 * saved file for a few seconds.
 */
#include "services/KIVSO.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/outside/OutsideServices.h"
#include "platform/outside/ScreenCapture.h"
#include "platform/ui/Text.h"
#include "platform/window/Screenshot.h"
#include "services/ServiceSettings.h"

namespace ta {

namespace {
// The share is a picture of the screen: an opaque one, whatever the back buffer's alpha holds.
PixelImage opaque(PixelImage image) {
    // Pixels are four bytes each with alpha last, so a two-pixel image has bytes 3 and 7 set.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}
} // namespace

void KIVSO::awake() {
    instance = this;
    url = ServiceSettings::load().storeUrl;
}

void KIVSO::onDestroy() {
    // A newer component that has already taken the place in awake keeps it.
    if (instance.get() == this) instance = nullptr;
}

std::filesystem::path KIVSO::sharedFile() const {
    const std::filesystem::path& cache = engine().config().cacheFolder;
    return cache.empty() ? std::filesystem::path{} : cache / kFileName;
}

void KIVSO::Share() { startSequence(TakeScreenshotAndShare()); }

void KIVSO::Rate() { engine().service<OutsideServices>().openLink(url); }

Sequence KIVSO::TakeScreenshotAndShare() {
    co_await endOfFrame();
    // The callback holds a Ref rather than a bare pointer, so a frame that arrives after this
    // component is gone is dropped.
    const bool asked = engine().service<ScreenCapture>().request([self = Ref<KIVSO>(this)](const PixelImage& frame) {
        if (self) self->saveAndShare(frame);
    });
    if (!asked) Log::info("share", "nothing is drawn in this run: no picture to share");
}

// The sheet opens only once the file is in place.
void KIVSO::saveAndShare(const PixelImage& frame) {
    const std::filesystem::path file = sharedFile();
    if (file.empty() || !Screenshot::write(file, opaque(frame))) {
        Log::warn("share", "cannot save the picture to share in the cache folder; nothing is shared");
        return;
    }
    if (!engine().service<OutsideServices>().shareSheet().share(file, kSubject, url))
        showNote("Saved " + file.string());
}

void KIVSO::showNote(const std::string& text) {
    Log::info("share", "{}", text);
    Text* shown = note.get();
    if (!shown) return;
    shown->setText(text);
    shown->gameObject().setActive(true);
    // Drops the hide still pending from an earlier note; otherwise a note shown 3 s after the
    // first would vanish after 1 s instead of 4.
    cancelInvokes();
    invoke(kNoteSeconds, [self = Ref<KIVSO>(this)] {
        if (self && self->note) self->note->gameObject().setActive(false);
    });
}

} // namespace ta
