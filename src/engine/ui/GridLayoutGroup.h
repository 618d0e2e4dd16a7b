#pragma once
// Children in a grid of fixed cells, filled from a start corner along a start axis. The number of
// columns (or rows) is fixed by the constraint or follows from the available width (height).
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Reflect(FieldVisitor& v) override;

    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner c);
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis a);
    Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 s);
    Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 s);
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint c);
    int constraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

  private:
    void SetCellsAlongAxis(int axis);

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace Engine
