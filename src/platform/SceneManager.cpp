/*
 * Keeps the registered scenes and swaps one for another at the end of a frame. The loadScene and
 * loadSceneAsync calls only record which scene is wanted; endOfFrame() then either rebuilds at
 * once or advances the background load by one step. While a background load exists it is served
 * first, and a plain request waits. loadNow() skips the queue and replaces the scene inside the
 * call.
 */
#include "platform/SceneManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ta {

void SceneManager::registerScene(SceneDefinition scene) {
    // A scene with a known name is replaced in place, so the positions held in pending_ and
    // asyncScene_ stay right.
    for (auto& s : scenes_) {
        if (s.name == scene.name) {
            s = std::move(scene);
            return;
        }
    }
    scenes_.push_back(std::move(scene));
}

bool SceneManager::hasScene(const std::string& name) const { return byName(name) != nullptr; }

const SceneDefinition* SceneManager::byName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

const SceneDefinition* SceneManager::byIndex(int index) const {
    for (auto& s : scenes_)
        if (s.buildIndex == index) return &s;
    return nullptr;
}

bool SceneManager::loadScene(const std::string& name) {
    const SceneDefinition* s = byName(name);
    if (!s) {
        Log::error("scene", "no scene named \"{}\"", name);
        return false;
    }
    // A position survives growth of scenes_, where a pointer might not. A second request before
    // the end of the frame overwrites the first.
    pending_ = static_cast<int>(s - scenes_.data());
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    const SceneDefinition* s = byIndex(buildIndex);
    if (!s) {
        Log::error("scene", "no scene with build index {}", buildIndex);
        return false;
    }
    pending_ = static_cast<int>(s - scenes_.data());
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    const SceneDefinition* s = byIndex(buildIndex);
    if (!s) {
        Log::error("scene", "no scene with build index {}", buildIndex);
        return nullptr;
    }
    // The caller gets the running operation even when it asked for a different scene.
    if (async_) return async_;  // one background load at a time
    async_ = std::make_shared<AsyncOperation>();
    asyncScene_ = static_cast<int>(s - scenes_.data());
    asyncStage_ = 0;
    return async_;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
    const SceneDefinition* s = byName(name);
    if (!s) {
        Log::error("scene", "no scene named \"{}\"", name);
        return nullptr;
    }
    return loadSceneAsync(s->buildIndex);
}

bool SceneManager::loadNow(const std::string& name) {
    const SceneDefinition* s = byName(name);
    if (!s) {
        Log::error("scene", "no scene named \"{}\"", name);
        return false;
    }
    replaceWith(*s);
    return true;
}

void SceneManager::replaceWith(const SceneDefinition& scene) {
    engine_.unloadScene();
    // Name and index change before the stages run, so a stage that asks for the active scene gets
    // the new one.
    activeName_ = scene.name;
    activeIndex_ = scene.buildIndex;
    engine_.build([&] {
        for (const auto& stage : scene.stages) stage(engine_);
    });
}

void SceneManager::endOfFrame() {
    if (async_) {
        const SceneDefinition& scene = scenes_[static_cast<size_t>(asyncScene_)];
        const size_t total = scene.stages.size();
        if (asyncStage_ < total) {
            // One stage a frame, built out of sight under the staging root.
            engine_.beginStaging();
            engine_.build([&] { scene.stages[asyncStage_](engine_); });
            engine_.endStagingStage();
            asyncStage_++;
            // With two stages progress reads 0.3, then 0.6; the next call sets 0.9 and the one
            // after that swaps. The total + 1 keeps 0.9 for the frame after the last stage.
            async_->progress_ = 0.9f * static_cast<float>(asyncStage_) / static_cast<float>(total + 1);
            return;
        }
        if (async_->progress_ < 0.9f) {
            async_->progress_ = 0.9f;
            return;
        }
        swapInStaged(scene);
        return;
    }
    if (pending_ >= 0) {
        const SceneDefinition& scene = scenes_[static_cast<size_t>(pending_)];
        // Cleared before the build, so a loadScene() made by a stage is kept for the next end of
        // frame.
        pending_ = -1;
        replaceWith(scene);
    }
}

void SceneManager::swapInStaged(const SceneDefinition& scene) {
    engine_.unloadScene();
    activeName_ = scene.name;
    activeIndex_ = scene.buildIndex;
    engine_.finishStaging();
    // The caller may still hold the operation, so its final state is written before this side lets
    // go of it. Clearing pending_ below drops a plain load requested while the background one was
    // running.
    async_->progress_ = 1.0f;
    async_->done_ = true;
    async_.reset();
    asyncScene_ = -1;
    pending_ = -1;
}

} // namespace ta
