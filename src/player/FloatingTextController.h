// Makes the on-screen popup texts: loads the popup template once and places each copy on the
// message canvas over a point of the world.
#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class Camera;
class FloatingText;
class GameObject;
class Transform;

class FloatingTextController {
public:
    static constexpr const char* kPopupResource = "Prefabs/PopupTextPrefab";
    static constexpr const char* kCanvasName = "MessageCanvas";
    static constexpr float kScatter = 0.5f;  // world units of random offset along x and y
    static constexpr glm::vec4 kHealColor{36 / 255.0f, 236 / 255.0f, 19 / 255.0f, 1.0f};
    static constexpr glm::vec4 kDamageColor{203 / 255.0f, 55 / 255.0f, 55 / 255.0f, 1.0f};

    FloatingTextController() = delete;

    inline static Prefab popupText;
    inline static Ref<GameObject> canvas;
    inline static Ref<Camera> cam;

    static void Initialize();
    // A green "+text" when `check` is true, else a red "-text", over `location`.
    static FloatingText* CreateFloatingText(const std::string& text, Transform& location, bool check);
};

} // namespace ta
