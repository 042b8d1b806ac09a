// The bomber plane (skill id 13): flies over the arena as its cannon moves it, drops eight bombs
// 0.2 s apart from its drop point, loops its engine sound and leaves 2.7 s after it came. The
// bombs do their own damage.
#pragma once
#include <string>

#include "combat/SkillSoundLoop.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;
class Transform;

class Skill14 : public SkillSoundLoop {
public:
    static constexpr float kDropEvery = 0.2f;
    static constexpr int kBombs = 8;
    static constexpr float kBombSpeed = 15.0f;
    static constexpr float kLifetime = 2.7f;

    Prefab prefabsBomb;
    Ref<Transform> fileBomb;  // the drop point
    float timeBombDrop = 0;
    float timeDestroy = 0;
    int timesBomb = 0;
    // The tag each bomb carries; empty keeps the bomb template's own. Set by the cannon that
    // launched the plane: the player's bombs count as the player's.
    std::string bombTag;

    void start() override;
    void update() override;

private:
    void dropBomb();
    Ref<GameObject> assetsNT_;
};

} // namespace ta
