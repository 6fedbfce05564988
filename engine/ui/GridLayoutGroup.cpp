/*
 * Measures a grid of equal cells on each axis, then sizes and positions the children in it. The
 * vertical measurement of a flexible grid reads the rectangle's current width, so the horizontal
 * layout has to be applied before it. Positions wait for the vertical layout pass, when both
 * dimensions are known.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Rounds up for a non-negative n: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. A divisor of
// zero or less yields 0 instead of dividing.
int CeilDiv(int n, int d) {
    return d > 0 ? (n + d - 1) / d : 0;
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // Aims at a square: 10 children give ceil(3.16) = 4 columns, while the minimum stays at
        // one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float h = static_cast<float>(padding_.horizontal());
    // The product counts a gap after each column, so the last one is taken off: 3 columns of 100
    // with spacing 10 and no padding give 110 * 3 - 10 = 320.
    SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          h + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x,
                          -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        float width = rectTransform()->size().x;
        // Adding one spacing makes up for the last column having no gap after it: width 320 gives
        // 330 / 110 = 3 columns. The 0.001 keeps rounding error from losing a column that fits
        // exactly.
        int cellsX = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                              (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(count, cellsX);
    }
    float space = static_cast<float>(padding_.vertical()) +
                  (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    // Minimum and preferred are equal because the row count is already settled.
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions once both axes are known.
        for (RectTransform* c : children) {
            c->anchorMin({0, 1});
            c->anchorMax({0, 1});
            c->sizeDelta(cellSize_);
        }
        return;
    }
    Vector2 size = rectTransform()->size();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        auto fit = [](float avail, float pad, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((avail - pad + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(size.x, static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
        cellsY = fit(size.y, static_cast<float>(padding_.vertical()), cellSize_.y, spacing_.y);
    }
    // The low bit of the corner means right and the high bit means lower, so LowerRight (3) gives
    // 1 and 1.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        // The wrap length stays as fitted, while the actual counts shrink to the cells in use, so
        // that alignment moves the occupied block: 3 children with room for 5 columns give actualX
        // = 3.
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(count, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(count, perMainAxis)));
    }
    Vector2 required{
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Mirrors within the occupied cells, so with actualX = 3 column 0 becomes 2 and a partly
        // filled row ends up on the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* c = children[static_cast<size_t>(i)];
        SetChildAlongAxis(c, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x);
        SetChildAlongAxis(c, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y);
    }
}

}  // namespace engine
