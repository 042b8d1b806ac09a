/*
 * Keeps each graphic in the engine's UiElementIndex from awake to onDestroy; Canvas looks there,
 * not at the components, for what to draw.
 */
#include "platform/ui/Graphic.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/UiElementIndex.h"
#include "platform/ui/RectTransform.h"

namespace ta {

RectTransform& Graphic::rectTransform() const { return rectTransformOf(gameObject()); }

void Graphic::awake() { engine().service<UiElementIndex>().add(*this); }
void Graphic::onDestroy() {
    if (auto* index = engine().findService<UiElementIndex>()) index->remove(*this);
}

} // namespace ta
