#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ta {

RectTransform& Graphic::rectTransform() const { return rectTransformOf(gameObject()); }

} // namespace ta
