// Every arena's hazard controller, for the code that fits an arena with its controller and
// switches it on and off.
#pragma once
#include "maps/MapTraps.h"
#include "maps/MapTraps1.h"
#include "maps/MapTraps2.h"
#include "maps/MapTraps3.h"
#include "maps/MapTraps4.h"
#include "maps/MapTraps5.h"
#include "maps/MapTraps6.h"
#include "maps/MapTraps7.h"
