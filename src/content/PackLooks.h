// The card and coin shops' packs: a picture per pack (a pile that grows with the pack) and the
// item template both lists use, a tile with the picture, the amount and a buy button.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Prefab.h"
#include "platform/ui/Sprite.h"

namespace ta {

class Engine;
class GameObject;
class Transform;

class PackLooks {
public:
    static constexpr glm::vec2 kItemSize{280, 420};

    static std::vector<SpritePtr> cardPacks(Engine& engine, int packs);
    static std::vector<SpritePtr> coinPacks(Engine& engine, int packs);
    // Children `pictureName`, "money" and `buttonName` (its child 0 the caption).
    static Prefab item(const std::string& pictureName, const std::string& buttonName);
    // The row the items are laid out in, under the screen.
    static GameObject* list(Engine& engine, Transform& screen);
};

} // namespace ta
