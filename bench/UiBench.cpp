// Pointer dispatch over a full screen of UI: 2,000 elements in panels of buttons, a held pointer
// moving and a tap landing somewhere every frame.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kPanels = 40;  // a button is an image with a label: three of every four elements below

ta::GameObject* element(ta::Engine& engine, const char* name, ta::Transform& parent, glm::vec2 center, glm::vec2 size) {
    ta::GameObject* o = engine.createObject(name, &parent);
    ta::RectTransform* rt = o->addComponent<ta::RectTransform>();
    rt->setAnchors({0, 0}, {0, 0});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(center);
    return o;
}

// About `elements` graphics: panels of buttons (image plus label) laid over the whole screen.
int buildScreen(ta::Engine& engine, int elements, int& clicks) {
    engine.service<ta::Screen>().setSize(1920, 1080);
    ta::GameObject* root = engine.createObject("Canvas");
    root->addComponent<ta::Canvas>();
    const int perPanel = std::max(1, (elements / kPanels - 1) / 2);  // buttons per panel
    int made = 0;
    for (int p = 0; p < kPanels; ++p) {
        const glm::vec2 panelCenter(96.0f + 192.0f * (p % 10), 135.0f + 270.0f * (p / 10));
        ta::GameObject* panel = element(engine, "Panel", root->transform(), panelCenter, {180, 260});
        panel->addComponent<ta::Image>();
        ++made;
        for (int b = 0; b < perPanel; ++b) {
            const glm::vec2 at(10.0f + 16.0f * (b % 10), 10.0f + 24.0f * (b / 10));
            ta::GameObject* button = element(engine, "Button", panel->transform(), at, {14, 20});
            button->addComponent<ta::Image>();
            button->addComponent<ta::Button>()->onClick().addListener([&clicks] { ++clicks; });
            ta::GameObject* label = element(engine, "Label", button->transform(), {7, 10}, {12, 16});
            label->addComponent<ta::Text>()->setText("Buy");
            made += 2;
        }
    }
    return made;
}

void BM_UiDispatch(benchmark::State& state) {
    ta::Engine engine;
    int clicks = 0;
    const int made = buildScreen(engine, static_cast<int>(state.range(0)), clicks);
    ta::Input& input = engine.input();
    input.pushPointer({1, ta::PointerPhase::Down, {960, 540}});
    engine.frame(1.0 / 60);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const glm::vec2 drag(960.0f + static_cast<float>(frame % 200), 540.0f);
        const glm::vec2 tap(static_cast<float>((frame * 37) % 1920), static_cast<float>((frame * 53) % 1080));
        input.pushPointer({1, ta::PointerPhase::Move, drag});
        input.pushPointer({2, ta::PointerPhase::Down, tap});
        input.pushPointer({2, ta::PointerPhase::Up, tap});
        engine.frame(1.0 / 60);
    }
    benchmark::DoNotOptimize(clicks);
    state.counters["elements"] = made;
    state.SetItemsProcessed(state.iterations() * 3);  // pointer events
}
BENCHMARK(BM_UiDispatch)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
