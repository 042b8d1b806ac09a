/*
 * Builds the highlight once, hidden, and gives it to the focus component, which has a single frame
 * to work with for all its buttons. The four bars are anchored to the frame's edges, so resizing
 * the frame is enough to fit another button.
 */
#include "content/FocusFrame.h"

#include "content/UiFactory.h"
#include "menu/MenuFocus.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ta {

namespace {

constexpr glm::vec4 kFocusColor{1.0f, 0.92f, 0.35f, 1};
constexpr float kFocusBar = 8.0f;

} // namespace

void FocusFrame::build(Engine& engine, Transform& parent, MenuFocus& focus, int sortOrder) {
    GameObject* canvas = UiFactory::canvas(engine, "Focus", &parent, sortOrder);
    rectTransformOf(*canvas);
    GameObject* frame = engine.createObject("FocusFrame", &canvas->transform());
    rectTransformOf(*frame).setSize({100, 100});
    struct Edge {
        const char* name;
        glm::vec2 min, max, size;
    };
    // Each bar stretches between its two anchors and adds its size to that span. Zero means
    // exactly the frame's length: on the 100 by 100 frame the top bar is 100 by 8, and its
    // thickness stays 8 at any frame size.
    const Edge edges[] = {{"Top", {0, 1}, {1, 1}, {0, kFocusBar}},
                          {"Bottom", {0, 0}, {1, 0}, {0, kFocusBar}},
                          {"Left", {0, 0}, {0, 1}, {kFocusBar, 0}},
                          {"Right", {1, 0}, {1, 1}, {kFocusBar, 0}}};
    for (const Edge& e : edges) {
        GameObject* bar = engine.createObject(e.name, &frame->transform());
        RectTransform& rt = rectTransformOf(*bar);
        rt.setAnchors(e.min, e.max);
        rt.setSizeDelta(e.size);
        rt.setAnchoredPosition({0, 0});
        Image* image = bar->addComponent<Image>();
        image->setColor(kFocusColor);
        // Otherwise a bar could catch a press meant for the button it surrounds.
        image->setRaycastTarget(false);
    }
    frame->setActive(false);
    focus.frame = frame;
}

} // namespace ta
