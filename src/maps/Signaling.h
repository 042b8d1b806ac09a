// The ground marker where a meteorite will land; it removes itself after 2.5 s.
#pragma once
#include "maps/HazardPiece.h"

namespace ta {

class Signaling : public HazardPiece {
public:
    static constexpr float kLifeSeconds = 2.5f;

    float time = 0;

    void update() override;
};

} // namespace ta
