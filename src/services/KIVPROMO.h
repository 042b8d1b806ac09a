// The cross-promotion banner: an image downloaded from the web, drawn as a button 10 px from a
// corner of the screen while shown; a click opens the promotion link. A download is kept only
// when it succeeded and decodes as a picture.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"
#include "platform/outside/MainThreadQueue.h"
#include "platform/outside/WebDownload.h"
#include "platform/ui/Sprite.h"

namespace ta {

class Button;
class Image;

enum class CrossPromotionPosition { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3 };

class KIVPROMO : public Component {
public:
    static constexpr float kMargin = 10.0f;

    inline static Ref<KIVPROMO> instance;
    static KIVPROMO* Instance() { return instance.get(); }

    std::string CrossPromotionUrl;
    std::string ImageUrl;
    SpritePtr TextureLoaded;
    bool canShow = false;
    glm::vec2 size{0.0f};
    CrossPromotionPosition position = CrossPromotionPosition::TopLeft;

    // The drawn banner: a button whose image shows the texture (made by the scene).
    Ref<Button> button;
    Ref<Image> image;

    void SetupCrossPromotion(const std::string& clickUrl, const std::string& imageUrl, const glm::vec2& bannerSize,
                             CrossPromotionPosition corner);
    void LoadImage();
    void ShowPromotion() { canShow = true; }
    void HidePromotion() { canShow = false; }
    // The banner's top-left corner in screen pixels, y down from the top.
    static glm::vec2 bannerTopLeft(const glm::vec2& screen, const glm::vec2& banner, CrossPromotionPosition corner);

    void awake() override;
    void start() override;
    void onGui() override;
    void onDestroy() override;

private:
    Sequence DownloadImage(std::string url);
    void keepDownload(const std::string& url, const std::string& bytes);
    void placeBanner(bool visible);
    void clicked();

    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
    SequenceHandle download_;
    int downloads_ = 0;                     // downloads started, the last one's number
    std::optional<DownloadResult> arrived_; // the last download's answer, on the main thread
};

} // namespace ta
