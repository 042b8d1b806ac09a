// A plain loop of virtual update calls, compiled apart from the component classes so that the
// compiler cannot guess the target and inline it: the same call the engine makes.
#pragma once
#include <vector>

namespace ta {
class Component;
void callUpdateOnAll(const std::vector<Component*>& components);
} // namespace ta
