/*
 * Shrinks a button while it is held and grows it back on release, through listeners bound once per
 * button. start() binds the buttons that already exist, and update() catches later ones at their
 * first press. pressed_ holds each pressed button's resting scale and current tween, while
 * watched_ holds the buttons already handled. Entries of destroyed buttons are cleared out only
 * when a new one is recorded or a whole tree is bound.
 */
#include "menu/AnimManagerStartScene.h"

#include <algorithm>
#include <array>

#include "menu/SnapScroll.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {

constexpr std::array<const char*, 3> kBuyButtons{"btnBuy", "btnBuyVideo", "btnBuyTime"};

// The walk starts at the parent, so a SnapScroll on the button itself does not count.
bool insideCarousel(const Transform& button) {
    for (const Transform* t = button.parent(); t; t = t->parent())
        if (t->gameObject().getComponent<SnapScroll>()) return true;
    return false;
}

} // namespace

bool AnimManagerStartScene::isBuyButton(const std::string& name) {
    return std::find(kBuyButtons.begin(), kBuyButtons.end(), name) != kBuyButtons.end();
}

void AnimManagerStartScene::ClickAnimDown(RectTransform& btn) {
    if (isBuyButton(btn.gameObject().name()) && GeneralScript::onOffSound && audioBtn) audioBtn->play();
    Pressed& entry = pressedEntry(btn.transform());
    firstValue = entry.resting;
    // The target is 0.9 on each axis, not 0.9 of the resting scale: a button resting at 1.2 also
    // goes to 0.9.
    tweenTo(entry, glm::vec3(kPressedScale));
}

void AnimManagerStartScene::ClickAnimUp(RectTransform& btn) {
    Pressed& entry = pressedEntry(btn.transform());
    tweenTo(entry, entry.resting);
}

// The reference points into pressed_, so use it before the next call that may add or erase an
// entry. A button seen for the first time has its current scale taken as the resting one, so this
// must run before any tween starts on it.
AnimManagerStartScene::Pressed& AnimManagerStartScene::pressedEntry(Transform& button) {
    for (Pressed& p : pressed_)
        if (p.button.get() == &button) return p;
    forgetDestroyed();
    pressed_.push_back({Ref<Transform>(&button), button.localScale(), {}});
    return pressed_.back();
}

// The running tween is stopped first: two tweens of one scale would each start from the other's
// half-way values.
void AnimManagerStartScene::tweenTo(Pressed& entry, const glm::vec3& to) {
    entry.tween.kill();
    if (Transform* t = entry.button.get()) entry.tween = engine().service<TweenService>().scale(*t, to, kTweenSeconds);
}

void AnimManagerStartScene::forgetDestroyed() {
    std::erase_if(pressed_, [](const Pressed& p) { return !p.button; });
    std::erase_if(watched_, [](const Ref<Button>& b) { return !b; });
}

bool AnimManagerStartScene::watching(const Button& button) const {
    return std::any_of(watched_.begin(), watched_.end(), [&](const Ref<Button>& b) { return b.get() == &button; });
}

void AnimManagerStartScene::watch(Button& button) {
    if (watching(button)) return;
    // Recorded before the RectTransform check, so that a button without one counts as handled and
    // is not tried again at every press.
    watched_.emplace_back(&button);
    auto* rect = button.gameObject().getComponent<RectTransform>();
    if (!rect) return;
    // The listeners live in the button and may outlast this component, so they hold Refs and test
    // both before use.
    const Ref<AnimManagerStartScene> self(this);
    const Ref<RectTransform> target(rect);
    button.onPressed().addListener([self, target] {
        if (self && target) self->ClickAnimDown(*target);
    });
    button.onReleased().addListener([self, target] {
        if (self && target) self->ClickAnimUp(*target);
    });
}

void AnimManagerStartScene::watchAll(Transform& root) {
    forgetDestroyed();
    std::vector<Button*> buttons;
    root.gameObject().getComponentsInChildren<Button>(buttons, /*includeInactive=*/true);
    for (Button* b : buttons)
        if (!insideCarousel(b->transform())) watch(*b);
}

// After the menu's own start, which builds the level buttons.
void AnimManagerStartScene::start() { watchAll(transform()); }

// The event system took this frame's presses before the updates: a button held now that was not
// bound missed its own, which is made up here.
void AnimManagerStartScene::update() {
    const EventSystem* events = engine().findService<EventSystem>();
    if (!events) return;
    for (const PointerEvent& e : engine().input().pointerEvents()) {
        if (e.phase != PointerPhase::Down) continue;
        GameObject* pressed = events->pressedObject(e.pointerId);
        Button* button = pressed ? pressed->getComponent<Button>() : nullptr;
        if (!button || watching(*button) || insideCarousel(button->transform())) continue;
        watch(*button);
        // The shrink is made up only while the button is still pressed; otherwise no release might
        // follow to undo it.
        if (button->state() == Selectable::State::Pressed)
            if (auto* rect = pressed->getComponent<RectTransform>()) ClickAnimDown(*rect);
    }
}

void AnimManagerStartScene::onDestroy() {
    // A newer instance takes over the static reference in its constructor, so an older one must
    // not clear it.
    if (instance.get() == this) instance.reset();
}

} // namespace ta
