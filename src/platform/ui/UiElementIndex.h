// Which UI parts each object carries (its rectangle, graphics, mask), so walking a canvas every
// frame looks each object up once instead of casting every component. Parts join when they wake
// and leave when they are destroyed; a subclass that overrides awake or onDestroy calls the base.
#pragma once
#include <unordered_map>
#include <vector>

#include "platform/EngineService.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;
class Graphic;
class RectMask;
class RectTransform;

class UiElementIndex : public EngineService {
public:
    struct Entry {
        Ref<RectTransform> rect;
        std::vector<Ref<Graphic>> graphics;  // in the order they woke
        Ref<RectMask> mask;
    };

    explicit UiElementIndex(Engine&) {}

    // Null when the object carries no UI part.
    const Entry* find(const GameObject& object) const;

    void add(RectTransform& rect);
    void add(Graphic& graphic);
    void add(RectMask& mask);
    void remove(RectTransform& rect);
    void remove(Graphic& graphic);
    void remove(RectMask& mask);

private:
    void dropIfEmpty(const GameObject& object);
    std::unordered_map<const GameObject*, Entry> entries_;  // keys are identities, never read through
};

} // namespace ta
