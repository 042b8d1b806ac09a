#include "content/DeathmatchScreen.h"

#include <string>

#include "battle/LoadScenes.h"
#include "content/MenuScreenKit.h"
#include "content/UiFactory.h"
#include "menu/MenuScreenTable.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ta {

namespace {

using Kit = MenuScreenKit;

constexpr glm::vec4 kBarBack{0.05f, 0.05f, 0.07f, 0.9f};

Slider* statBar(Engine& engine, Transform& parent, const std::string& name, const std::string& caption, float y) {
    UiFactory::label(engine, name + "Caption", parent, {0.5f, 0.5f}, {-220, y}, {260, 60}, caption, 36,
                     UiFactory::kTextLight, TextAnchor::MiddleLeft);
    GameObject* bar = UiFactory::panel(engine, name, parent, {0.5f, 0.5f}, {150, y}, {400, 34}, kBarBack);
    bar->getComponent<Image>()->setRaycastTarget(false);
    GameObject* fill = engine.createObject("Fill", &bar->transform());
    RectTransform& fillRect = rectTransformOf(*fill);
    fillRect.setAnchors({0, 0}, {1, 1});
    fillRect.setSizeDelta({0, 0});
    Image* fillImage = fill->addComponent<Image>();
    fillImage->setColor(UiFactory::kButton);
    fillImage->setRaycastTarget(false);
    Slider* slider = bar->addComponent<Slider>();
    slider->setInteractable(false);
    slider->setFillRect(&fillRect);
    slider->setWholeNumbers(true);
    return slider;
}

} // namespace

GameObject* DeathmatchScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game, LoadScenes& loader) {
    GameObject* screen = Kit::titledScreen(engine, canvas, "Mode1", Kit::kScreenBack, Kit::awayOf(MenuScreen::Deathmatch),
                                           "Title", "DEATHMATCH", Kit::run(game, &StartSceneGame::BackToHome));
    Transform& s = screen->transform();
    UiFactory::label(engine, "Rules", s, {0.5f, 1}, {0, -170}, {1500, 60}, "Five rounds against three tanks", 36);
    const Kit::TankPanel panel = Kit::tankPanel(engine, s, {0.3f, 0.52f}, game);
    game.imgTankMode1 = panel.picture;
    game.lockTankMode1 = panel.lock;
    game.nextMode1 = panel.next;
    game.preMode1 = panel.pre;
    GameObject* stats = UiFactory::panel(engine, "Stats", s, {0.71f, 0.6f}, {0, 0}, {760, 330}, UiFactory::kPanel);
    game.bloodSlider = statBar(engine, stats->transform(), "HealthBar", "HEALTH", 90);
    game.damageSlider = statBar(engine, stats->transform(), "DamageBar", "DAMAGE", 0);
    game.launchForceSlider = statBar(engine, stats->transform(), "LaunchForceBar", "RANGE", -90);
    game.playMode1 = Kit::playButton(engine, s, {0.72f, 0.22f}, loader, LoadScenes::kDeathmatchScene);
    screen->setActive(false);
    return screen;
}

} // namespace ta
