// Sharing and rating: Share saves the frame as "shared img.png" in the cache folder, then opens
// the share sheet with it (with no sheet on the system, an on-screen note names the file); Rate
// opens the store page.
#pragma once
#include <filesystem>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"
#include "platform/window/PixelImage.h"

namespace ta {

class GameObject;
class Text;

class KIVSO : public Component {
public:
    static constexpr const char* kFileName = "shared img.png";
    static constexpr const char* kSubject = "I'm playing this awesome game!";
    static constexpr double kNoteSeconds = 4.0;

    inline static Ref<KIVSO> instance;
    static KIVSO* Instance() { return instance.get(); }

    std::string url;        // the store page: the shared text and the rating link
    Ref<Text> note;         // where the saved file is named when no share sheet opened

    void Share();
    void Rate();
    std::filesystem::path sharedFile() const;

    void awake() override;
    void onDestroy() override;

private:
    Sequence TakeScreenshotAndShare();
    void saveAndShare(const PixelImage& frame);
    void showNote(const std::string& text);
};

} // namespace ta
