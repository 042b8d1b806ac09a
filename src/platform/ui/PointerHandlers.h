// Interfaces a component inherits to hear pointer events from the event system (next to
// ta::Component: class Stick : public Component, public IDragHandler { ... }). An event goes to
// the topmost raycast target under the pointer and then up the parents to the first object with
// a component that handles it.
#pragma once
#include "platform/ui/PointerEventData.h"

namespace ta {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& event) = 0;
};

// A release over the object that took the press, unless a drag handed the pointer elsewhere.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& event) = 0;
};

// Every move of a pressed pointer once it passed the drag threshold; the element pressed keeps the
// drag until release, even when the pointer leaves it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& event) = 0;
};

} // namespace ta
