// Places its active children in a grid of equal cells, row by row from the top left: a fixed
// number of columns (or rows), the cell size, the spacing and padding; the block of cells sits in
// the rectangle by the child alignment. Lays out after the frame's updates and on request.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/ui/TextAnchor.h"

namespace ta {

class GridLayoutGroup : public Component {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    const glm::vec2& cellSize() const { return cell_; }
    void setCellSize(const glm::vec2& size) { cell_ = size; }
    const glm::vec2& spacing() const { return spacing_; }
    void setSpacing(const glm::vec2& spacing) { spacing_ = spacing; }
    const Padding& padding() const { return padding_; }
    void setPadding(const Padding& padding) { padding_ = padding; }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint c) { constraint_ = c; }
    int constraintCount() const { return count_; }
    // At least 1.
    void setConstraintCount(int count);
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor a) { alignment_ = a; }
    // Resize this rectangle to the block of cells (a scroll view's content that grows with rows).
    bool fitToContents() const { return fit_; }
    void setFitToContents(bool on) { fit_ = on; }

    // Columns and rows for this many children.
    glm::ivec2 gridShape(int children) const;
    // The size of the block of cells plus padding, for this many children.
    glm::vec2 preferredSize(int children) const;
    // Places the children now.
    void layout();

    void lateUpdate() override { layout(); }

private:
    glm::vec2 cell_{100.0f};
    glm::vec2 spacing_{0.0f};
    Padding padding_;
    Constraint constraint_ = Constraint::Flexible;
    int count_ = 2;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool fit_ = false;
};

} // namespace ta
