/*
 * Sizes and places the children as equal cells. The two calculate passes turn the child count into
 * rows or columns and report the space they need; the two set passes then write to the children.
 * The order matters: the base class's horizontal calculation runs first, the vertical calculation
 * may read the final width, and positions are written in the vertical set pass, once both sides of
 * the rect are known.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/FieldVisitor.h"

namespace Engine {

void GridLayoutGroup::Reflect(FieldVisitor& v) {
    v.Enum("startCorner", m_StartCorner);
    v.Enum("startAxis", m_StartAxis);
    v.Field("cellSize", m_CellSize);
    v.Field("spacing", m_Spacing);
    v.Enum("constraint", m_Constraint);
    v.Field("constraintCount", m_ConstraintCount);
    // Reading writes the field directly and bypasses SetConstraintCount, so the lower bound of 1
    // is applied again; the count serves as a divisor and as a number of cells.
    if (v.reading() && m_ConstraintCount < 1) m_ConstraintCount = 1;
    LayoutGroup::Reflect(v);
}

void GridLayoutGroup::SetStartCorner(Corner c) {
    if (m_StartCorner != c) m_StartCorner = c, SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    if (m_StartAxis != a) m_StartAxis = a, SetDirty();
}
void GridLayoutGroup::SetCellSize(Vector2 s) {
    if (!(m_CellSize == s)) m_CellSize = s, SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 s) {
    if (!(m_Spacing == s)) m_Spacing = s, SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    if (m_Constraint != c) m_Constraint = c, SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    n = std::max(1, n);
    if (m_ConstraintCount != n) m_ConstraintCount = n, SetDirty();
}

namespace {
int CeilDiv(int a, int b) {
    // Rounds up, so a part-filled line counts as a whole one: 7 children in 3 columns give (7 + 3
    // - 1) / 3 = 3 rows. The sum is made in long long because b can be INT_MAX, which would
    // overflow an int.
    return b <= 0 ? 0 : static_cast<int>((static_cast<long long>(a) + b - 1) / b);
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(m_RectChildren.size());
    int minColumns, preferredColumns;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, m_ConstraintCount);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // prefer 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(m_Padding.horizontal());
    // Each column is counted with its spacing and the last spacing is taken off: 3 columns of 100
    // with spacing 10 need 110 * 3 - 10 = 320, plus padding.
    SetLayoutInputForAxis(pad + (m_CellSize.x + m_Spacing.x) * minColumns - m_Spacing.x,
                          pad + (m_CellSize.x + m_Spacing.x) * preferredColumns - m_Spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(m_RectChildren.size());
    int rows;
    if (m_Constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, m_ConstraintCount);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = m_ConstraintCount;
    } else {
        // The row count depends on the width, so the horizontal layout must have been applied
        // before this pass. Without padding, a width of 320 holds (320 + 10) / 110 = 3 cells of
        // 100 with spacing 10; the added 0.001 keeps such an exact fit from rounding down to 2.
        float width = rectTransform()->rect().width;
        int perRow =
            std::max(1, static_cast<int>(std::floor((width - m_Padding.horizontal() + m_Spacing.x + 0.001f) /
                                                    (m_CellSize.x + m_Spacing.x))));
        rows = CeilDiv(count, perRow);
    }
    float space =
        static_cast<float>(m_Padding.vertical()) + (m_CellSize.y + m_Spacing.y) * rows - m_Spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(m_RectChildren.size());
    if (axis == 0) {
        // The horizontal pass fixes the sizes; positions need the height too, so they wait.
        for (RectTransform* child : m_RectChildren) {
            // With both anchors on one point, the size delta is the child's whole size.
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(m_CellSize);
        }
        return;
    }
    Rect r = rectTransform()->rect();
    int cellsX = 1, cellsY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellsX = m_ConstraintCount;
        cellsY = count > cellsX ? CeilDiv(count, cellsX) : 1;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellsY = m_ConstraintCount;
        cellsX = count > cellsY ? CeilDiv(count, cellsY) : 1;
    } else {
        auto fit = [](float avail, float cell, float spacing) {
            // Cells that take up no room fit without limit; the clamps below bring INT_MAX back
            // down to what the children need.
            if (cell + spacing <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((avail + spacing + 0.001f) / (cell + spacing))));
        };
        cellsX = fit(r.width - m_Padding.horizontal(), m_CellSize.x, m_Spacing.x);
        cellsY = fit(r.height - m_Padding.vertical(), m_CellSize.y, m_Spacing.y);
    }
    // Relies on the order of the Corner values: odd ones are on the right, and 2 and above are at
    // the bottom. LowerLeft is 2, which gives x 0 and y 1.
    int cornerX = static_cast<int>(m_StartCorner) % 2, cornerY = static_cast<int>(m_StartCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (m_StartAxis == Axis::Horizontal) {
        // perMainAxis is how many cells a line holds before wrapping, while actualX and actualY
        // count the cells really used. Alignment works on the used block: 2 children in a grid 5
        // columns wide are aligned as a block 2 wide.
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(count, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(count, perMainAxis)));
    }
    Vector2 required{actualX * m_CellSize.x + (actualX - 1) * m_Spacing.x,
                     actualY * m_CellSize.y + (actualY - 1) * m_Spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (m_StartAxis == Axis::Horizontal) {
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Mirrors within the used block, so with actualX at 3 the first child moves from column 0
        // to column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* child = m_RectChildren[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_CellSize.x + m_Spacing.x) * px, m_CellSize.x, 1.0f);
        SetChildAlongAxis(child, 1, start.y + (m_CellSize.y + m_Spacing.y) * py, m_CellSize.y, 1.0f);
    }
}

}  // namespace Engine
