/*
 * Null-tolerant helpers for reaching into scene objects: a missing parent or child comes out as
 * null and the next helper accepts it, so lookups can be nested without checks between them.
 */
#include "menu/MenuParts.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

namespace ta {

Transform* MenuParts::childNamed(const Ref<GameObject>& parent, const std::string& name) {
    return parent ? parent->transform().find(name) : nullptr;
}

Transform* MenuParts::childAt(Transform* t, int index) {
    // Only the upper bound is checked; the index must not be negative.
    return t && index < static_cast<int>(t->childCount()) ? t->child(index) : nullptr;
}

Text* MenuParts::textOf(Transform* t) { return t ? t->gameObject().getComponent<Text>() : nullptr; }

void MenuParts::setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

void MenuParts::setActive(Transform* t, bool on) {
    if (t) t->gameObject().setActive(on);
}

bool MenuParts::visible(const Ref<GameObject>& o) { return o && o->activeSelf(); }

} // namespace ta
