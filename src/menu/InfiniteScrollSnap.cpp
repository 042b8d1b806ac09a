#include "menu/InfiniteScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace ta {

namespace {

float lerp(float from, float to, float t) { return from + (to - from) * t; }

} // namespace

void InfiniteScrollSnap::onEnable() {
    isScrolling = false;
    InitScroll(0);
}

// One page has nowhere to go: the step is 0 and the view rests at 0.
void InfiniteScrollSnap::InitScroll(int page) {
    scroll = getComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    totalPages = content ? static_cast<int>(content->transform().childCount()) : 0;
    step = totalPages > 1 ? 1.0f / static_cast<float>(totalPages - 1) : 0.0f;
    if (totalPages == 1) setPosition(0);
    takeShownPage();
    if (OnCompleteEvent.listenerCount() > 0) OnCompleteEvent.invoke(GetRelativePage());
    if (page > 0) {
        currentPage = std::min(page, lastPage());
        setPosition(static_cast<float>(currentPage) * step);
    }
}

int InfiniteScrollSnap::GetRelativePage(std::optional<int> nextPage) const {
    const int p = nextPage.value_or(currentPage);
    if (totalPages <= 0) return 0;
    if (p < 0) {
        const int r = p % totalPages;
        return r != 0 ? r + totalPages : 0;
    }
    if (p >= totalPages) return p % totalPages;
    return p;
}

float InfiniteScrollSnap::position() const {
    const ScrollRect* view = scroll.get();
    return view ? view->horizontalNormalizedPosition() : 0.0f;
}

void InfiniteScrollSnap::setPosition(float value) {
    if (ScrollRect* view = scroll.get()) view->setHorizontalNormalizedPosition(value);
}

int InfiniteScrollSnap::nearestPage() const {
    if (step <= 0) return 0;
    return std::clamp(static_cast<int>(std::lround(position() / step)), 0, lastPage());
}

void InfiniteScrollSnap::MoveRight() {
    if (isScrolling) return;
    startMove(Way::Right, false);
    currentPage = std::min(currentPage + 1, lastPage());
}

void InfiniteScrollSnap::MoveLeft() {
    if (isScrolling) return;
    startMove(Way::Left, false);
    currentPage = std::max(currentPage - 1, 0);
}

void InfiniteScrollSnap::startMove(Way way, bool aligning) {
    if (totalPages <= 1) return;
    move_ = startSequence(move(way, aligning));
}

// The target is read when the move starts and kept within the pages; a view dragged past the
// first or the last page comes back to it whichever way the move was asked. A move ends on
// arrival, when the view no longer moves (content that cannot go further), or after
// kMoveSeconds, so that it never leaves later drags ignored.
Sequence InfiniteScrollSnap::move(Way way, bool aligning) {
    isScrolling = true;
    const int page = aligning ? currentPage : currentPage + (way == Way::Right ? 1 : -1);
    const float target = static_cast<float>(std::clamp(page, 0, lastPage())) * step;
    float elapsed = 0;
    float at = position();
    while (std::abs(at - target) > movementTreshold && elapsed < kMoveSeconds) {
        setPosition(lerp(at, target, scrollSpeed));
        const float now = position();
        if (now == at) break;
        co_await nextFrame();
        elapsed += static_cast<float>(engine().time().unscaledDeltaTime);
        at = position();
    }
    isScrolling = false;
    OnCompleteEvent.invoke(GetRelativePage());
}

// Someone else may have turned the page meanwhile (the arrows); the view follows it when idle.
void InfiniteScrollSnap::takeShownPage() {
    if (!shownPage || totalPages <= 0) return;
    const int shown = std::clamp(shownPage(), 0, lastPage());
    currentPage = LastPage = shown;
    if (nearestPage() != shown) setPosition(static_cast<float>(shown) * step);
}

void InfiniteScrollSnap::update() {
    const bool dragging = scroll && scroll->dragging();
    if (!isScrolling && !dragging) takeShownPage();
}

void InfiniteScrollSnap::onBeginDrag(PointerEventData&) {
    move_.stop();
    isScrolling = false;
    resetSwipe();
    dragStartedAt_ = engine().time().unscaledTime;
    gestureStartPage_ = currentPage;
}

// The gesture's time runs from its start: a finger that pauses sends no events, and must not be
// taken for a quick one.
void InfiniteScrollSnap::onDrag(PointerEventData& event) {
    if (isScrolling) return;
    accumulatedSwipe += event.delta.x;
    accumulatedSwipeTime = static_cast<float>(engine().time().unscaledTime - dragStartedAt_);
    if (step <= 0) return;
    const int page = static_cast<int>(std::lround(position() / step));
    if (page != LastPage) currentPage = std::clamp(page, 0, lastPage());
    LastPage = page;
}

void InfiniteScrollSnap::onEndDrag(PointerEventData&) {
    if (isScrolling) {
        resetSwipe();
        return;
    }
    const float width = static_cast<float>(engine().service<Screen>().width());
    const float swipe = std::abs(accumulatedSwipe);
    const bool quick = swipe > minQuickSwipeAmount * width && swipe < kQuickSwipeMaxShare * width &&
                       accumulatedSwipeTime < kQuickSwipeSeconds;
    if (quick) {
        // One page from where the gesture began, even when the drag passed half a page.
        currentPage = gestureStartPage_;
        if (accumulatedSwipe > 0) MoveLeft();
        else MoveRight();
    } else {
        const float aligned = static_cast<float>(currentPage) * step;
        if (position() < aligned) startMove(Way::Right, true);
        else if (position() > aligned) startMove(Way::Left, true);
    }
    resetSwipe();
}

void InfiniteScrollSnap::resetSwipe() {
    accumulatedSwipe = 0;
    accumulatedSwipeTime = 0;
}

} // namespace ta
