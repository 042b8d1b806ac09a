/*
 * Bends progress along the chosen curve; TweenService multiplies the result by the distance from
 * start to end.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ta {

namespace {
constexpr float kBackOvershoot = 1.70158f;  // the usual back-ease strength: about 10 % past the end
}

float applyEase(Ease ease, float t) {
    // Progress outside the range gives the curve's end values.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    // The halves meet in the middle: at t = 0.5 both formulas give 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
        const float u = 1.0f - t;
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    }
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        // At t = 0.5, u is -0.5 and the result about 1.088, already past the end; at t = 1, u is 0
        // and it is exactly 1.
        return 1.0f + u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot);
    }
    }
    return t;
}

} // namespace ta
