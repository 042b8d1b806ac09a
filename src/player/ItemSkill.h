// One item of the skill choice panel: which skill it stands for and whether it is ticked.
#pragma once
#include "platform/Component.h"

namespace ta {

class ItemSkill : public Component {
public:
    bool status = false;  // ticked
    int idSkill = -1;
};

} // namespace ta
