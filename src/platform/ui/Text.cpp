/*
 * Refuses a font size of zero or less with a warning, keeping the previous size.
 */
#include "platform/ui/Text.h"

#include "platform/Log.h"

namespace ta {

void Text::setFontSize(int size) {
    if (size <= 0) {
        Log::warn("ui", "font size {} refused on \"{}\"", size, name());
        return;
    }
    fontSize_ = size;
}

} // namespace ta
