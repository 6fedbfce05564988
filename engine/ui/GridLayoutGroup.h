// Places children in a grid of equal cells, filling rows (or columns) from a chosen corner.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Each setter stores its value and marks the layout dirty without comparing first, so assigning
// the same value again also dirties it.
class GridLayoutGroup : public LayoutGroup {
public:
    static constexpr const char* kTypeName = "engine.UI.GridLayoutGroup";
    // The numbers carry meaning: the layout code takes value % 2 as the right side and value / 2
    // as the lower one, so reordering or inserting entries would break it.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize() const { return cellSize_; }
    void cellSize(Vector2 v) {
        cellSize_ = v;
        SetDirty();
    }
    Vector2 spacing() const { return spacing_; }
    void spacing(Vector2 v) {
        spacing_ = v;
        SetDirty();
    }
    Corner startCorner() const { return startCorner_; }
    void startCorner(Corner c) {
        startCorner_ = c;
        SetDirty();
    }
    Axis startAxis() const { return startAxis_; }
    void startAxis(Axis a) {
        startAxis_ = a;
        SetDirty();
    }
    Constraint constraint() const { return constraint_; }
    void constraint(Constraint c) {
        constraint_ = c;
        SetDirty();
    }
    int constraintCount() const { return constraintCount_; }
    void constraintCount(int n) {
        // Kept at 1 or more because it serves as a divisor and as a cell count; 0 and -3 are both
        // stored as 1.
        constraintCount_ = n < 1 ? 1 : n;
        SetDirty();
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Sets anchors and sizes only; the vertical pass places the children on both axes.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    ENGINE_UI_FIELDS(GridLayoutGroup, LayoutGroup, cellSize, spacing, startCorner, startAxis, constraint,
                     constraintCount)

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Columns or rows depending on the constraint, and ignored while that is Flexible.
    int constraintCount_ = 2;
};

}  // namespace engine
