/*
 * Builds the inventory screen's object tree and fills in the Inventory component that runs it. The
 * component is added first, because the tabs, arrows and info panels all hold a reference to it
 * and the page builders store their grids and sliders in its fields. Tank entries share one grid,
 * while skill entries sit on a strip of grids that slides behind a mask. Many parts are identified
 * by object name or child position, so renaming or reordering them changes what the menu logic
 * finds.
 */
#include "content/InventoryScreen.h"

#include <string>

#include "content/ChestLooks.h"
#include "content/MenuScreenKit.h"
#include "content/SkillIcons.h"
#include "content/UiFactory.h"
#include "menu/Inventory.h"
#include "menu/MenuScreenTable.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/effects/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ta {

namespace {

using Kit = MenuScreenKit;

// Ten entries a grid, five a row; a skill page is exactly one step of the page strip wide.
constexpr glm::vec2 kEntrySize{300, 330};
// With five columns and two rows the entries take 5 * 300 + 4 * 40 = 1660 across and 2 * 330 + 30
// = 690 down, which just fits the grid height of 700.
constexpr glm::vec2 kEntrySpacing{40, 30};
constexpr int kColumns = 5;
// The second page's x is negative, since the strip moves left to show it; negated, it gives the
// width of a page.
constexpr glm::vec2 kGridSize{-Inventory::kPage2X, 700};
constexpr glm::vec2 kPieceSize{150, 150};
constexpr glm::vec2 kUpgradeSize{240, 64};
constexpr glm::vec2 kTabSize{300, 90};
constexpr glm::vec2 kInfoSize{1100, 640};
// The two looks are also compared with each other to name the objects, so they must stay different
// colours.
constexpr glm::vec4 kEnabledLook{0.95f, 0.62f, 0.12f, 1};
constexpr glm::vec4 kDisabledLook{0.30f, 0.32f, 0.38f, 1};
constexpr glm::vec4 kGlow{1.0f, 0.85f, 0.3f, 0.45f};
constexpr float kPulseSeconds = Inventory::kAttentionCycle - Inventory::kAttentionStart;
constexpr float kLevelPulseSeconds = 0.6f;

// The object must carry an Image, as the pointer is used without a check.
void noRaycast(GameObject* o) { o->getComponent<Image>()->setRaycastTarget(false); }

// Child 0 the disabled look, child 1 the enabled look, then the caption over both.
Button* upgradeButton(Engine& engine, Transform& parent, const glm::vec2& anchor, const glm::vec2& at) {
    // The root is fully transparent but still takes the presses, because both looks and their
    // colours are only decoration laid over it.
    GameObject* root = UiFactory::panel(engine, "btnUpgade", parent, anchor, at, kUpgradeSize, {0, 0, 0, 0});
    auto* button = root->addComponent<Button>();
    // The order of this list sets the child indices. Both looks start active, with the enabled one
    // on top of the disabled one.
    for (const glm::vec4& look : {kDisabledLook, kEnabledLook})
        noRaycast(UiFactory::panel(engine, look == kEnabledLook ? "Enabled" : "Disabled", root->transform(), {0.5f, 0.5f},
                                   {0, 0}, kUpgradeSize, look));
    UiFactory::label(engine, "Caption", root->transform(), {0.5f, 0.5f}, {0, 0}, kUpgradeSize, "UPGRADE", 34);
    return button;
}

// "imgPiece": a button showing the piece picture; its child 0 the pulsing highlight.
void pieceButton(Engine& engine, Transform& entry) {
    Image* picture = Kit::picture(engine, "imgPiece", entry, {0.5f, 1}, {0, -95}, kPieceSize, nullptr);
    // The picture itself is the button's press area, so it has to take raycasts.
    picture->setRaycastTarget(true);
    picture->gameObject().addComponent<Button>();
    // The highlight reaches 8 beyond the picture on each side and starts with zero opacity, so
    // nothing shows until its clip is played.
    GameObject* highlight = UiFactory::panel(engine, "Highlight", picture->transform(), {0.5f, 0.5f}, {0, 0},
                                             kPieceSize + glm::vec2(16), {1, 1, 1, 0});
    noRaycast(highlight);
    auto* pulse = highlight->addComponent<Animation>();
    pulse->setPlayAutomatically(false);
    pulse->addClip(ChestLooks::attention(kPulseSeconds));
}

// One tank or skill: "anim", "imgPiece", "txtNumPiece", "txtLevel", "btnUpgade".
Prefab entryTemplate(const char* name) {
    // The recipe captures nothing and takes the engine from the root it is given, so the template
    // can be kept and built later.
    return Prefab(name, [](GameObject& root) {
        Engine& engine = root.engine();
        rectTransformOf(root).setSize(kEntrySize);
        root.addComponent<Image>()->setColor(Kit::kBoxBack);
        Transform& r = root.transform();
        // Created before the other parts, so that the glow lies behind them.
        GameObject* glow = UiFactory::panel(engine, "anim", r, {0.5f, 0.5f}, {0, 0}, kEntrySize, kGlow);
        noRaycast(glow);
        auto* flash = glow->addComponent<Animation>();
        flash->addClip(ChestLooks::attention(kLevelPulseSeconds));
        // Unlike the two pulses, this animation keeps its default play setting; the glow is held
        // back by switching the whole object off.
        glow->setActive(false);
        pieceButton(engine, r);
        UiFactory::label(engine, "txtNumPiece", r, {0.5f, 1}, {0, -192}, {280, 40}, "0/5", 32, UiFactory::kTextGold);
        Text* level = UiFactory::label(engine, "txtLevel", r, {0.5f, 1}, {0, -228}, {280, 40}, "Level 1", 30);
        auto* pulse = level->gameObject().addComponent<Animation>();
        pulse->setPlayAutomatically(false);
        pulse->addClip(ChestLooks::attention(kLevelPulseSeconds));
        upgradeButton(engine, r, {0.5f, 0}, {0, 38});
    });
}

// Serves both pages: it is built straight onto the tank page's content and also handed to
// Inventory as the template of a skill page, so a change here moves both layouts.
Prefab gridTemplate() {
    return Prefab("GridUpgradeSkill", [](GameObject& root) {
        rectTransformOf(root).setSize(kGridSize);
        auto* grid = root.addComponent<GridLayoutGroup>();
        grid->setCellSize(kEntrySize);
        grid->setSpacing(kEntrySpacing);
        grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->setConstraintCount(kColumns);
        grid->setChildAlignment(TextAnchor::MiddleCenter);
    });
}

// Gives the bars of both info panels the same measures, so that only name, caption and height
// differ.
Slider* statBar(Engine& engine, Transform& parent, const std::string& name, const std::string& caption, float y) {
    return MenuScreenKit::statBar(engine, parent, name, caption, y, {-20, {240, 56}, 34, 330, {380, 32}});
}

// "showInfo": the item's picture, pieces and level, its bars and its upgrade button, over a dim
// that closes it.
GameObject* infoPanel(Engine& engine, Transform& page, Inventory& inventory) {
    GameObject* info = UiFactory::fullPanel(engine, "showInfo", page, Kit::kDim);
    // The handler keeps a Ref instead of the plain reference and tests it at each press, so it
    // does nothing once the Inventory is gone.
    Kit::onClick(info->addComponent<Button>(), [ref = Ref<Inventory>(&inventory)] {
        if (ref) ref->BackInvetory();
    });
    GameObject* box = UiFactory::panel(engine, "Box", info->transform(), {0.5f, 0.5f}, {0, 0}, kInfoSize, Kit::kBoxBack);
    box->addComponent<Button>();  // a press on the box itself keeps it open
    Transform& b = box->transform();
    // The picture, texts and upgrade button are children of the panel, not of the box. Both are
    // centred, so the offsets read the same, and being created after the box they are drawn over
    // it.
    Kit::picture(engine, "imgPiece", info->transform(), {0.5f, 0.5f}, {-350, 80}, {260, 260}, nullptr);
    UiFactory::label(engine, "txtNum", info->transform(), {0.5f, 0.5f}, {-350, -100}, {300, 60}, "0/5", 44,
                     UiFactory::kTextGold);
    UiFactory::label(engine, "txtLevel", info->transform(), {0.5f, 0.5f}, {-350, -160}, {300, 60}, "Level 1", 40);
    upgradeButton(engine, info->transform(), {0.5f, 0.5f}, {200, -220});
    Kit::onClick(UiFactory::button(engine, "BtnClose", b, {1, 1}, {-60, -50}, {80, 70}, "X", UiFactory::kButtonDark, 40),
                 [ref = Ref<Inventory>(&inventory)] {
                     if (ref) ref->BackInvetory();
                 });
    info->setActive(false);
    return info;
}

// Child 0 the unselected look, child 1 the selected look.
GameObject* tab(Engine& engine, Transform& screen, const char* name, const char* caption, float x, Inventory& inventory,
                int index) {
    GameObject* root = UiFactory::panel(engine, name, screen, {0.5f, 1}, {x, -190}, kTabSize, {0, 0, 0, 0});
    // The index is copied into the handler: 0 opens the tanks, 1 the skills.
    Kit::onClick(root->addComponent<Button>(), [ref = Ref<Inventory>(&inventory), index] {
        if (ref) ref->ChooseUpgrade(index);
    });
    // As with the upgrade button, the order sets the child indices and the colours are compared to
    // choose the names, so the two must differ.
    for (const glm::vec4& look : {UiFactory::kButtonDark, UiFactory::kButton})
        noRaycast(UiFactory::panel(engine, look == UiFactory::kButton ? "Selected" : "Unselected", root->transform(),
                                   {0.5f, 0.5f}, {0, 0}, kTabSize, look));
    UiFactory::label(engine, "Caption", root->transform(), {0.5f, 0.5f}, {0, 0}, kTabSize, caption, 40);
    return root;
}

// A page fills the screen and is created after the tabs, so it lies over them; without the raycast
// switched off its clear image would take their presses.
GameObject* page(Engine& engine, Transform& screen, const char* name) {
    GameObject* p = UiFactory::fullPanel(engine, name, screen, Kit::kClear);
    noRaycast(p);
    return p;
}

GameObject* tankPage(Engine& engine, Transform& screen, Inventory& inventory) {
    GameObject* p = page(engine, screen, "UpgradeTank");
    GameObject* content = UiFactory::panel(engine, "ContentUpgradeTank", p->transform(), {0.5f, 0.5f}, {0, -90},
                                           kGridSize, Kit::kClear);
    noRaycast(content);
    // Only the layout is set up here; the content holds no entries yet.
    gridTemplate().build(*content);
    inventory.contentUpgradeTank = content;
    // The bars are added to the panel after it is built and hidden, 90 apart, and each slider is
    // stored in Inventory.
    Transform& s = infoPanel(engine, p->transform(), inventory)->transform();
    inventory.bloodSlider = statBar(engine, s, "HealthBar", "HEALTH", 120);
    inventory.damageSlider = statBar(engine, s, "DamageBar", "DAMAGE", 30);
    inventory.launchForceSlider = statBar(engine, s, "LaunchForceBar", "RANGE", -60);
    return p;
}

GameObject* skillPage(Engine& engine, Transform& screen, Inventory& inventory) {
    GameObject* p = page(engine, screen, "UpgradeSkill");
    GameObject* viewport = engine.createObject("Viewport", &p->transform());
    RectTransform& view = rectTransformOf(*viewport);
    view.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    view.setPivot({0, 0.5f});
    view.setSize(kGridSize);
    // The pivot is on the left edge, so moving it left by half the width centres the view on the
    // page.
    view.setAnchoredPosition({-kGridSize.x / 2, -90});
    viewport->addComponent<RectMask>();
    GameObject* content = engine.createObject("ContentUpgradeSkill", &viewport->transform());
    RectTransform& c = rectTransformOf(*content);
    c.setAnchors({0, 0.5f}, {0, 0.5f});
    c.setPivot({0, 0.5f});
    // Room for two pages side by side. At x 0 the view shows the first; moved left by one page
    // width, it shows the second.
    c.setSize({kGridSize.x * 2, kGridSize.y});
    c.setAnchoredPosition({0, 0});
    auto* pages = content->addComponent<GridLayoutGroup>();
    // Each cell of the strip holds a whole grid, not a single entry.
    pages->setCellSize(kGridSize);
    pages->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    inventory.contentUpgradeSkill = content;
    // The arrows belong to the page, not the viewport, so they neither slide with the strip nor
    // get cut by the mask.
    Kit::onClick(UiFactory::button(engine, "BtnPre", p->transform(), {0, 0.5f}, {50, -90}, {80, 200}, "<",
                                   UiFactory::kButtonDark, 72),
                 [ref = Ref<Inventory>(&inventory)] {
                     if (ref) ref->clickPre();
                 });
    Kit::onClick(UiFactory::button(engine, "BtnNext", p->transform(), {1, 0.5f}, {-50, -90}, {80, 200}, ">",
                                   UiFactory::kButtonDark, 72),
                 [ref = Ref<Inventory>(&inventory)] {
                     if (ref) ref->clickNext();
                 });
    // Created last, so that the panel's dim covers the grids and the arrows while it is open.
    Transform& s = infoPanel(engine, p->transform(), inventory)->transform();
    inventory.damageSkillSlider = statBar(engine, s, "DamageBar", "DAMAGE", 120);
    inventory.coolDownSlider = statBar(engine, s, "CoolDownBar", "RELOAD", 30);
    return p;
}

} // namespace

GameObject* InventoryScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game) {
    GameObject* screen = Kit::titledScreen(engine, canvas, "Inventory", Kit::kScreenBack, Kit::awayOf(MenuScreen::Inventory),
                                           "Title", "INVENTORY", Kit::run(game, &StartSceneGame::BackToHome));
    Transform& s = screen->transform();
    // Must come before the tabs and pages, which take this component by reference.
    auto* inventory = screen->addComponent<Inventory>();
    inventory->imgPieceTank = SkillIcons::tankPictures(engine);
    inventory->imgPieceSkill = SkillIcons::skillIcons(engine);
    // Both entry templates have the same parts and differ only in name.
    inventory->prefabUpgradeTank = entryTemplate("UpgradeTank");
    inventory->prefabUpgradeSkill = entryTemplate("UpgradeSkill");
    inventory->prefabGridUpgradeSkill = gridTemplate();
    inventory->btnUpgradeTank = tab(engine, s, "BtnUpgradeTank", "TANKS", -170, *inventory, 0);
    inventory->btnUpgradeSkill = tab(engine, s, "BtnUpgradeSkill", "SKILLS", 170, *inventory, 1);
    inventory->upgradeTank = tankPage(engine, s, *inventory);
    inventory->upgradeSkill = skillPage(engine, s, *inventory);
    // Hidden only after the whole tree is built and the fields are set.
    screen->setActive(false);
    return screen;
}

} // namespace ta
