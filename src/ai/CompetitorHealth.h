// Health of a computer-driven tank.
#pragma once
#include "platform/Component.h"

namespace ta {

class CompetitorHealth : public Component {
public:
    int idTank = 0;
};

} // namespace ta
