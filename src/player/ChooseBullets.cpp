/*
 * Shows the mark of the picked option, hides the others and stores the index in GeneralScript.
 */
#include "player/ChooseBullets.h"

#include "platform/GameObject.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {
constexpr int kPickedMarkChild = 1;
}

void ChooseBullets::PickOption(int index) {
    if (ctnBullets) {
        const std::vector<Transform*>& options = ctnBullets->transform().children();
        // An index outside the options hides every mark but is still stored.
        for (int k = 0; k < static_cast<int>(options.size()); ++k)
            if (Transform* mark = options[static_cast<size_t>(k)]->child(kPickedMarkChild))
                mark->gameObject().setActive(k == index);
    }
    GeneralScript::chooseBullets = index;
}

} // namespace ta
