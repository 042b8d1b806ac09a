/*
 * Builds two battle-start panels: the skill chooser, with its pages of items and a side column for
 * the tank and three slots, and a smaller bullet picker. The chooser component is created first
 * and then filled: it gets templates for pages and items, pictures, names and the time limit, and
 * the helpers store in it the objects it works on. Items and pages are not made here but from
 * those templates. Buttons reach their component through a guarded reference. Most parts have a
 * second position for portrait screens.
 */
#include "content/SkillChoicePanel.h"

#include <array>
#include <string>
#include <utility>

#include "state/DefaultProgress.h"
#include "content/SkillIcons.h"
#include "content/SkillNames.h"
#include "content/TankCatalog.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ChooseBullets.h"
#include "player/ChooseSkills.h"
#include "player/ItemSkill.h"

namespace ta {

namespace {

constexpr glm::vec2 kItemSize{222, 280};
constexpr glm::vec2 kItemSpacing{14, 24};
// Five cells of 222 with four gaps of 14 make a row 1166 wide, which has to fit in kPageWidth.
constexpr int kItemColumns = 5;
constexpr glm::vec2 kViewportAt{-900, -10};  // its left edge, from the screen centre
// On a portrait screen the panel lays out on a square as wide as a page with a margin: the page
// with its buttons on top, the side column under it.
constexpr float kPortraitSide = SkillChoicePanel::kPageWidth + 60;
// The viewport's pivot is on its left edge, so starting half a page left of the centre puts the
// page in the middle.
constexpr glm::vec2 kPortraitViewportAt{-SkillChoicePanel::kPageWidth / 2, 260};
constexpr float kPortraitPageButtonsY = -110;
// The top element of the side column goes here; the others are given as distances below it.
constexpr float kPortraitSideTop = -230;
constexpr glm::vec4 kItemColor{0.16f, 0.20f, 0.30f, 1.0f};
constexpr glm::vec4 kLockShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kTextDim{0.80f, 0.84f, 0.92f, 1.0f};
constexpr glm::vec4 kSlotFrame{0.22f, 0.27f, 0.40f, 1.0f};
constexpr std::array<const char*, 3> kBulletOptions{"STANDARD", "RAPID", "HEAVY"};
// Nearly opaque: the HUD's texts under the panel must not show through its own.
constexpr glm::vec4 kChoiceBackdrop{0.08f, 0.10f, 0.16f, 0.97f};

// The picture ignores presses, so laid over a button it leaves the press to that button.
Image* picture(Engine& engine, const char* name, Transform& parent, const glm::vec2& anchor, const glm::vec2& at,
               const glm::vec2& size) {
    GameObject* o = UiFactory::panel(engine, name, parent, anchor, at, size, UiFactory::kTextLight);
    Image* img = o->getComponent<Image>();
    img->setRaycastTarget(false);
    return img;
}

// A page has the same size as a cell of the content's grid in viewport, so the two must change
// together.
Prefab pageTemplate() {
    return Prefab("GridSkill", [](GameObject& root) {
        rectTransformOf(root).setSize({SkillChoicePanel::kPageWidth, SkillChoicePanel::kPageHeight});
        GridLayoutGroup* grid = root.addComponent<GridLayoutGroup>();
        grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->setConstraintCount(kItemColumns);
        grid->setCellSize(kItemSize);
        grid->setSpacing(kItemSpacing);
        grid->setChildAlignment(TextAnchor::MiddleCenter);
    });
}

// The item's texts and main picture start empty, to be filled for the skill it comes to show. Tick
// and lock have fixed pictures and start hidden. The lock comes last so that its shade lies over
// the rest of the item.
Prefab itemTemplate() {
    return Prefab("ItemSkill", [](GameObject& root) {
        Engine& engine = root.engine();
        Transform& t = root.transform();
        rectTransformOf(root).setSize(kItemSize);
        root.addComponent<Image>()->setColor(kItemColor);
        root.addComponent<Button>();
        root.addComponent<ItemSkill>();
        picture(engine, "untick", t, {0.5f, 1}, {0, -72}, {112, 112});
        UiFactory::label(engine, "name", t, {0.5f, 0}, {0, 112}, {210, 40}, "", 26, UiFactory::kTextGold)->setBold(true);
        UiFactory::label(engine, "info", t, {0.5f, 0}, {0, 48}, {206, 80}, "", 19, kTextDim, TextAnchor::UpperCenter);
        Image* tick = picture(engine, "tick", t, {1, 1}, {-30, -30}, {56, 56});
        tick->setSprite(SkillIcons::tick(engine));
        tick->gameObject().setActive(false);
        GameObject* lock = UiFactory::fullPanel(engine, "lock", t, kLockShade);
        // The shade covers the whole item, but presses still reach the item's button, so a locked
        // item can be pressed and the answer is up to its handler.
        lock->getComponent<Image>()->setRaycastTarget(false);
        picture(engine, "LockMark", lock->transform(), {0.5f, 0.5f}, {0, 66}, {64, 64})->setSprite(SkillIcons::lock(engine));
        UiFactory::label(engine, "LockText", lock->transform(), {0.5f, 0.5f}, {0, 14}, {200, 30}, "LOCKED", 22);
        lock->setActive(false);
    });
}

GameObject* viewport(Engine& engine, Transform& panel, ChooseSkills& choose) {
    GameObject* view = engine.createObject("Viewport", &panel);
    RectTransform& rect = rectTransformOf(*view);
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setPivot({0, 0.5f});
    rect.setSize({SkillChoicePanel::kPageWidth, SkillChoicePanel::kPageHeight});
    rect.setAnchoredPosition(kViewportAt);
    UiFactory::reflowInPortrait(*view, kPortraitViewportAt);
    // The mask cuts off the neighbouring pages, since the content below is wider than this view.
    view->addComponent<RectMask>();
    // The pages side by side; moving this object by one page width turns the page.
    GameObject* content = engine.createObject("CntSkills", &view->transform());
    RectTransform& c = rectTransformOf(*content);
    c.setAnchors({0, 0.5f}, {0, 0.5f});
    // With anchor and pivot on the left edge, x = 0 shows the first page and x = -kPageWidth the
    // second.
    c.setPivot({0, 0.5f});
    c.setSize({SkillChoicePanel::kPageWidth * ChooseSkills::kPages, SkillChoicePanel::kPageHeight});
    GridLayoutGroup* grid = content->addComponent<GridLayoutGroup>();
    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setCellSize({SkillChoicePanel::kPageWidth, SkillChoicePanel::kPageHeight});
    choose.cntSkills = content;
    return view;
}

void pageButtons(Engine& engine, Transform& panel, ChooseSkills& choose) {
    // The listeners hold a checked reference instead of a raw pointer, so a press after the
    // chooser is gone does nothing.
    Ref<ChooseSkills> self(&choose);
    // Places are counted from the page's left edge: with -900 the buttons land at -480 and -120,
    // and the page text midway at -300. The portrait places below use the same offsets from their
    // own left edge.
    const float left = kViewportAt.x;
    Button* pre = UiFactory::button(engine, "BtnPre", panel, {0.5f, 0.5f}, {left + 420, -360}, {120, 90}, "<");
    pre->onClick().addListener([self] {
        if (self) self->clickPre();
    });
    Button* next = UiFactory::button(engine, "BtnNext", panel, {0.5f, 0.5f}, {left + 780, -360}, {120, 90}, ">");
    next->onClick().addListener([self] {
        if (self) self->clickNext();
    });
    choose.pageText = UiFactory::label(engine, "Page", panel, {0.5f, 0.5f}, {left + 600, -360}, {200, 90}, "1 / 2", 40);
    const float portraitLeft = kPortraitViewportAt.x;
    UiFactory::reflowInPortrait(pre->gameObject(), {portraitLeft + 420, kPortraitPageButtonsY});
    UiFactory::reflowInPortrait(choose.pageText->gameObject(), {portraitLeft + 600, kPortraitPageButtonsY});
    UiFactory::reflowInPortrait(next->gameObject(), {portraitLeft + 780, kPortraitPageButtonsY});
}

// The chosen tank and the three slots, right of the pages.
void sidePanel(Engine& engine, Transform& panel, ChooseSkills& choose) {
    // The centre of the column: its 420-wide elements reach from 470 to 890, to the right of the
    // pages.
    const float x = 680;
    Text* tankTitle =
        UiFactory::label(engine, "TankTitle", panel, {0.5f, 0.5f}, {x, 330}, {420, 60}, "YOUR TANK", 40, UiFactory::kTextGold);
    choose.showTank = picture(engine, "ShowTank", panel, {0.5f, 0.5f}, {x, 170}, {192, 192});
    choose.tankName = UiFactory::label(engine, "TankName", panel, {0.5f, 0.5f}, {x, 45}, {420, 50}, "", 34);
    Text* slotsTitle =
        UiFactory::label(engine, "SlotsTitle", panel, {0.5f, 0.5f}, {x, -50}, {420, 60}, "YOUR SKILLS", 40, UiFactory::kTextGold);
    GameObject* list = engine.createObject("ListImgSkill", &panel);
    RectTransform& rect = rectTransformOf(*list);
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setSize({420, 140});
    rect.setAnchoredPosition({x, -150});
    // The slots stand at -140, 0 and 140; frames of 128 leave gaps of 12 and take 408 of the
    // list's 420. The count matches the three skills the title asks for.
    for (int i = 0; i < 3; ++i) {
        GameObject* frame = UiFactory::panel(engine, "Slot" + std::to_string(i + 1), list->transform(), {0.5f, 0.5f},
                                             {-140.0f + 140.0f * static_cast<float>(i), 0}, {128, 128}, kSlotFrame);
        frame->getComponent<Image>()->setRaycastTarget(false);
        // The picture is made before the number, so the number is drawn over it. It stays hidden
        // while the slot has no skill.
        picture(engine, "Chosen", frame->transform(), {0.5f, 0.5f}, {0, 0}, {112, 112})->gameObject().setActive(false);
        UiFactory::label(engine, "Number", frame->transform(), {0, 1}, {16, -18}, {30, 34}, std::to_string(i + 1), 26,
                         UiFactory::kTextGold);
    }
    choose.listImgSkill = list;
    // Under the page on a portrait screen, in the same order from the top.
    const std::pair<GameObject*, float> portraitColumn[] = {{&tankTitle->gameObject(), 0},
                                                           {&choose.showTank->gameObject(), -140},
                                                           {&choose.tankName->gameObject(), -270},
                                                           {&slotsTitle->gameObject(), -360},
                                                           {list, -490}};
    // The distances are added to the column's top: the tank picture lands at -230 - 140 = -370 and
    // the slots at -720.
    for (const auto& [element, below] : portraitColumn) UiFactory::reflowInPortrait(*element, {0, kPortraitSideTop + below});
}

} // namespace

// The chooser sits on the canvas, not on the panel, and the canvas is what the caller gets back.
// The component must exist before the three helpers run, because they write into its fields.
GameObject* SkillChoicePanel::build(Engine& engine, Transform& parent, float autoChoiceSeconds) {
    GameObject* canvas = UiFactory::portraitCanvas(engine, "ChooseSkills", &parent, 10, kPortraitSide);
    GameObject* panel = UiFactory::fullPanel(engine, "Panel", canvas->transform(), kChoiceBackdrop);
    Transform& p = panel->transform();
    ChooseSkills* choose = canvas->addComponent<ChooseSkills>();
    choose->game = DefaultProgress::record();
    choose->prefabGridSkill = pageTemplate();
    choose->prefabItemSkill = itemTemplate();
    choose->imgSkill = SkillIcons::skillIcons(engine);
    choose->imgTank = SkillIcons::tankPictures(engine);
    // Names and texts are added in table order, so entry i of both lists speaks of the same skill;
    // the icons must follow that order too.
    for (std::string_view n : kSkillNames) choose->skillNames.emplace_back(n);
    for (std::string_view t : kSkillTexts) choose->skillTexts.emplace_back(t);
    // The index in this list is the tank type, like the order of the catalog.
    for (int type = 0; type < TankCatalog::kTypes; ++type) choose->tankNames.push_back(TankCatalog::look(type).name);
    choose->autoChoiceSeconds = autoChoiceSeconds;
    // The title covers -900 to 300 and the countdown 450 to 910, so they share the top line
    // without touching. In portrait they are stacked instead, at -230 and -330.
    Text* title =
        UiFactory::label(engine, "Title", p, {0.5f, 1}, {-300, -80}, {1200, 110}, "CHOOSE 3 SKILLS", 72, UiFactory::kTextGold);
    choose->countdownText = UiFactory::label(engine, "Countdown", p, {0.5f, 1}, {680, -80}, {460, 80}, "", 40);
    // Below the battle's back control on a portrait screen.
    UiFactory::reflowInPortrait(title->gameObject(), {0, -230});
    UiFactory::reflowInPortrait(choose->countdownText->gameObject(), {0, -330});
    viewport(engine, p, *choose);
    pageButtons(engine, p, *choose);
    sidePanel(engine, p, *choose);
    return canvas;
}

// A pick travels from an option's button to PickOption with the option's index. The row object is
// handed to the picker, which can reach the options as its children in index order.
GameObject* SkillChoicePanel::buildBulletPicker(Engine& engine, Transform& parent) {
    GameObject* canvas = UiFactory::canvas(engine, "ChooseBullets", &parent, 10);
    GameObject* options = engine.createObject("CtnBullets", &canvas->transform());
    rectTransformOf(*options).setSize({900, 160});
    ChooseBullets* picker = canvas->addComponent<ChooseBullets>();
    picker->ctnBullets = options;
    Ref<ChooseBullets> self(picker);
    // Options of 260 stand at -300, 0 and 300 with gaps of 40, covering -430 to 430 of the row's
    // 900. A fourth would be centred on 600, outside the row.
    for (int k = 0; k < static_cast<int>(kBulletOptions.size()); ++k) {
        Button* option = UiFactory::button(engine, "Option" + std::to_string(k), options->transform(), {0.5f, 0.5f},
                                           {-300.0f + 300.0f * static_cast<float>(k), 0}, {260, 140},
                                           kBulletOptions[static_cast<size_t>(k)], UiFactory::kButtonDark);
        // The option's second child is its picked mark (the caption is the first).
        Image* mark = picture(engine, "Picked", option->transform(), {1, 1}, {-28, -28}, {48, 48});
        mark->setSprite(SkillIcons::tick(engine));
        // The first option starts with its mark shown, so the picker opens with STANDARD picked.
        mark->gameObject().setActive(k == 0);
        // The index is captured by value, because the loop variable is gone by the time of a
        // press.
        option->onClick().addListener([self, k] {
            if (self) self->PickOption(k);
        });
    }
    // The picker is returned hidden, unlike the skill chooser above, so whoever needs it must
    // activate it.
    canvas->setActive(false);
    return canvas;
}

} // namespace ta
