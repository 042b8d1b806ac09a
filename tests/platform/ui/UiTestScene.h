// A screen-space canvas on a 1920 x 1080 screen (one canvas unit per pixel) and helpers that
// place images and feed pointer events frame by frame.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace ta::testing {

constexpr double kFrame = 1.0 / 60.0;

// Writes every pointer event it hears as "name:event" (with the pointer id for drags).
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    explicit PointerRecorder(std::vector<std::string>& log) : log_(log) {}
    void onPointerDown(PointerEventData& e) override { write("down", e); }
    void onPointerUp(PointerEventData& e) override { write("up", e); }
    void onPointerClick(PointerEventData& e) override { write("click", e); }
    void onBeginDrag(PointerEventData& e) override { write("begin", e); }
    void onDrag(PointerEventData& e) override {
        write("drag", e);
        lastDrag = e.position;
    }
    void onEndDrag(PointerEventData& e) override { write("end", e); }
    glm::vec2 lastDrag{0.0f};

private:
    void write(const char* what, const PointerEventData& e) {
        log_.push_back(name() + ":" + what + (e.pointerId ? "#" + std::to_string(e.pointerId) : ""));
    }
    std::vector<std::string>& log_;
};

class UiScene : public ::testing::Test {
public:  // the routing table arranges scenes through these
    UiScene() {
        engine.service<Screen>().setSize(1920, 1080);
        canvas = makeCanvas("Canvas", 0);
    }

    Canvas* makeCanvas(const std::string& name, int sortOrder) {
        GameObject* o = engine.createObject(name);
        Canvas* c = o->addComponent<Canvas>();
        c->setSortOrder(sortOrder);
        return c;
    }

    // An image of `size` centred at `center` (pixels from the canvas's bottom left).
    GameObject* image(const std::string& name, const glm::vec2& center, const glm::vec2& size, Transform* parent = nullptr) {
        GameObject* o = engine.createObject(name, parent ? parent : &canvas->transform());
        RectTransform* rt = o->addComponent<RectTransform>();
        rt->setAnchors({0, 0}, {0, 0});
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(center);
        o->addComponent<Image>();
        return o;
    }

    PointerRecorder* recorder(GameObject* o) { return o->addComponent<PointerRecorder>(log); }

    void pointer(PointerPhase phase, glm::vec2 at, int id = 0) { engine.input().pushPointer({id, phase, at}); }
    void frame() { engine.frame(kFrame); }
    void tap(glm::vec2 at, int id = 0) {
        pointer(PointerPhase::Down, at, id);
        frame();
        pointer(PointerPhase::Up, at, id);
        frame();
    }

    Engine engine;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

} // namespace ta::testing
