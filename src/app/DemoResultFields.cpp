#include "app/DemoResultFields.h"

#include <algorithm>
#include <numeric>

#include "ai/CompetitorHealth.h"
#include "battle/GameManagerBackground.h"
#include "platform/Engine.h"
#include "state/Tags.h"

namespace ta {

namespace {
constexpr double kTimeSlack = 1e-7;  // summed frame times may miss the end by this much

static_assert(DemoResultFields::kDemoTanks == GameManagerBackground::kDemoTanks);

// A live demo tank: still in the container, active and tagged as the demo's.
bool demoTank(const Transform* tank) {
    return tank && tank->gameObject().activeInHierarchy() && tank->gameObject().compareTag(Tags::kCompetitorMode0);
}
} // namespace

void DemoResultFields::runFor(Engine& engine, double seconds, double dt) {
    const double end = engine.time().unscaledTime + seconds - kTimeSlack;
    while (engine.time().unscaledTime < end && !engine.quitRequested) {
        engine.frame(dt);
        observe(engine);
    }
}

void DemoResultFields::observe(const Engine& engine) {
    maxObjects_ = std::max(maxObjects_, engine.objectCount());
    const GameManagerBackground* demo = GameManagerBackground::Instance();
    demoTanks_ = 0;
    if (!demo) return;
    Transform* container = demo->competitorContainer();
    for (Transform* tank : container ? container->children() : std::vector<Transform*>{})
        if (demoTank(tank)) ++demoTanks_;
    // A tank's health counts from its start; one that died keeps the drop last seen.
    for (size_t k = 0; k < deepestDrop_.size(); ++k) {
        const Transform* tank = demo->targetTank[k].get();
        const CompetitorHealth* health = tank ? tank->gameObject().getComponent<CompetitorHealth>() : nullptr;
        if (!health || !health->started()) continue;
        deepestDrop_[k] = std::max(deepestDrop_[k], health->startingHealth() - health->currentHealth());
    }
}

int DemoResultFields::demoDamage() const { return std::accumulate(deepestDrop_.begin(), deepestDrop_.end(), 0); }

std::string DemoResultFields::json() const {
    return ",\"demo_tanks\":" + std::to_string(demoTanks_) + ",\"demo_damage\":" + std::to_string(demoDamage()) +
           ",\"max_objects\":" + std::to_string(maxObjects_);
}

} // namespace ta
