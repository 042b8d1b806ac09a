#include "content/BattleSceneKit.h"

#include "battle/BattleController.h"
#include "content/ArenaCatalog.h"
#include "content/ControlsOverlay.h"
#include "content/SkillChoicePanel.h"
#include "content/SkillHud.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ta {

namespace {

constexpr glm::vec4 kMarkerColor{0.2f, 1.0f, 0.4f, 0.8f};
GameObject* fireButton(Engine& engine, Transform& hud) {
    GameObject* fire = UiFactory::panel(engine, "BtnShoot", hud, {1, 0}, {-230, 230}, {260, 260}, {0.85f, 0.2f, 0.15f, 0.9f});
    GameObject* reload = UiFactory::panel(engine, "Reload", fire->transform(), {0.5f, 0.5f}, {0, 0}, {260, 260},
                                          {0, 0, 0, 0.45f});
    Image* reloadImage = reload->getComponent<Image>();
    reloadImage->setType(Image::Type::Filled);
    reloadImage->setFillMethod(Image::FillMethod::Radial360);
    reloadImage->setFillAmount(0);
    reloadImage->setRaycastTarget(false);
    UiFactory::label(engine, "Caption", fire->transform(), {0.5f, 0.5f}, {0, 0}, {260, 260}, "FIRE", 48);
    ControlsOverlay::equipFireButton(*fire);
    return fire;
}

} // namespace

void BattleSceneKit::containers(Engine& engine, Transform& root, BattleController& controller) {
    controller.assetsNT = engine.createObject("AssetsNT", &root);
    controller.maps = engine.createObject("Maps", &root);
    controller.tankPlayerNT = engine.createObject("TankPlayerNT", &root);
    controller.competitorNT = engine.createObject("CompetitorNT", &root);
}

void BattleSceneKit::spawnGroups(Engine& engine, Transform& root, BattleController& controller) {
    GameObject* all = engine.createObject("SpawnPoints", &root);
    for (int kind = 0; kind < ArenaCatalog::kArenas; ++kind) {
        const ArenaCatalog::Theme& th = ArenaCatalog::theme(kind);
        GameObject* group = engine.createObject("SpawnGroup" + std::to_string(kind + 1), &all->transform());
        for (int i = 0; i < 4; ++i) {
            GameObject* p = engine.createObject("SpawnPoint" + std::to_string(i), &group->transform());
            p->transform().setLocalPosition(th.spawns[static_cast<size_t>(i)]);
            p->transform().setLocalEulerAngles({0, th.spawnYaw[static_cast<size_t>(i)], 0});
            GameObject* marker = engine.createObject("Marker", &p->transform());
            marker->transform().setLocalPosition({0, 0.05f, 0});
            marker->transform().setLocalScale({3.2f, 0.05f, 3.2f});
            Material m("SpawnMarker", kMarkerColor);
            m.setUnlit(true);
            marker->addComponent<MeshRenderer>(MeshKind::Cylinder, m);
            marker->setActive(false);
        }
        controller.SpawnPoint.emplace_back(group);
    }
}

Button* BattleSceneKit::backButton(Engine& engine, Transform& parent, const glm::vec2& anchor, const glm::vec2& offset,
                                     const glm::vec2& size, const std::string& caption, const glm::vec4& color,
                                     BattleController& controller) {
    Button* back = UiFactory::button(engine, "BtnBack", parent, anchor, offset, size, caption, color);
    Ref<BattleController> ref(&controller);
    back->onClick().addListener([ref] {
        if (ref) ref->ClickBackStartGame();
    });
    return back;
}

GameObject* BattleSceneKit::hud(Engine& engine, Transform& root, BattleController& controller, PlayerSkills& skills) {
    GameObject* hud = UiFactory::canvas(engine, "HUD", &root, 0);
    controller.mainGame = hud;
    Transform& h = hud->transform();
    controller.m_MessageText = UiFactory::label(engine, "Message", h, {0.5f, 0.62f}, {0, 0}, {1200, 200}, "", 110,
                                                UiFactory::kTextGold);
    controller.btnShoot = fireButton(engine, h);
    backButton(engine, h, {0, 1}, {110, -80}, {180, 100}, "BACK", UiFactory::kButtonDark, controller);
    SkillHud::build(engine, h, skills);
    return hud;
}

GameObject* BattleSceneKit::skillChoice(Engine& engine, Transform& root) {
    return SkillChoicePanel::build(engine, root, BattleController::kSkillChoiceSeconds);
}

void BattleSceneKit::popupCanvas(Engine& engine) { UiFactory::canvas(engine, "MessageCanvas", nullptr, 15); }

} // namespace ta
