#include "menu/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "menu/FocusFirst.h"
#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/InputDevices.h"

namespace ta {

namespace {

// A button off to the side of the direction counts this much more than one straight ahead.
constexpr float kSidewaysWeight = 2.0f;
// Less than this far ahead is not "in that direction".
constexpr float kMinimumAhead = 1.0f;
// Compares areas: a button of 10,000 square pixels gives way to one of 10,200 but not to one of
// 10,050.
constexpr float kClearlyLarger = 1.01f;

glm::vec2 centreOf(const Button& b) {
    const Rect r = rectTransformOf(b.gameObject()).screenRect();
    return r.min + r.size * 0.5f;
}

float areaOf(const Button& b) {
    const Rect r = rectTransformOf(b.gameObject()).screenRect();
    return r.size.x * r.size.y;
}

bool isWithin(const GameObject* hit, const GameObject& root) {
    // The hit may be a child of the button, such as its caption, so the search climbs the parents;
    // a null hit gives false.
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

} // namespace

void MenuFocus::focus(Button* button) { focused_ = button; }

std::vector<Button*> MenuFocus::reachableButtons() {
    std::vector<Button*> out;
    for (Button* b : engine().findObjectsOfType<Button>())
        if (stillReachable(*b)) out.push_back(b);
    return out;
}

bool MenuFocus::awake() const {
    if (panels.empty()) return true;
    return std::any_of(panels.begin(), panels.end(), [](const Ref<GameObject>& p) { return p && p->activeInHierarchy(); });
}

bool MenuFocus::insideShownPanel(const Button& button) const {
    if (panels.empty()) return true;
    for (const Ref<GameObject>& p : panels)
        if (p && p->activeInHierarchy() && isWithin(&button.gameObject(), *p)) return true;
    return false;
}

bool MenuFocus::stillReachable(Button& button) {
    if (!button.interactable() || !button.isActiveAndEnabled() || !insideShownPanel(button)) return false;
    const Screen& screen = engine().service<Screen>();
    const glm::vec2 c = centreOf(button);
    if (c.x < 0 || c.y < 0 || c.x > static_cast<float>(screen.width()) || c.y > static_cast<float>(screen.height()))
        return false;
    return isWithin(engine().service<EventSystem>().raycast(c), button.gameObject());
}

Button* MenuFocus::nextInDirection(const glm::vec2& from, const glm::vec2& dir, const std::vector<Button*>& candidates) {
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    const glm::vec2 side{-dir.y, dir.x};
    for (Button* b : candidates) {
        const glm::vec2 delta = centreOf(*b) - from;
        const float ahead = glm::dot(delta, dir);
        // This also rules out the focused button itself, which lies 0 ahead of its own centre.
        if (ahead < kMinimumAhead) continue;
        // With dir {1, 0}, a button 100 ahead and 30 aside scores 160 and loses to one 150
        // straight ahead.
        const float score = ahead + kSidewaysWeight * std::abs(glm::dot(delta, side));
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

// The dominant axis of the stick (or the arrow keys and WASD, which feed the same axes).
glm::vec2 MenuFocus::stickDirection() const {
    const Input& input = engine().input();
    const float h = input.getAxis(InputDevices::kHorizontalAxis);
    const float v = input.getAxis(InputDevices::kVerticalAxis);
    // The axis value is kept, not reduced to a sign, because update() compares it with the
    // thresholds. An exact diagonal counts as horizontal.
    if (std::abs(h) >= std::abs(v)) return {h, 0};
    return {0, v};
}

Button* MenuFocus::freshChoice(const std::vector<Button*>& candidates) {
    auto reachable = [&](Button* b) { return b && std::find(candidates.begin(), candidates.end(), b) != candidates.end(); };
    placedByChoice_ = false;
    for (size_t i = leftFrom_.size(); i-- > 0;) {
        Button* b = leftFrom_[i].get();
        if (!reachable(b)) continue;
        // Back past the screens left after it: what was left there is behind the player now.
        leftFrom_.resize(i);
        return b;
    }
    for (Button* b : candidates)
        if (b->getComponent<FocusFirst>()) return b;
    placedByChoice_ = true;
    Button* largest = nullptr;
    // Buttons of one size tie (whatever rounding says); the first of them in the scene wins.
    for (Button* b : candidates)
        if (!largest || areaOf(*b) > areaOf(*largest) * kClearlyLarger) largest = b;
    return largest;
}

void MenuFocus::rememberLeft(Button& button) {
    std::erase_if(leftFrom_, [&](const Ref<Button>& b) { return !b || b.get() == &button; });
    leftFrom_.emplace_back(&button);
    if (leftFrom_.size() > kRememberedControls) leftFrom_.erase(leftFrom_.begin());
}

void MenuFocus::forgetReopenedPanels() {
    panelWasShown_.resize(panels.size(), false);
    for (size_t i = 0; i < panels.size(); ++i) {
        GameObject* p = panels[i].get();
        const bool shown = p && p->activeInHierarchy();
        if (shown && !panelWasShown_[i])
            std::erase_if(leftFrom_, [&](const Ref<Button>& b) { return !b || isWithin(&b->gameObject(), *p); });
        panelWasShown_[i] = shown;
    }
}

// A page whose main action shows a moment after the page (the result's next-level button) takes
// the focus to it, unless the player has moved it since.
void MenuFocus::moveToMarkedFirstChoice() {
    for (FocusFirst* marked : engine().findObjectsOfType<FocusFirst>())
        if (Button* b = marked->getComponent<Button>(); b && stillReachable(*b)) {
            focused_ = b;
            placedByChoice_ = false;
            return;
        }
}

// Without a focus, the first move makes a fresh choice.
void MenuFocus::move(const glm::vec2& dir) {
    keyboardMode_ = true;
    const std::vector<Button*> candidates = reachableButtons();
    Button* current = focused_.get();
    if (!current || std::find(candidates.begin(), candidates.end(), current) == candidates.end()) {
        focused_ = freshChoice(candidates);
        return;
    }
    if (dir == glm::vec2(0.0f)) return;
    placedByChoice_ = false;
    if (Button* next = nextInDirection(centreOf(*current), glm::normalize(dir), candidates)) focused_ = next;
}

void MenuFocus::watchWhileAsleep(float stickStrength, bool submit, bool cancel) {
    stickHeld_ = stickHeld_ ? stickStrength >= kReleaseThreshold : stickStrength >= kPushThreshold;
    nextRepeatAt_ = std::numeric_limits<float>::max();  // nor does it repeat before it is let go
    submitWas_ = submit;
    cancelWas_ = cancel;
    focused_.reset();
    leftFrom_.clear();
    refocusIn_ = 0;  // a panel that opens shows the frame at once
}

void MenuFocus::update() {
    Input& input = engine().input();
    for (const PointerEvent& e : input.pointerEvents())
        if (e.phase == PointerPhase::Down) {
            keyboardMode_ = false;
            leftFrom_.clear();
        }

    const glm::vec2 dir = stickDirection();
    const float strength = std::max(std::abs(dir.x), std::abs(dir.y));
    const bool submit = input.getButton(InputDevices::kSubmitButton);
    const bool cancel = input.getButton(InputDevices::kCancelButton);
    forgetReopenedPanels();
    if (!awake()) {
        watchWhileAsleep(strength, submit, cancel);
        return;
    }
    if (!stickHeld_) {
        if (strength >= kPushThreshold) {
            stickHeld_ = true;
            heldFor_ = 0;
            nextRepeatAt_ = kRepeatDelaySeconds;
            move(dir);
        }
    } else if (strength < kReleaseThreshold) {
        stickHeld_ = false;
    } else {
        heldFor_ += static_cast<float>(engine().time().unscaledDeltaTime);
        if (heldFor_ >= nextRepeatAt_) {
            nextRepeatAt_ += kRepeatEverySeconds;
            move(dir);
        }
    }

    const bool confirmPressed = input.getKeyDown(kConfirmKey) || (submit && !submitWas_);
    const bool backPressed = input.getKeyDown(kBackKey) || (cancel && !cancelWas_);
    submitWas_ = submit;
    cancelWas_ = cancel;

    if (keyboardMode_ && focused_ && !stillReachable(*focused_)) {
        rememberLeft(*focused_);
        focused_.reset();
        refocusIn_ = 0;  // a question that opens, or closes, shows the frame at once
    }
    if (confirmPressed) {
        const bool shown = keyboardMode_ && focused_;
        keyboardMode_ = true;
        // The first press shows where the focus is; the next one presses it.
        if (shown) {
            placedByChoice_ = false;
            focused_->click();
        } else {
            move({0, 0});
        }
    }
    if (backPressed) {
        keyboardMode_ = true;
        if (back) back();
        else if (engine().onBackRequested) engine().onBackRequested();
    }
    // A screen that slides in is chosen from once it has arrived, not from what passes by.
    const bool sliding = engine().service<TweenService>().activeCount() > 0;
    if (keyboardMode_ && !focused_ && !sliding) {
        refocusIn_ -= static_cast<float>(engine().time().unscaledDeltaTime);
        if (refocusIn_ <= 0) {
            refocusIn_ = kRefocusEverySeconds;
            move({0, 0});
        }
    } else if (keyboardMode_ && focused_ && placedByChoice_) {
        refocusIn_ -= static_cast<float>(engine().time().unscaledDeltaTime);
        if (refocusIn_ <= 0) {
            refocusIn_ = kRefocusEverySeconds;
            moveToMarkedFirstChoice();
        }
    }
}

// Placed after the updates, so the frame follows a button that moved during them.
void MenuFocus::lateUpdate() { placeFrame(); }

// Around the focused button's rectangle, in the frame's own canvas.
void MenuFocus::placeFrame() {
    if (!frame) return;
    Button* b = focused_.get();
    const bool show = keyboardMode_ && b && b->isActiveAndEnabled();
    if (frame->activeSelf() != show) frame->setActive(show);
    if (!show) return;
    RectTransform& rt = rectTransformOf(*frame);
    Canvas* canvas = rt.canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const Rect target = rectTransformOf(b->gameObject()).screenRect();
    const Transform* parent = frame->transform().parent();
    const auto* parentRect = parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
    glm::vec2 local = target.min + target.size * 0.5f;
    // Turns screen pixels into the parent's local space; without a parent rectangle the pixel
    // position is used as it is.
    if (parentRect) parentRect->screenPointToLocalPoint(local, local);
    // The margin counts on both sides: a button 200 pixels wide at scale 2 gets a frame of 100 +
    // 28 = 128 units.
    rt.setSize(target.size / scale + glm::vec2(2 * kFrameMargin));
    frame->transform().setLocalPosition({local, 0});
}

} // namespace ta
