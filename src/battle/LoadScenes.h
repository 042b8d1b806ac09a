// The start menu's loader of the battle scenes: it stops the demo battle's tanks and the start
// scene's hazards, shows the loading screen of the mode and loads the scene in the background,
// filling both screens' bars and percentages from the load's progress.
#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"

namespace ta {

class AsyncOperation;
class Slider;
class Text;

class LoadScenes : public Component {
public:
    static constexpr int kDeathmatchScene = 1;
    static constexpr int kCampaignScene = 2;
    // The engine reports at most this while a scene is still being built.
    static constexpr float kBuildingProgressEnd = 0.9f;

    // --- scene data ---
    Ref<GameObject> loadingScene1, loadingScene2;
    Ref<Slider> slider1, slider2;
    Ref<Text> progressText1, progressText2;

    // The play controls' action: 1 a deathmatch, 2 a campaign level. A tap while a load is
    // already under way is ignored, so a double tap loads once.
    void LoadScenesLevel(int sceneIndex);
    Sequence LoadAsynchronously(int sceneIndex);

    bool loading() const { return loading_; }

    // The bar's value for a load's progress: progress / 0.9, clamped to 0..1.
    static float shownProgress(float progress);
    // The percentage text of a bar value: the whole percent followed by "%".
    static std::string percentText(float shown);

private:
    void stopDemoTanks();
    void stopHazards();
    void showLoadingScreen(int sceneIndex);
    void showProgress(float progress);

    bool loading_ = false;
};

} // namespace ta
