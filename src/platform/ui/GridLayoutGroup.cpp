/*
 * Computes a grid's shape from the child count and constraint, then positions the children from
 * that shape. layout() gathers the children that take part, asks preferredSize() for the block's
 * size, optionally resizes its own rectangle, and places items row by row. gridShape() is the
 * shared basis of measuring and placing, so both agree on columns and rows. In flexible mode it
 * also depends on the current width, which makes resizing before placing significant.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"

namespace ta {

void GridLayoutGroup::setConstraintCount(int count) {
    if (count < 1) {
        Log::warn("ui", "grid \"{}\": constraint count {} raised to 1", name(), count);
        count = 1;
    }
    count_ = count;
}

glm::ivec2 GridLayoutGroup::gridShape(int children) const {
    if (children <= 0) return {0, 0};
    int columns = 1;
    switch (constraint_) {
    case Constraint::FixedColumnCount: columns = count_; break;
    // Rounds up so that the children fit in the fixed rows: 7 children in 3 rows give (7 + 2) / 3
    // = 3 columns.
    case Constraint::FixedRowCount: columns = (children + count_ - 1) / count_; break;
    case Constraint::Flexible: {
        const float width = rectTransformOf(gameObject()).rect().size.x - padding_.left - padding_.right;
        const float pitch = cell_.x + spacing_.x;
        // A row has one gap fewer than cells, so one spacing is added before dividing: width 320,
        // cell 100 and spacing 10 give 330 / 110 = 3 columns.
        columns = pitch > 0 ? static_cast<int>(std::floor((width + spacing_.x) / pitch)) : children;
        // At least one column, because the row count divides by it.
        columns = std::clamp(columns, 1, children);
        break;
    }
    }
    const int rows = constraint_ == Constraint::FixedRowCount ? count_ : (children + columns - 1) / columns;
    return {columns, rows};
}

glm::vec2 GridLayoutGroup::preferredSize(int children) const {
    const glm::ivec2 shape = gridShape(children);
    const glm::vec2 cells(shape);
    const glm::vec2 gaps(std::max(shape.x - 1, 0), std::max(shape.y - 1, 0));
    return glm::vec2(padding_.left + padding_.right, padding_.top + padding_.bottom) + cells * cell_ + gaps * spacing_;
}

void GridLayoutGroup::layout() {
    std::vector<RectTransform*> items;
    for (Transform* child : transform().children())
        if (child->gameObject().activeSelf() && !child->gameObject().destroyPending())
            items.push_back(&rectTransformOf(child->gameObject()));
    const int n = static_cast<int>(items.size());
    RectTransform& self = rectTransformOf(gameObject());
    const glm::vec2 preferred = preferredSize(n);
    // Resize before reading rect() below, or the cells would be aligned in the old area.
    if (fit_) self.setSize(preferred);
    if (n == 0) return;

    const glm::ivec2 shape = gridShape(n);
    const Rect area = self.rect();
    const glm::vec2 spare = area.size - preferred;  // room left around the block of cells
    const glm::vec2 align = textAnchorFraction(alignment_);
    const float left = area.min.x + padding_.left + spare.x * align.x;
    // y points up, so rows start at the upper edge and go down; an align.y of 1 leaves no spare
    // room above.
    const float top = area.max().y - padding_.top - spare.y * (1.0f - align.y);
    for (int i = 0; i < n; ++i) {
        const int column = i % shape.x, row = i / shape.x;
        const glm::vec2 cellMin(left + column * (cell_.x + spacing_.x), top - row * (cell_.y + spacing_.y) - cell_.y);
        RectTransform& item = *items[i];
        // With both anchors on one point the size delta is the whole size. The position is written
        // last because changing anchors or size rewrites the local position.
        item.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        item.setSizeDelta(cell_);
        const glm::vec2 pivotAt = cellMin + item.pivot() * cell_;
        item.transform().setLocalPosition({pivotAt, item.transform().localPosition().z});
    }
}

} // namespace ta
