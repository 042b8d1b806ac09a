// Easing curves: progress t in [0, 1] to eased progress (0 at 0, 1 at 1; OutBack overshoots).
#pragma once

namespace ta {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack };

float applyEase(Ease ease, float t);

} // namespace ta
