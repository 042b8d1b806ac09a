/*
 * Reads the current engine's TimeState afresh on each call and keeps nothing itself.
 */
#include "platform/Time.h"

#include "platform/Engine.h"

namespace ta {

float Time::deltaTime() { return static_cast<float>(Engine::current().time().deltaTime); }
float Time::time() { return static_cast<float>(Engine::current().time().time); }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::current().time().unscaledDeltaTime); }
float Time::unscaledTime() { return static_cast<float>(Engine::current().time().unscaledTime); }
float Time::fixedDeltaTime() { return static_cast<float>(Engine::current().time().fixedDeltaTime); }
float Time::timeScale() { return Engine::current().time().timeScale; }
// A negative scale is stored as 0.
void Time::setTimeScale(float scale) { Engine::current().time().timeScale = scale < 0 ? 0 : scale; }
unsigned long long Time::frameCount() { return Engine::current().time().frameCount; }
// Past 131072 seconds, about 36 hours, a float can only step by 1/64 second, so long-running
// timing needs this double.
double Time::timeAsDouble() { return Engine::current().time().time; }

} // namespace ta
