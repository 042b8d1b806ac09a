#include "menu/SnapScroll.h"

#include <algorithm>
#include <cmath>

#include "menu/MenuFocus.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {

float lerp(float from, float to, float t) { return from + (to - from) * t; }

} // namespace

void SnapScroll::Scrolling(bool scroll) { isScrolling = scroll; }

// On the bar's scale v * (n - 1) a pane's window is [i - 0.5, i + 0.5]; taking the lower pane at
// exactly i + 0.5 keeps a release on a boundary from pulling toward two panes at once.
int SnapScroll::paneAt(float value, int panes) {
    if (panes <= 1) return 0;
    const float place = value * static_cast<float>(panes - 1);
    const int pane = static_cast<int>(std::ceil(place - 0.5f));
    return std::clamp(pane, 0, panes - 1);
}

void SnapScroll::rebuildPositions() {
    const int n = static_cast<int>(transform().childCount());
    pos.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) pos[static_cast<size_t>(i)] = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
}

void SnapScroll::snapTo(int pane) {
    rebuildPositions();
    if (pos.empty()) return;
    selectedPanID = std::clamp(pane, 0, paneCount() - 1);
    scroll_pos = pos[static_cast<size_t>(selectedPanID)];
    isScrolling = false;
    publish();
}

// The carousel opens where the map last opened is, already settled.
void SnapScroll::onEnable() {
    snapTo(GeneralScript::numSelectMaps);
    if (pos.empty()) return;
    if (Scrollbar* bar = scrollBar.get()) bar->setValue(scroll_pos);
    scalePanes(selectedPanID, 1.0f);
}

void SnapScroll::update() {
    rebuildPositions();
    followFocus();
    if (isScrolling) {
        if (Scrollbar* bar = scrollBar.get()) scroll_pos = bar->value();
    } else {
        settle();
    }
    if (!pos.empty()) scalePanes(paneAt(scroll_pos, paneCount()), kSnapFactor);
    logChanges();
    publish();
}

// One pane has nothing to glide between: it rests at 0.
void SnapScroll::settle() {
    const int n = paneCount();
    if (n == 0) return;
    Scrollbar* bar = scrollBar.get();
    if (n == 1) {
        scroll_pos = 0;
        if (bar) bar->setValue(0);
        selectedPanID = 0;
        return;
    }
    selectedPanID = paneAt(scroll_pos, n);
    if (bar) bar->setValue(lerp(bar->value(), pos[static_cast<size_t>(selectedPanID)], kSnapFactor));
}

void SnapScroll::scalePanes(int centred, float factor) {
    for (int i = 0; i < paneCount(); ++i) {
        Transform& pane = *transform().child(i);
        const float target = i == centred ? kCentredScale : kSideScale;
        glm::vec3 s = pane.localScale();
        s.x = lerp(s.x, target, factor);
        s.y = lerp(s.y, target, factor);
        pane.setLocalScale(s);
    }
}

// Only a change of focus moves the carousel: a focus that stays put never fights a drag.
void SnapScroll::followFocus() {
    MenuFocus* keys = focus.get();
    Button* focused = keys ? keys->focused() : nullptr;
    if (followed_.get() == focused) return;
    followed_ = focused;
    if (!focused || isScrolling) return;
    for (int i = 0; i < paneCount(); ++i)
        if (focused->transform().isChildOf(*transform().child(i)) || &focused->transform() == transform().child(i))
            snapTo(i);
}

// Every frame would flood the log; a change is worth a line.
void SnapScroll::logChanges() {
    const Scrollbar* bar = scrollBar.get();
    const float value = bar ? bar->value() : 0.0f;
    if (value != loggedValue_) {
        loggedValue_ = value;
        Log::debug("menu", "value pages : {}", value);
    }
    if (selectedPanID != loggedId_) {
        loggedId_ = selectedPanID;
        Log::debug("menu", "value ID : {}", selectedPanID);
    }
}

void SnapScroll::publish() { GeneralScript::numSelectMaps = selectedPanID; }

} // namespace ta
