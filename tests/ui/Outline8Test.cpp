// The eight-way outline: one copy of the graphic towards each side and each diagonal, in the
// effect colour, under the graphic itself.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/ui/Image.h"
#include "support/UiTestFixture.h"
#include "ui/effects/Outline8.h"

using namespace Engine;
using Outline8Test = uitest::UiTest;

TEST_F(Outline8Test, Outline8CopiesTheGraphicTowardsAllEightDirections) {
    GameObject* go = MakeImage("Img", MakeCanvas(), {0, 0, 100, 50});
    auto* image = go->GetComponent<Image>();
    auto* outline = go->AddComponent<DrelkGame::Outline8>();
    outline->SetEffectColor({1, 0, 0, 1});
    outline->SetEffectDistance({2, -2});
    image->Rebuild();
    const VertexHelper& vh = image->mesh();
    ASSERT_EQ(vh.currentVertCount(), 6 * 9);  // eight copies, then the graphic's two triangles
    const std::vector<UIVertex>& v = vh.vertices();
    std::set<std::pair<float, float>> shifts;
    for (int copy = 0; copy < 8; ++copy) {
        const UIVertex& c = v[copy * 6];
        shifts.insert({c.position.x - v[48].position.x, c.position.y - v[48].position.y});
        EXPECT_EQ(c.color, (Color32{255, 0, 0, 255})) << copy;
    }
    EXPECT_EQ(shifts, (std::set<std::pair<float, float>>{
                          {2, 2}, {2, 0}, {2, -2}, {0, -2}, {-2, -2}, {-2, 0}, {-2, 2}, {0, 2}}));
    EXPECT_EQ(v[48].color, (Color32{255, 255, 255, 255}));
}
