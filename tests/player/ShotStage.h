// A small battle for the skill shots: the skill stage (its battle seam, the slots, the player's
// tank of the game's template with its skill fire points and shot templates) with a ground, and
// competitors laid out as the tanks are (root with body, collider, tag and health; hull; turret
// with a cannon that holds the shields and does not fire), entries of the target list.
#pragma once
#include <string>
#include <vector>

#include "SkillStage.h"
#include "player/FloatingText.h"
#include "player/FloatingTextController.h"
#include "platform/ui/Text.h"
#include "player/SkillShots.h"
#include "player/TankShooting.h"

namespace ta::skilltest {

// Enough health that no test's hits kill a tank, so deaths never hide a missing hit.
constexpr int kPlentyOfHealth = 10000;

class ShotStage : public SkillStage {
protected:
    void SetUp() override {
        SkillStage::SetUp();
        ground();
    }
    void TearDown() override {
        FloatingTextController::canvas.reset();
        SkillStage::TearDown();
    }

    // A deathmatch competitor at `at`, its box standing on the ground, in the target list.
    GameObject* competitor(const glm::vec3& at, const char* tag = Tags::kCompetitorMode1) {
        GameObject* root = SkillStage::competitor(at + glm::vec3(0, 0.75f, 0), tag);
        battle->targetTank.emplace_back(&root->transform());
        return root;
    }
    // Runs a frame so that every health has started, then gives every tank plenty.
    void settle() {
        frames(1);
        health().m_StartingHealth = health().m_CurrentHealth = kPlentyOfHealth;
        for (CompetitorHealth* c : engine.findObjectsOfType<CompetitorHealth>())
            c->m_StartingHealth = c->m_CurrentHealth = kPlentyOfHealth;
    }
    static int lost(GameObject& tank) {
        if (auto* c = tank.getComponent<CompetitorHealth>()) return c->m_StartingHealth - c->m_CurrentHealth;
        auto* p = tank.getComponent<TankHealth>();
        return p->m_StartingHealth - p->m_CurrentHealth;
    }

    TankShooting& cannon() { return *TankShooting::Instance(); }
    // Muzzle `index` of the cannon's skill fire-point group `group`.
    Transform& muzzle(int group, int index = 0) {
        return *cannon().skillShootTransform.at(static_cast<size_t>(group))->transform().child(index);
    }
    // Live objects carrying T, not on their way out.
    template <class T>
    std::vector<T*> live() const {
        std::vector<T*> out;
        for (T* c : engine.findObjectsOfType<T>())
            if (!c->gameObject().destroyPending()) out.push_back(c);
        return out;
    }
    template <class T>
    int count() const {
        return static_cast<int>(live<T>().size());
    }
    template <class T>
    std::vector<GameObject*> liveObjects() const {
        std::vector<GameObject*> out;
        for (T* c : live<T>()) out.push_back(&c->gameObject());
        return out;
    }
    // Objects of `now` not among `seen`, which takes them in.
    static std::vector<GameObject*> fresh(const std::vector<GameObject*>& now, std::vector<Ref<GameObject>>& seen) {
        std::vector<GameObject*> out;
        for (GameObject* o : now) {
            bool known = false;
            for (const Ref<GameObject>& s : seen) known = known || s.get() == o;
            if (known) continue;
            out.push_back(o);
            seen.emplace_back(o);
        }
        return out;
    }
    // The popup canvas, for the health popups.
    GameObject* popupCanvas() {
        GameObject* messages = UiFactory::canvas(engine, FloatingTextController::kCanvasName, nullptr, 5);
        FloatingTextController::Initialize();
        return messages;
    }
    static std::vector<std::string> popupTexts(GameObject& canvas) {
        std::vector<std::string> out;
        for (Transform* t : canvas.transform().children())
            if (t->gameObject().getComponent<FloatingText>() && t->childCount() > 0)
                if (Text* text = t->child(0)->gameObject().getComponent<Text>()) out.push_back(text->text());
        return out;
    }
};

} // namespace ta::skilltest
