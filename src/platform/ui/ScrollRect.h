// A scroll view: dragging moves its content inside the viewport; released, the content keeps
// moving with its velocity (inertia) and slows down, or stops at once with inertia off; an elastic
// view pulls content back inside its bounds. Moves with unscaled time, after the frame's updates.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiEvent.h"

namespace ta {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    // The visible area; this object's own rectangle unless set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType type) { movement_ = type; }
    // Seconds an elastic view takes to pull its content back.
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds);
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // Fraction of the velocity kept after one second.
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float rate);

    // Content units per second.
    const glm::vec2& velocity() const { return velocity_; }
    void setVelocity(const glm::vec2& v) { velocity_ = v; }
    bool dragging() const { return dragging_; }

    // 0 with the content's left edge at the viewport's left, 1 with its right edge at the right.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    // 0 with the content's bottom at the viewport's bottom, 1 with its top at the top.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);

    // Scroll bars kept in step both ways.
    void setHorizontalScrollbar(Scrollbar* bar);
    void setVerticalScrollbar(Scrollbar* bar);
    Scrollbar* horizontalScrollbar() const { return hBar_.get(); }
    Scrollbar* verticalScrollbar() const { return vBar_.get(); }

    // The normalised position after every move.
    UiEvent<glm::vec2>& onValueChanged() { return onValueChanged_; }

    // Stops the content where it is.
    void stopMovement() { velocity_ = glm::vec2(0.0f); }

    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void lateUpdate() override;

private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    Bounds bounds() const;
    float normalizedPosition(int axis) const;
    void setNormalizedPosition(int axis, float value);
    glm::vec2 overshoot(const Bounds& b, const glm::vec2& shift) const;
    void moveContent(const glm::vec2& viewportDelta);
    void syncScrollbars();
    void bindScrollbar(Scrollbar* bar, int axis);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 dragStartLocal_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 lastContentPosition_{0.0f};
    bool hasLastPosition_ = false;
    Ref<Scrollbar> hBar_, vBar_;
    int hBarListener_ = 0, vBarListener_ = 0;
    bool syncing_ = false;
    UiEvent<glm::vec2> onValueChanged_;
};

} // namespace ta
