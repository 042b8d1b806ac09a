/*
 * Whichever object wakes first claims the shared instance; a later one destroys its whole object
 * and claims nothing.
 */
#include "battle/DontDestroyOnLoadThis.h"

#include "platform/Engine.h"

namespace ta {

void DontDestroyOnLoadThis::awake() {
    if (instance && instance.get() != this) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    engine().dontDestroyOnLoad(&gameObject());
}

} // namespace ta
