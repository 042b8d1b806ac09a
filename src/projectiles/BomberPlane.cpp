#include "projectiles/BomberPlane.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ta {

namespace {
// Frame times summed in single precision fall a hair short of a whole second (sixty 1/60 s
// frames sum to 0.9999993); without this slack each drop would slip by one frame.
constexpr float kTimerSlack = 1e-4f;
}

void BomberPlane::update() {
    timeBombDrop += static_cast<float>(engine().time().deltaTime);
    if (timeBombDrop + kTimerSlack < kDropEvery || timesBombDrop >= kBombs) return;
    timeBombDrop = 0;
    ++timesBombDrop;
    dropBomb();
}

void BomberPlane::dropBomb() {
    if (!prefabsBomb) {
        Log::warn("shells", "bomber plane \"{}\" has no bomb template", gameObject().name());
        return;
    }
    // Without a drop point the bomb leaves from the plane itself.
    Transform& from = fileTransform ? *fileTransform : transform();
    // At the scene root, with no speed of its own: it falls by physics.
    engine().instantiate(prefabsBomb, from.position(), from.rotation());
}

} // namespace ta
