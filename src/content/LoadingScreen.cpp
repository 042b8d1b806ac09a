/*
 * Builds two hidden loading screens on one shared canvas and stores their parts in the loader. One
 * helper lays out either screen; it returns the screen and writes the bar and the percentage text
 * through reference parameters bound to the loader's own fields. Both displays start at zero and
 * are not moved here: whoever holds the loader's fields updates them.
 */
#include "content/LoadingScreen.h"

#include <string>

#include "battle/LoadScenes.h"
#include "content/MenuScreenKit.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ta {

namespace {

constexpr glm::vec4 kLoadingBack{0.04f, 0.05f, 0.09f, 1};
constexpr glm::vec4 kLoadingTrack{0.18f, 0.20f, 0.28f, 1};
// Above the canvases that keep canvasOf's default order of 0.
constexpr int kLoadingSortOrder = 30;

GameObject* loadingScreen(Engine& engine, Transform& canvas, const std::string& name, const std::string& heading,
                          Ref<Slider>& bar, Ref<Text>& percent) {
    GameObject* screen = MenuScreenKit::fullScreen(engine, name, canvas, kLoadingBack);
    Transform& s = screen->transform();
    UiFactory::label(engine, "Heading", s, {0.5f, 0.62f}, {0, 0}, {1400, 160}, heading, 110, UiFactory::kTextGold);
    UiFactory::label(engine, "Loading", s, {0.5f, 0.45f}, {0, 0}, {800, 80}, "LOADING", 48);
    GameObject* track = UiFactory::panel(engine, "Slider", s, {0.5f, 0.35f}, {0, 0}, {1100, 46}, kLoadingTrack);
    GameObject* fill = engine.createObject("Fill", &track->transform());
    RectTransform& fillRect = rectTransformOf(*fill);
    // Corner anchors with a zero size delta stretch the fill over the whole track; the slider is
    // then given this rectangle to show its value with.
    fillRect.setAnchors({0, 0}, {1, 1});
    fillRect.setSizeDelta({0, 0});
    fill->addComponent<Image>()->setColor(UiFactory::kButton);
    Slider* slider = track->addComponent<Slider>();
    // Progress is only displayed, so the player must not be able to drag the bar.
    slider->setInteractable(false);
    slider->setFillRect(&fillRect);
    slider->setValue(0);
    bar = slider;
    percent = UiFactory::label(engine, "Percent", s, {0.5f, 0.27f}, {0, 0}, {400, 80}, "0%", 48);
    screen->setActive(false);
    return screen;
}

} // namespace

void LoadingScreen::build(Engine& engine, Transform& root, LoadScenes& loader) {
    GameObject* canvas = MenuScreenKit::canvasOf(engine, "Loading", root, kLoadingSortOrder);
    loader.loadingScene1 = loadingScreen(engine, canvas->transform(), "LoadingScene1", "DEATHMATCH", loader.slider1,
                                         loader.progressText1);
    loader.loadingScene2 = loadingScreen(engine, canvas->transform(), "LoadingScene2", "CAMPAIGN", loader.slider2,
                                         loader.progressText2);
}

} // namespace ta
