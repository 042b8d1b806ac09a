#include "content/BattleSceneKit.h"

#include "battle/BattleController.h"
#include "content/ArenaCatalog.h"
#include "content/ControlsOverlay.h"
#include "state/DefaultProgress.h"
#include "content/SkillNames.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerSkills.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {

namespace {

constexpr glm::vec4 kMarkerColor{0.2f, 1.0f, 0.4f, 0.8f};
constexpr int kSkills = 20;

// Fills the first empty slot with the skill, once.
void chooseSkill(int id) {
    int* slots[] = {&GeneralScript::chooseSkill1, &GeneralScript::chooseSkill2, &GeneralScript::chooseSkill3};
    for (int* s : slots)
        if (*s == id) return;
    for (int* s : slots)
        if (*s == -1) {
            *s = id;
            return;
        }
}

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

void skillButtons(Engine& engine, Transform& hud) {
    for (int i = 0; i < 3; ++i) {
        Button* skill = UiFactory::button(engine, "Skill" + std::to_string(i + 1), hud, {1, 0},
                                          {-560.0f - 190.0f * static_cast<float>(2 - i), 120}, {160, 160}, "",
                                          UiFactory::kButtonDark);
        skill->onClick().addListener([i] {
            PlayerSkills* s = PlayerSkills::Instance();
            if (!s) return;
            if (i == 0) s->Skill1Click();
            else if (i == 1) s->Skill2Click();
            else s->Skill3Click();
        });
    }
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

GameObject* BattleSceneKit::hud(Engine& engine, Transform& root, BattleController& controller) {
    GameObject* hud = UiFactory::canvas(engine, "HUD", &root, 0);
    controller.mainGame = hud;
    Transform& h = hud->transform();
    controller.m_MessageText = UiFactory::label(engine, "Message", h, {0.5f, 0.62f}, {0, 0}, {1200, 200}, "", 110,
                                                UiFactory::kTextGold);
    controller.btnShoot = fireButton(engine, h);
    backButton(engine, h, {0, 1}, {110, -80}, {180, 100}, "BACK", UiFactory::kButtonDark, controller);
    skillButtons(engine, h);
    return hud;
}

GameObject* BattleSceneKit::skillChoice(Engine& engine, Transform& root) {
    GameObject* panelCanvas = UiFactory::canvas(engine, "ChooseSkills", &root, 10);
    GameObject* panel = UiFactory::fullPanel(engine, "Panel", panelCanvas->transform(), UiFactory::kPanel);
    UiFactory::label(engine, "Title", panel->transform(), {0.5f, 1}, {0, -110}, {1600, 120}, "CHOOSE 3 SKILLS", 72,
                     UiFactory::kTextGold);
    gameInfor owned = DefaultProgress::record();
    ProgressFile::current().read(owned);
    constexpr int kColumns = 5;
    for (int id = 0; id < kSkills; ++id) {
        const int row = id / kColumns, col = id % kColumns;
        const glm::vec2 offset{-640.0f + 320.0f * static_cast<float>(col), 250.0f - 150.0f * static_cast<float>(row)};
        Button* b = UiFactory::button(engine, "SkillChoice" + std::to_string(id), panel->transform(), {0.5f, 0.5f},
                                      offset, {290, 120}, std::string(kSkillNames[static_cast<size_t>(id)]),
                                      UiFactory::kButton, 30);
        const bool isOwned = id < static_cast<int>(owned.skillInfor.size()) && owned.skillInfor[static_cast<size_t>(id)].isLock;
        b->setInteractable(isOwned);
        b->onClick().addListener([id] { chooseSkill(id); });
    }
    return panelCanvas;
}

void BattleSceneKit::popupCanvas(Engine& engine) { UiFactory::canvas(engine, "MessageCanvas", nullptr, 15); }

} // namespace ta
