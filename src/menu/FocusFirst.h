// Marks the button a fresh focus lands on when it can be reached: a question's safe answer, a
// page's main action. Without one the focus takes the largest button.
#pragma once
#include "platform/Component.h"

namespace ta {

class FocusFirst : public Component {};

} // namespace ta
