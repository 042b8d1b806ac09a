// One element of a canvas as the renderer and the event system see it, in draw order.
#pragma once
#include <glm/glm.hpp>

#include "platform/ui/Rect.h"

namespace ta {

class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;

struct UiDrawItem {
    GameObject* object = nullptr;
    RectTransform* rectTransform = nullptr;
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;  // image or text; both null for other kinds of graphic
    const Text* text = nullptr;
    // Local rectangle (pivot at the origin) to world; world is screen pixels on a screen-space
    // canvas.
    glm::mat4 worldMatrix{1.0f};
    Rect localRect;
    Rect screenRect;           // bounds of the transformed rectangle
    bool clipped = false;      // under a RectMask: draw and hit only inside clipRect
    Rect clipRect;             // screen pixels
    glm::vec4 color{1.0f};     // the graphic's draw colour
};

} // namespace ta
