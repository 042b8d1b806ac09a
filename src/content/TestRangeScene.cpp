/*
 * Builds a one-stage scene: a root with eight children in a row along x, each turned about its own
 * y axis by a small component on every update.
 */
#include "content/TestRangeScene.h"

#include "platform/Engine.h"

namespace ta {

namespace {
class Spinner : public Component {
public:
    float degreesPerSecond = 90.0f;
    void update() override { transform().rotate({0.0f, degreesPerSecond * Time::deltaTime(), 0.0f}); }
};
} // namespace

SceneDefinition TestRangeScene::definition() {
    SceneDefinition def;
    def.name = kName;
    def.buildIndex = 100;
    def.stages.push_back([](Engine& engine) {
        GameObject* root = engine.createObject("TestRange");
        for (int i = 0; i < 8; ++i) {
            GameObject* o = engine.createObject("Spinner" + std::to_string(i), &root->transform());
            o->transform().setLocalPosition({static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
            // The last child, i = 7, sits at x = 14 and turns at 240 degrees per second.
            o->addComponent<Spinner>()->degreesPerSecond = 30.0f * static_cast<float>(i + 1);
        }
    });
    return def;
}

} // namespace ta
