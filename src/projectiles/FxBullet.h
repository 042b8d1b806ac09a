// The bullet effect family: one component per bullet type, on the bullet templates.
#pragma once
#include "platform/Component.h"

namespace ta {

class FxBullet1 : public Component {};
class FxBullet2 : public Component {};
class FxBullet3 : public Component {};
class FxBullet4 : public Component {};
class FxBullet5 : public Component {};
class FxBullet6 : public Component {};
class FxBullet7 : public Component {};
class FxBullet8 : public Component {};
class FxBullet9 : public Component {};
class FxBullet10 : public Component {};

} // namespace ta
