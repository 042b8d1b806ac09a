// Listeners per pointer event on one object, for feedback that needs no class of its own (a button
// that shrinks on press and grows back on release).
#pragma once
#include <map>

#include "platform/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace ta {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Implementing every handler interface makes an enabled trigger a target for all six events,
// whether or not it has listeners for them. EventSystem stops at the first object up the parents
// that handles an event, so a trigger on a button inside a scroll view takes the drag and the view
// above does not get it.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    using Listener = UiEvent<PointerEventData&>::Listener;

    int addListener(EventTriggerType type, Listener listener);
    // `id` is the one addListener returned for this same type, since each type numbers its
    // listeners in its own list.
    void removeListener(EventTriggerType type, int id);
    void removeAllListeners();
    size_t listenerCount(EventTriggerType type) const;

    void onPointerDown(PointerEventData& e) override { fire(EventTriggerType::PointerDown, e); }
    void onPointerUp(PointerEventData& e) override { fire(EventTriggerType::PointerUp, e); }
    void onPointerClick(PointerEventData& e) override { fire(EventTriggerType::PointerClick, e); }
    void onBeginDrag(PointerEventData& e) override { fire(EventTriggerType::BeginDrag, e); }
    void onDrag(PointerEventData& e) override { fire(EventTriggerType::Drag, e); }
    void onEndDrag(PointerEventData& e) override { fire(EventTriggerType::EndDrag, e); }

private:
    void fire(EventTriggerType type, PointerEventData& event);
    std::map<EventTriggerType, UiEvent<PointerEventData&>> events_;
};

} // namespace ta
