// A paging scroll view: a quick swipe or a button moves it one page, a slow drag is brought back
// to the page nearest where it ended, and every page reached is told through OnCompleteEvent.
// Pages never wrap around: a move stops at the first and the last page.
#pragma once
#include <functional>
#include <optional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace ta {

class ScrollRect;

// The page reached.
using OnPageChangedEvent = UiEvent<int>;

// Put it on the scroll view's object after the ScrollRect, so that the view has moved its content
// by the time a drag event reaches this one.
class InfiniteScrollSnap : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // A swipe counts as quick above the lower and below the upper share of the screen's width,
    // within this time.
    static constexpr float kQuickSwipeMaxShare = 0.4f;
    static constexpr float kQuickSwipeSeconds = 0.15f;
    // A move that has not arrived by then ends where it is.
    static constexpr float kMoveSeconds = 1.0f;

    // --- scene data ---
    Ref<ScrollRect> scroll;
    int currentPage = 0;
    int LastPage = 0;
    float step = 0;                      // normalised distance between pages
    float scrollSpeed = 0.2f;
    int totalPages = 0;
    bool isScrolling = false;            // an automatic move runs
    float minQuickSwipeAmount = 0.05f;   // share of the screen's width
    float movementTreshold = 0.002f;     // normalised
    float accumulatedSwipe = 0;          // pixels dragged in this gesture
    float accumulatedSwipeTime = 0;      // seconds of this gesture
    OnPageChangedEvent OnCompleteEvent;
    // Our own: when someone else turns the pages too (the page arrows), the page they show; the
    // view takes it up whenever it is idle.
    std::function<int()> shownPage;

    void InitScroll(int page);
    void MoveRight();
    void MoveLeft();
    int GetRelativePage(std::optional<int> nextPage = std::nullopt) const;

    void onEnable() override;
    void update() override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;

    float position() const;
    // The page nearest the view's position.
    int nearestPage() const;

private:
    enum class Way { Right, Left };
    void startMove(Way way, bool aligning);
    Sequence move(Way way, bool aligning);
    void setPosition(float value);
    int lastPage() const { return totalPages > 0 ? totalPages - 1 : 0; }
    void takeShownPage();
    void resetSwipe();

    SequenceHandle move_;
    double dragStartedAt_ = 0;
    int gestureStartPage_ = 0;  // a quick swipe turns one page from here
};

} // namespace ta
