// Small lookups the start menu's classes share: a child by name or by place, its text, and
// switches that accept a missing object.
#pragma once
#include <string>

#include "platform/Ref.h"

namespace ta {

class GameObject;
class Text;
class Transform;

class MenuParts {
public:
    static Transform* childNamed(const Ref<GameObject>& parent, const std::string& name);
    static Transform* childAt(Transform* t, int index);
    static Text* textOf(Transform* t);
    static void setActive(const Ref<GameObject>& o, bool on);
    static void setActive(Transform* t, bool on);
    static bool visible(const Ref<GameObject>& o);
};

} // namespace ta
