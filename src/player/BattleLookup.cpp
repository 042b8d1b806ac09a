/*
 * Answers from the static battle mode on each call and caches nothing, so a result follows a
 * change of mode or controller. The effects container is found by scene path; the other lookups go
 * through the deathmatch controller and come back empty or null outside mode 1.
 */
#include "player/BattleLookup.h"

#include "battle/GameManager.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {
// Only the deathmatch controller exists so far; the other modes find no controller.
GameManager* deathmatch() { return GeneralScript::modePlayer == 1 ? GameManager::Instance() : nullptr; }
} // namespace

GameObject* BattleLookup::effectsContainer() {
    if (!Engine::hasCurrent()) return nullptr;
    switch (GeneralScript::modePlayer) {
    case 0: return Engine::current().find("MainGameBackground/AssetsNT");
    case 1: return Engine::current().find("MainGame/AssetsNT");
    case 2: return Engine::current().find("MainLevelGame/AssetsNT");
    default: return nullptr;
    }
}

std::vector<Transform*> BattleLookup::targetList() {
    std::vector<Transform*> list;
    // Null entries are copied too, so an index here matches the same index in targetTank.
    if (GameManager* gm = deathmatch())
        for (const Ref<Transform>& t : gm->targetTank) list.push_back(t.get());
    return list;
}

Camera* BattleLookup::battleCamera() {
    GameManager* gm = deathmatch();
    return gm ? gm->cam.get() : nullptr;
}

Image* BattleLookup::reloadImage() {
    GameManager* gm = deathmatch();
    if (!gm || !gm->btnShoot) return nullptr;
    // A button without children gives null here, which is passed on.
    Transform* first = gm->btnShoot->transform().child(0);
    return first ? first->gameObject().getComponent<Image>() : nullptr;
}

} // namespace ta
