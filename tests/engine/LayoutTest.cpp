// Layout groups, layout elements and size fitters: the numbers, and that layout follows changes
// without being asked.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "support/UiTestFixture.h"

using namespace Engine;
using uitest::UiTest;

namespace {

// Edges are measured from the container's lower left corner with y growing upwards, so the first
// child of a stack in a 600 high box with 5 of padding has top 595, not 5.
struct Box {
    float left, top, width, height;
};

// A child's edges in its container's space (the container sits at the canvas origin, scale 1).
Box BoxOf(GameObject* child) {
    // GetWorldCorners fills the array lower left, upper left, upper right, lower right, so the
    // width comes from corners 0 and 2 and the height from 0 and 1. The result reads as container
    // space only while the container sits at the origin.
    Vector3 c[4];
    child->rectTransform()->GetWorldCorners(c);
    return {c[0].x, c[1].y, c[2].x - c[0].x, c[1].y - c[0].y};
}

// The ASSERT leaves this helper before the loop can index past the shorter list; the calling test
// itself carries on. The tolerance absorbs expected values written to three decimals, such as
// 206.667.
void ExpectNear(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.01f) << what << " [" << i << "]";
}

}  // namespace

// Builds a small canvas, container and child tree for each test. The canvas member is replaced
// inside the table-driven tests, so Container attaches to whichever canvas was made last.
class LayoutTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    GameObject* Container(Vector2 size) { return MakeRect("Container", canvas, {0, 0, size.x, size.y}); }
    // Sets the three layout wishes along one axis only, width by default or height when vertical
    // is true; -1 means the element has no opinion. The starting size of 80 by 80 matters: it is
    // what shows when a group does not control the width or skips the child.
    GameObject* Child(GameObject* parent, float min, float preferred, float flexible, bool vertical = false) {
        GameObject* c = MakeRect("Child" + std::to_string(parent->childCount()), parent, {0, 0, 80, 80});
        auto* e = c->AddComponent<LayoutElement>();
        if (vertical) {
            e->SetMinHeight(min), e->SetPreferredHeight(preferred), e->SetFlexibleHeight(flexible);
        } else {
            e->SetMinWidth(min), e->SetPreferredWidth(preferred), e->SetFlexibleWidth(flexible);
        }
        return c;
    }
    GameObject* canvas = nullptr;
};

// Each row follows the same sum: 600 wide less 20 of padding leaves 580, and the gaps between
// children come off that before any width is shared out.
TEST_F(LayoutTest, HorizontalGroupSizesAndPositions) {
    struct Case {
        const char* what;
        float width;
        bool control, expand;
        TextAnchor align;
        bool reverse;
        // A Vector3 is just a triple here: x is the min, y the preferred and z the flexible width,
        // in the order Child takes them.
        std::vector<Vector3> children;  // min, preferred, flexible
        std::vector<float> lefts, widths;
    };
    // When the row is too small, 180 inside less two gaps leaves 160, between the mins (150) and
    // the preferred widths (300); each child gets 50 + 50 * 10/150 = 53.333. With weights 1 and 3,
    // the surplus is 580 - 10 - 200 = 370, split 92.5 and 277.5, which makes 192.5 and 377.5 and
    // puts the second child at 10 + 192.5 + 10 = 212.5.
    const Case cases[] = {
        {"expand shares the surplus",
         600,
         true,
         true,
         TextAnchor::UpperLeft,
         false,
         {{0, 100, -1}, {0, 100, -1}, {0, 100, -1}},
         {10, 206.667f, 403.333f},
         {186.667f, 186.667f, 186.667f}},
        {"no expand: centred block",
         600,
         true,
         false,
         TextAnchor::MiddleCenter,
         false,
         {{0, 100, -1}, {0, 100, -1}, {0, 100, -1}},
         {140, 250, 360},
         {100, 100, 100}},
        {"reversed",
         600,
         true,
         false,
         TextAnchor::UpperLeft,
         true,
         {{0, 100, -1}, {0, 200, -1}},
         {220, 10},
         {100, 200}},
        {"too small: from preferred towards min",
         200,
         true,
         true,
         TextAnchor::UpperLeft,
         false,
         {{50, 100, -1}, {50, 100, -1}, {50, 100, -1}},
         {10, 73.333f, 136.667f},
         {53.333f, 53.333f, 53.333f}},
        {"flexible weights",
         600,
         true,
         false,
         TextAnchor::UpperLeft,
         false,
         {{0, 100, 1}, {0, 100, 3}},
         {10, 212.5f},
         {192.5f, 377.5f}},
        {"sizes not controlled: placed in their cells",
         600,
         false,
         true,
         TextAnchor::UpperCenter,
         false,
         {{0, 100, -1}, {0, 100, -1}, {0, 100, -1}},
         {63.333f, 260, 456.667f},
         {80, 80, 80}},
    };
    for (const Case& c : cases) {
        // Every case starts from a reset runtime, so the canvas has to be made again before
        // Container uses it.
        Runtime::Reset();
        canvas = MakeCanvas();
        GameObject* box = Container({c.width, 100});
        auto* group = box->AddComponent<HorizontalLayoutGroup>();
        group->SetPadding({10, 10, 5, 5});
        group->SetSpacing(10);
        // Without control a child keeps its own 80 and the group only places it: a cell of 186.667
        // leaves 106.667 over, half of that goes on the left, and the first child starts at 10 +
        // 53.333.
        group->SetChildControlWidth(c.control);
        // Expanding gives children with no flexible width an equal share: (580 - 20) / 3 = 186.667
        // each. Without it the surplus stays outside the block.
        group->SetChildForceExpandWidth(c.expand);
        // Alignment shows when the block is narrower than the row: 320 of content in 580 leaves
        // 260, so centring starts at 10 + 130 = 140.
        group->SetChildAlignment(c.align);
        // Reversing puts the last child first: the 200 wide one sits at 10 and the first child
        // follows at 10 + 200 + 10 = 220.
        group->SetReverseArrangement(c.reverse);
        std::vector<GameObject*> kids;
        for (Vector3 k : c.children) kids.push_back(Child(box, k.x, k.y, k.z));
        // Rebuilding at once lets the positions be read without running a frame.
        LayoutRebuilder::ForceRebuildLayoutImmediate(box->rectTransform());
        std::vector<float> lefts, widths;
        for (GameObject* k : kids) lefts.push_back(BoxOf(k).left), widths.push_back(BoxOf(k).width);
        ExpectNear(lefts, c.lefts, std::string(c.what) + " lefts");
        ExpectNear(widths, c.widths, std::string(c.what) + " widths");
        // Across the row: stretched to the inner height, below the top padding.
        if (c.control) {
            // The container is 100 high with 5 of padding above and below, which gives 90 for the
            // height and 95 for the top edge.
            EXPECT_NEAR(BoxOf(kids[0]).height, 90, 0.01f) << c.what;
            EXPECT_NEAR(BoxOf(kids[0]).top, 95, 0.01f) << c.what;
        }
    }
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndFitsItsContent) {
    GameObject* box = Container({100, 600});
    auto* group = box->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 5, 5});
    group->SetSpacing(10);
    // With expansion on, the children would share the 600 instead of keeping their preferred 100.
    group->SetChildForceExpandHeight(false);
    std::vector<GameObject*> kids;
    for (int i = 0; i < 3; ++i) kids.push_back(Child(box, 40, 100, -1, true));
    LayoutRebuilder::ForceRebuildLayoutImmediate(box->rectTransform());
    // The first top is 600 - 5, and each later one is a height of 100 and a gap of 10 lower.
    ExpectNear({BoxOf(kids[0]).top, BoxOf(kids[1]).top, BoxOf(kids[2]).top}, {595, 485, 375}, "tops");
    // The group's own wish is the sum of its children, two gaps and the padding: 300 + 20 + 10 =
    // 330 preferred, and 120 + 20 + 10 = 150 at the least.
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(box->rectTransform()), 330, 0.01f);
    EXPECT_NEAR(LayoutUtility::GetMinHeight(box->rectTransform()), 150, 0.01f);

    struct Fit {
        ContentSizeFitter::FitMode mode;
        float height;
    };
    auto* fitter = box->AddComponent<ContentSizeFitter>();
    // The same fitter is switched from one mode to the other, so the second pass also shows the
    // box shrinking from 330 to 150.
    for (Fit f : {Fit{ContentSizeFitter::FitMode::PreferredSize, 330},
                  Fit{ContentSizeFitter::FitMode::MinSize, 150}}) {
        fitter->SetVerticalFit(f.mode);
        LayoutRebuilder::ForceRebuildLayoutImmediate(box->rectTransform());
        EXPECT_NEAR(box->rectTransform()->rect().height, f.height, 0.01f);
        EXPECT_NEAR(box->rectTransform()->rect().width, 100, 0.01f);  // unconstrained across
    }
}

TEST_F(LayoutTest, GridCellsFromEachCorner) {
    using G = GridLayoutGroup;
    struct Case {
        const char* what;
        G::Constraint constraint;
        int count;
        G::Corner corner;
        G::Axis axis;
        float width;
        // Columns count from the left and rows from the top whatever the start corner, so the
        // position check below needs no special case per corner.
        std::vector<Vector2> cells;  // column, row of each child
    };
    // Five children in two columns need three rows, so starting at the lower right puts the first
    // child at column 1, row 2 of the packed block, not in the container's corner. For the
    // flexible case, three columns take 3 * 100 + 2 * 10 = 320 of the 350; a fourth would need
    // 430.
    const Case cases[] = {
        {"two columns",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         500,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"two columns from the lower right",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         500,
         {{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 0}}},
        {"two rows, filled down first",
         G::Constraint::FixedRowCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         500,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
        {"as many columns as fit",
         G::Constraint::Flexible,
         0,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         350,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        canvas = MakeCanvas();
        GameObject* box = Container({c.width, 500});
        auto* grid = box->AddComponent<G>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(c.constraint);
        // The flexible case has no count of its own, so 0 leaves the grid's setting alone.
        if (c.count) grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        std::vector<GameObject*> kids;
        for (int i = 0; i < 5; ++i) kids.push_back(MakeRect("Cell" + std::to_string(i), box, {0, 0, 10, 10}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(box->rectTransform());
        for (size_t i = 0; i < kids.size(); ++i) {
            Box b = BoxOf(kids[i]);
            // A step is cell plus spacing: 110 across and 60 down. Tops are subtracted from the
            // container's height of 500.
            EXPECT_NEAR(b.left, c.cells[i].x * 110, 0.01f) << c.what << " cell " << i;
            EXPECT_NEAR(b.top, 500 - c.cells[i].y * 60, 0.01f) << c.what << " cell " << i;
            EXPECT_NEAR(b.width, 100, 0.01f) << c.what;
        }
    }
    // What a two-column grid of five asks for.
    GameObject* box = Container({500, 500});
    auto* grid = box->AddComponent<G>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    // No count is set here, so the 210 below also relies on the default being two columns: 2 * 100
    // + 10 wide and, with three rows, 3 * 50 + 2 * 10 = 170 high.
    grid->SetConstraint(G::Constraint::FixedColumnCount);
    for (int i = 0; i < 5; ++i) MakeRect("Cell", box, {});
    LayoutRebuilder::ForceRebuildLayoutImmediate(box->rectTransform());
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(box->rectTransform()), 210, 0.01f);
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(box->rectTransform()), 170, 0.01f);
}

TEST_F(LayoutTest, LayoutPropertyPriorityAndIgnoredChildren) {
    GameObject* item = MakeImage("Item", canvas, {0, 0, 10, 10});
    // The sprite is 64 wide while the rect is 10, so the first check tells the image's wish apart
    // from its current size.
    item->GetComponent<Image>()->SetSprite(
        Sprite::Create(std::make_shared<Texture2D>(64, 64), {0, 0, 64, 64}));
    RectTransform* rt = item->rectTransform();
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 64);  // the image's own
    auto* e = item->AddComponent<LayoutElement>();
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 64);  // -1: no opinion
    e->SetPreferredWidth(30);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 30);  // higher priority, though smaller
    e->SetMinWidth(40);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 40);  // never below the min

    GameObject* box = Container({600, 100});
    // With expansion off and no spacing set, each counted child takes exactly its preferred 100.
    // That makes the second one's left edge show whether the ignored child took a slot: 100 if
    // not, 200 if it did.
    box->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpandWidth(false);
    GameObject* a = Child(box, 0, 100, -1);
    GameObject* skipped = Child(box, 0, 100, -1);
    skipped->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    GameObject* b = Child(box, 0, 100, -1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box->rectTransform());
    EXPECT_NEAR(BoxOf(a).left, 0, 0.01f);
    EXPECT_NEAR(BoxOf(b).left, 100, 0.01f);
    EXPECT_NEAR(BoxOf(skipped).width, 80, 0.01f);  // left as it was
}

// Nothing here forces a rebuild: each step changes one thing, runs a single frame and expects the
// new layout to be in place.
TEST_F(LayoutTest, LayoutFollowsChangesOnItsOwn) {
    GameObject* box = Container({100, 600});
    auto* group = box->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    box->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    GameObject* a = Child(box, 0, 100, -1, true);
    Frames(1);
    EXPECT_NEAR(box->rectTransform()->rect().height, 100, 0.01f);

    GameObject* b = Child(box, 0, 50, -1, true);  // a new child
    Frames(1);
    EXPECT_NEAR(box->rectTransform()->rect().height, 150, 0.01f);

    a->SetActive(false);  // a plain object switched off: no layout component is told
    Frames(1);
    EXPECT_NEAR(box->rectTransform()->rect().height, 50, 0.01f);
    // The remaining child must also move up into the vacated slot; the height alone would not show
    // that.
    EXPECT_NEAR(BoxOf(b).top, BoxOf(box).top, 0.01f);

    // Only the width changes; the height is passed back as it stands because the fitter drives it.
    // The child then has to follow the new width.
    box->rectTransform()->SetSizeDelta({300, box->rectTransform()->sizeDelta().y});  // resized from outside
    Frames(1);
    EXPECT_NEAR(BoxOf(b).width, 300, 0.01f);
}
