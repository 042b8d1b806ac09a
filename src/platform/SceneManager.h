// Scenes registered by name and build index, each built by its scene data in stages.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ta {

class Engine;

struct SceneDefinition {
    std::string name;
    int buildIndex = -1;
    // Each stage builds part of the scene; a synchronous load runs them all at once.
    std::vector<std::function<void(Engine&)>> stages;
};

class AsyncOperation {
public:
    float progress() const { return progress_; }  // 0 to 0.9 while building, 1 when done
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void registerScene(SceneDefinition scene);
    bool hasScene(const std::string& name) const;
    // Replaces the current scene at the end of this frame. False when no such scene exists.
    bool loadScene(const std::string& name);
    bool loadScene(int buildIndex);
    // Builds the scene in stages over the following frames, then replaces the current one.
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);

    const std::string& activeSceneName() const { return activeName_; }
    int activeBuildIndex() const { return activeIndex_; }
    bool loadPending() const { return pending_ >= 0 || async_ != nullptr; }

    // Engine::frame, step 6.
    void endOfFrame();
    // Loads at once, outside any frame (program start, tests).
    bool loadNow(const std::string& name);

private:
    const SceneDefinition* byName(const std::string& name) const;
    const SceneDefinition* byIndex(int index) const;
    void replaceWith(const SceneDefinition& scene);
    void swapInStaged(const SceneDefinition& scene);

    Engine& engine_;
    std::vector<SceneDefinition> scenes_;
    int pending_ = -1;  // position in scenes_
    std::shared_ptr<AsyncOperation> async_;
    int asyncScene_ = -1;
    size_t asyncStage_ = 0;
    std::string activeName_;
    int activeIndex_ = -1;
};

} // namespace ta
