// The hazard controllers of the seven arenas, one class per arena kind.
#pragma once
#include "platform/Component.h"

namespace ta {

class MapTraps : public Component {};
class MapTraps1 : public MapTraps {};
class MapTraps2 : public MapTraps {};
class MapTraps3 : public MapTraps {};
class MapTraps4 : public MapTraps {};
class MapTraps5 : public MapTraps {};
class MapTraps6 : public MapTraps {};
class MapTraps7 : public MapTraps {};

} // namespace ta
