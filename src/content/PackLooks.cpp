/*
 * Supplies the looks of a shop screen for packs: a picture for each pack, the template of one
 * pack's item and the row the items stand in. Pictures are picked from the chest shop's piles and
 * returned as a list by pack number. The template leaves its picture, amount and price caption
 * blank or at a placeholder, to be filled in for each item made from it.
 */
#include "content/PackLooks.h"

#include "content/ChestLooks.h"
#include "content/MenuScreenKit.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ta {

namespace {

constexpr glm::vec2 kButtonSize{220, 80};
constexpr glm::vec2 kListSize{1800, 460};
constexpr glm::vec2 kSpacing{24, 0};

// The chest shop's pictures, the biggest piles for the biggest packs.
std::vector<SpritePtr> growing(const std::vector<SpritePtr>& piles, int packs) {
    std::vector<SpritePtr> out;
    // Spreads the packs evenly over the piles, rounding down: 6 packs over 3 piles take 0, 0, 1,
    // 1, 2, 2, and 3 packs over 5 piles take 0, 1, 3. The index stays below the number of piles
    // because i is below packs. With no piles or no packs the list is empty, and the division by
    // packs is not reached.
    for (int i = 0; i < packs && !piles.empty(); ++i)
        out.push_back(piles[static_cast<size_t>(i * static_cast<int>(piles.size()) / packs)]);
    return out;
}

} // namespace

std::vector<SpritePtr> PackLooks::cardPacks(Engine& engine, int packs) { return growing(ChestLooks::cards(engine), packs); }

std::vector<SpritePtr> PackLooks::coinPacks(Engine& engine, int packs) { return growing(ChestLooks::coins(engine), packs); }

Prefab PackLooks::item(const std::string& pictureName, const std::string& buttonName) {
    // The names are captured by copy, so the template does not depend on the caller's strings
    // after this call.
    return Prefab("PackItem", [pictureName, buttonName](GameObject& root) {
        Engine& engine = root.engine();
        rectTransformOf(root).setSize(kItemSize);
        root.addComponent<Image>()->setColor(MenuScreenKit::kBoxBack);
        Transform& r = root.transform();
        MenuScreenKit::picture(engine, pictureName, r, {0.5f, 1}, {0, -120}, {160, 160}, nullptr);
        UiFactory::label(engine, "money", r, {0.5f, 0.5f}, {0, -30}, {270, 60}, "+0", 44, UiFactory::kTextGold);
        Button* buy = UiFactory::button(engine, buttonName, r, {0.5f, 0}, {0, 70}, kButtonSize, "", UiFactory::kButton);
        // The button's own text is left empty; this label, named "Caption" and as large as the
        // button, carries the wording instead.
        UiFactory::label(engine, "Caption", buy->transform(), {0.5f, 0.5f}, {0, 0}, kButtonSize, "", 36);
    });
}

GameObject* PackLooks::list(Engine& engine, Transform& screen) {
    GameObject* row = UiFactory::panel(engine, "Content", screen, {0.5f, 0.5f}, {0, -40}, kListSize, MenuScreenKit::kClear);
    // The panel is invisible but wide, and would otherwise catch clicks across its whole area.
    row->getComponent<Image>()->setRaycastTarget(false);
    auto* grid = row->addComponent<GridLayoutGroup>();
    grid->setCellSize(kItemSize);
    // Sideways gaps only, as there is a single row: five items have four gaps, 96 units in all.
    grid->setSpacing(kSpacing);
    grid->setConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid->setConstraintCount(1);
    // Keeps the row in the middle of the list, however few items it holds.
    grid->setChildAlignment(TextAnchor::MiddleCenter);
    return row;
}

} // namespace ta
