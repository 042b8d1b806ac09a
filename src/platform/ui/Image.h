// A sprite (or a plain rectangle) drawn in its RectTransform, tinted by its colour. A filled image
// shows only the fill amount of itself, cut along its fill method (reload overlays, bars).
#pragma once
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace ta {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    // Horizontal and Vertical fill from the origin side; Radial360 sweeps clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: ignored.
    using FillOrigin = int;

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    // Looks the sprite up in the sprite registry (a visible stand-in when it is missing).
    void setSprite(const std::string& name);

    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    // 0 to 1, clamped.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the rectangle to the sprite's native size; without a sprite it does nothing.
    void setNativeSize();

private:
    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

} // namespace ta
