/*
 * Refuses character and font sizes that are not positive, keeping the previous value, and
 * registers the text with RenderWorld while it is enabled.
 */
#include "platform/effects/TextMesh.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/RenderWorld.h"

namespace ta {

void TextMesh::setCharacterSize(float size) {
    // The negated test also refuses NaN, which would otherwise spread into lineHeight().
    if (!(size > 0)) {
        Log::warn("effects", "text \"{}\": character size {} refused", name(), size);
        return;
    }
    characterSize_ = size;
}

void TextMesh::setFontSize(int size) {
    if (size <= 0) {
        Log::warn("effects", "text \"{}\": font size {} refused", name(), size);
        return;
    }
    fontSize_ = size;
}

void TextMesh::onEnable() { engine().service<RenderWorld>().add(this); }
void TextMesh::onDisable() {
    if (auto* world = engine().findService<RenderWorld>()) world->remove(this);
}

} // namespace ta
