/*
 * Creates UI objects under a given parent, sets their rectangle and adds the components that draw
 * them. The builders stack on one another: the HUD canvas is a portrait canvas with a fixed side,
 * which is a plain canvas with one more setting, and a button is a panel with a Button and an
 * optional label. Each call makes a new object and keeps no record of it, so the caller holds on
 * to the returned pointer if it needs the element later.
 */
#include "content/UiFactory.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/OrientedPosition.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ta {

GameObject* UiFactory::canvas(Engine& engine, const std::string& name, Transform* parent, int sortOrder) {
    GameObject* o = engine.createObject(name, parent);
    Canvas* canvas = o->addComponent<Canvas>();
    canvas->setSortOrder(sortOrder);
    canvas->setScaleMode(Canvas::ScaleMode::Expand);
    return o;
}

GameObject* UiFactory::portraitCanvas(Engine& engine, const std::string& name, Transform* parent, int sortOrder,
                                      float side) {
    GameObject* o = canvas(engine, name, parent, sortOrder);
    o->getComponent<Canvas>()->setPortraitReference({side, side});
    return o;
}

// The current position is read here as the landscape one, so the element must already be in its
// place when this is called.
void UiFactory::reflowInPortrait(GameObject& element, const glm::vec2& portraitOffset) {
    const glm::vec2 built = rectTransformOf(element).anchoredPosition();
    element.addComponent<OrientedPosition>()->setPositions(built, portraitOffset);
}

GameObject* UiFactory::hudCanvas(Engine& engine, const std::string& name, Transform* parent, int sortOrder) {
    return portraitCanvas(engine, name, parent, sortOrder, kHudPortraitSide);
}

GameObject* UiFactory::panel(Engine& engine, const std::string& name, Transform& parent, const glm::vec2& anchor,
                             const glm::vec2& offset, const glm::vec2& size, const glm::vec4& color) {
    GameObject* o = engine.createObject(name, &parent);
    RectTransform& rt = rectTransformOf(*o);
    // With both anchors on one point the rectangle does not stretch with its parent, and its size
    // is simply the one given.
    rt.setAnchors(anchor, anchor);
    rt.setSize(size);
    rt.setAnchoredPosition(offset);
    o->addComponent<Image>()->setColor(color);
    return o;
}

GameObject* UiFactory::fullPanel(Engine& engine, const std::string& name, Transform& parent, const glm::vec4& color) {
    GameObject* o = engine.createObject(name, &parent);
    RectTransform& rt = rectTransformOf(*o);
    rt.setAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners the size delta is the difference from the parent's
    // size, so zero fills it exactly.
    rt.setSizeDelta({0, 0});
    rt.setAnchoredPosition({0, 0});
    o->addComponent<Image>()->setColor(color);
    return o;
}

Text* UiFactory::label(Engine& engine, const std::string& name, Transform& parent, const glm::vec2& anchor,
                       const glm::vec2& offset, const glm::vec2& size, const std::string& text, int fontSize,
                       const glm::vec4& color, TextAnchor align) {
    GameObject* o = engine.createObject(name, &parent);
    RectTransform& rt = rectTransformOf(*o);
    rt.setAnchors(anchor, anchor);
    rt.setSize(size);
    rt.setAnchoredPosition(offset);
    Text* t = o->addComponent<Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setColor(color);
    t->setAlignment(align);
    // Text lets the pointer through; otherwise a caption lying over its button could catch the
    // click meant for the button.
    t->setRaycastTarget(false);
    return t;
}

Button* UiFactory::button(Engine& engine, const std::string& name, Transform& parent, const glm::vec2& anchor,
                          const glm::vec2& offset, const glm::vec2& size, const std::string& caption,
                          const glm::vec4& color, int fontSize) {
    GameObject* o = panel(engine, name, parent, anchor, offset, size, color);
    Button* b = o->addComponent<Button>();
    // The caption gets the button's full size and sits at its centre, so it stays centred on a
    // button of any size. An empty caption makes no child at all.
    if (!caption.empty()) label(engine, "Caption", o->transform(), {0.5f, 0.5f}, {0, 0}, size, caption, fontSize);
    return b;
}

} // namespace ta
