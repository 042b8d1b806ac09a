#include "content/GameContent.h"

#include "content/TestRangeScene.h"
#include "platform/Engine.h"

namespace ta {

void GameContent::registerAll(Engine& engine) {
    engine.scenes().registerScene(TestRangeScene::definition());
}

} // namespace ta
