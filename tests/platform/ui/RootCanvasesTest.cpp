// The render world keeps its list of root canvases between frames: every change that alters
// the list (a canvas in or out, a parent link, a sort order) must be seen on the next call.
#include <functional>

#include "UiTestScene.h"
#include "platform/render/RenderWorld.h"

namespace ta::testing {
namespace {

std::vector<std::string> rootNames(Engine& engine) {
    std::vector<std::string> out;
    for (Canvas* c : engine.service<RenderWorld>().rootCanvases()) out.push_back(c->name());
    return out;
}

// Three canvases: HUD (order 0), Popup (order 5) and Inner (order 1) inside the HUD.
struct Stage {
    Stage() {
        engine.service<Screen>().setSize(1920, 1080);
        hud = make("HUD", nullptr, 0);
        popup = make("Popup", nullptr, 5);
        inner = make("Inner", &hud->transform(), 1);
    }
    Canvas* make(const char* name, Transform* parent, int order) {
        Canvas* c = engine.createObject(name, parent)->addComponent<Canvas>();
        c->setSortOrder(order);
        return c;
    }
    void frame() { engine.frame(kFrame); }
    Engine engine;
    Canvas *hud = nullptr, *popup = nullptr, *inner = nullptr;
};

TEST(RootCanvases, EveryChangeThatAltersTheListIsSeen) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> change;
        std::vector<std::string> roots;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Stage&) {}, {"HUD", "Popup"}},
        {"the inner one taken out of the HUD", [](Stage& f) { f.inner->transform().setParent(nullptr); },
         {"HUD", "Inner", "Popup"}},
        {"the HUD put inside the popup", [](Stage& f) { f.hud->transform().setParent(&f.popup->transform()); },
         {"Popup"}},
        {"the HUD sorted after the popup", [](Stage& f) { f.hud->setSortOrder(9); }, {"Popup", "HUD"}},
        {"the HUD canvas switched off", [](Stage& f) { f.hud->setEnabled(false); }, {"Inner", "Popup"}},
        {"the HUD object deactivated", [](Stage& f) { f.hud->gameObject().setActive(false); }, {"Popup"}},
        {"a canvas added above the popup", [](Stage& f) {
             GameObject* top = f.engine.createObject("Top");
             f.popup->transform().setParent(&top->transform());
             top->addComponent<Canvas>()->setSortOrder(7);
         },
         {"HUD", "Top"}},
        {"the popup destroyed", [](Stage& f) {
             f.engine.destroy(&f.popup->gameObject());
             f.frame();
         },
         {"HUD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage fresh;
        ASSERT_EQ(rootNames(fresh.engine), (std::vector<std::string>{"HUD", "Popup"}));
        fresh.frame();  // a frame in between, as the game has
        c.change(fresh);
        EXPECT_EQ(rootNames(fresh.engine), c.roots);
        EXPECT_EQ(rootNames(fresh.engine), c.roots);  // and the kept answer agrees
    }
}

// A canvas follows the screen when it changes size, whether or not anything else changed.
TEST(RootCanvases, EveryRootCanvasRefitsWhenTheScreenChanges) {
    Stage stage;
    stage.frame();
    stage.frame();
    stage.engine.service<Screen>().setSize(1280, 720);
    stage.frame();
    for (Canvas* c : {stage.hud, stage.popup}) EXPECT_EQ(glm::vec2(c->transform().position()), glm::vec2(640, 360)) << c->name();
    stage.engine.service<Screen>().setSize(800, 600);
    stage.frame();
    for (Canvas* c : {stage.hud, stage.popup}) EXPECT_EQ(glm::vec2(c->transform().position()), glm::vec2(400, 300)) << c->name();
}

} // namespace
} // namespace ta::testing
