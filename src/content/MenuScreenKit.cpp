/*
 * Supplies the pieces from which the start menu's screens are put together. The larger builders
 * call the smaller ones: a titled screen is a full panel plus a title and a back button, and a
 * tank panel is two pictures plus two arrow buttons. Controls reach the menu's controller or the
 * scene loader through stored actions that hold a Ref and test it at each click. Values that
 * depend on the screen, such as a slider's range or a tank's name, are left for the caller or the
 * controller to fill in.
 */
#include "content/MenuScreenKit.h"

#include "battle/LoadScenes.h"
#include "content/SkillIcons.h"
#include "content/UiFactory.h"
#include "menu/MenuScreenTable.h"
#include "menu/StartSceneGame.h"
#include "menu/TankBrowser.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ta {

namespace {

constexpr glm::vec2 kBackOffset{130, -80};
constexpr glm::vec2 kBackSize{200, 100};
constexpr glm::vec2 kTitleOffset{0, -90};
constexpr float kTankPictureScale = 2.6f;
// The arrows sit close enough to the picture to read as its own, clear of the panels beside it.
constexpr float kTankArrowReach = 300.0f;
constexpr glm::vec2 kTankArrowSize{110, 170};
// Over the picture, and just over the PLAY button that a locked tank disables.
constexpr float kTankNameHeight = 250.0f;
// PLAY is 150 high and reaches 75 above its anchor; the hint, 90 high and centred at 125, begins
// at 80, which leaves 5 units between them.
constexpr float kLockedHintHeight = 125.0f;
constexpr glm::vec4 kLockedHintColor{1.0f, 0.78f, 0.45f, 1.0f};

} // namespace

GameObject* MenuScreenKit::canvasOf(Engine& engine, const std::string& name, Transform& parent, int sortOrder) {
    GameObject* o = engine.createObject(name, &parent);
    // The result is not needed: the call makes sure the object has its rectangle before the canvas
    // is added.
    rectTransformOf(*o);
    Canvas* canvas = o->addComponent<Canvas>();
    canvas->setSortOrder(sortOrder);
    canvas->setScaleMode(Canvas::ScaleMode::Expand);  // as UiFactory's canvases: nothing is cut
    return o;
}

// Adds a listener and keeps those already there, so a second call makes one click run both
// actions. The same button comes back, which lets a call wrap the one that creates it; it must not
// be null.
Button* MenuScreenKit::onClick(Button* button, Action action) {
    button->onClick().addListener(std::move(action));
    return button;
}

// Binds a parameterless method to the controller. The Ref is tested when the action runs, not when
// it is made, so a click with no controller left does nothing.
MenuScreenKit::Action MenuScreenKit::run(StartSceneGame& game, void (StartSceneGame::*op)()) {
    return [ref = Ref<StartSceneGame>(&game), op] {
        if (ref) (ref.get()->*op)();
    };
}

GameObject* MenuScreenKit::fullScreen(Engine& engine, const std::string& name, Transform& parent,
                                      const glm::vec4& color, const glm::vec2& at) {
    GameObject* o = UiFactory::fullPanel(engine, name, parent, color);
    // Moving the panel carries along whatever is later laid out inside it, so a screen can be
    // built at its waiting place with ordinary offsets.
    rectTransformOf(*o).setAnchoredPosition(at);
    return o;
}

Text* MenuScreenKit::title(Engine& engine, Transform& screen, const std::string& name, const std::string& text) {
    return UiFactory::label(engine, name, screen, {0.5f, 1}, kTitleOffset, {1200, 120}, text, 72, UiFactory::kTextGold);
}

Button* MenuScreenKit::backButton(Engine& engine, Transform& screen, Action action) {
    return onClick(UiFactory::button(engine, "BtnBack", screen, {0, 1}, kBackOffset, kBackSize, "BACK",
                                     UiFactory::kButtonDark, 40),
                   std::move(action));
}

// The screen has to come first, as the title and the back button are made its children.
GameObject* MenuScreenKit::titledScreen(Engine& engine, Transform& parent, const std::string& name,
                                        const glm::vec4& color, const glm::vec2& away, const std::string& titleName,
                                        const std::string& heading, Action back) {
    GameObject* screen = fullScreen(engine, name, parent, color, away);
    title(engine, screen->transform(), titleName, heading);
    backButton(engine, screen->transform(), std::move(back));
    return screen;
}

glm::vec2 MenuScreenKit::awayOf(MenuScreen screen) { return MenuScreenTable::row(screen).away; }

Image* MenuScreenKit::picture(Engine& engine, const std::string& name, Transform& parent, const glm::vec2& anchor,
                              const glm::vec2& offset, const glm::vec2& size, SpritePtr sprite) {
    // A white panel leaves the sprite's own colours untinted.
    GameObject* o = UiFactory::panel(engine, name, parent, anchor, offset, size, glm::vec4(1));
    Image* image = o->getComponent<Image>();
    image->setSprite(std::move(sprite));
    // Pictures are decoration: they must not catch clicks or swipes meant for the controls around
    // them.
    image->setRaycastTarget(false);
    return image;
}

// Starts on tank picture 0, so the list of tank pictures must not be empty. The lock is created
// after the tank at the same anchor, which puts it on top; nothing here decides whether it shows.
MenuScreenKit::TankPanel MenuScreenKit::tankPanel(Engine& engine, Transform& screen, const glm::vec2& anchor,
                                                  StartSceneGame& game) {
    TankPanel panel;
    Image* tank = picture(engine, "ImgTank", screen, anchor, {0, 0}, glm::vec2(SkillIcons::kTankPictureSize),
                          SkillIcons::tankPictures(engine)[0]);
    // Enlarged by scale, so the rectangle keeps the picture's own size; depth stays at 1.
    tank->transform().setLocalScale(glm::vec3(kTankPictureScale, kTankPictureScale, 1));
    panel.picture = tank;
    panel.lock = picture(engine, "LockTank", screen, anchor, {0, 0}, {150, 150}, SkillIcons::lock(engine));
    // onClick hands the button back, and the address taken is that of its game object, which is
    // what the panel keeps.
    panel.pre = &onClick(UiFactory::button(engine, "BtnPreTank", screen, anchor, {-kTankArrowReach, 0}, kTankArrowSize,
                                           "<", UiFactory::kButtonDark, 72),
                         run(game, &StartSceneGame::Pre))
                     ->gameObject();
    panel.next = &onClick(UiFactory::button(engine, "BtnNextTank", screen, anchor, {kTankArrowReach, 0}, kTankArrowSize,
                                            ">", UiFactory::kButtonDark, 72),
                          run(game, &StartSceneGame::Next))
                      ->gameObject();
    return panel;
}

// Both texts start empty and take their names from TankBrowser's constants, so the two sides
// cannot drift apart. The hint starts hidden as well, since it applies to a locked tank only.
void MenuScreenKit::tankTexts(Engine& engine, Transform& screen, const glm::vec2& panelAnchor,
                              const glm::vec2& playAnchor) {
    UiFactory::label(engine, TankBrowser::kTankName, screen, panelAnchor, {0, kTankNameHeight}, {500, 70}, "", 52,
                     UiFactory::kTextGold);
    Text* hint = UiFactory::label(engine, TankBrowser::kLockedHint, screen, playAnchor, {0, kLockedHintHeight},
                                  {760, 90}, "", 31, kLockedHintColor);
    hint->gameObject().setActive(false);
}

Button* MenuScreenKit::playButton(Engine& engine, Transform& screen, const glm::vec2& anchor, LoadScenes& loader,
                                  int sceneIndex) {
    return onClick(UiFactory::button(engine, "BtnPlay", screen, anchor, {0, 0}, {480, 150}, "PLAY", UiFactory::kButton, 64),
                   [ref = Ref<LoadScenes>(&loader), sceneIndex] {
                       if (ref) ref->LoadScenesLevel(sceneIndex);
                   });
}

Slider* MenuScreenKit::statBar(Engine& engine, Transform& parent, const std::string& name, const std::string& caption,
                               float y, const StatBarLayout& layout) {
    // The caption's object name comes from the bar's: a bar called "Armor" gets "ArmorCaption"
    // beside it.
    UiFactory::label(engine, name + "Caption", parent, {0.5f, 0.5f}, {layout.captionX, y}, layout.captionSize, caption,
                     layout.fontSize, UiFactory::kTextLight, TextAnchor::MiddleLeft);
    GameObject* bar = UiFactory::panel(engine, name, parent, {0.5f, 0.5f}, {layout.barX, y}, layout.barSize, kBarBack);
    bar->getComponent<Image>()->setRaycastTarget(false);
    GameObject* fill = engine.createObject("Fill", &bar->transform());
    RectTransform& fillRect = rectTransformOf(*fill);
    // Stretched over the whole bar, for the slider to size by its value.
    fillRect.setAnchors({0, 0}, {1, 1});
    fillRect.setSizeDelta({0, 0});
    Image* fillImage = fill->addComponent<Image>();
    fillImage->setColor(UiFactory::kButton);
    fillImage->setRaycastTarget(false);
    Slider* slider = bar->addComponent<Slider>();
    slider->setInteractable(false);
    slider->setFillRect(&fillRect);
    // The range and the first value are not set here; they are up to the caller that receives the
    // slider.
    slider->setWholeNumbers(true);
    return slider;
}

} // namespace ta
