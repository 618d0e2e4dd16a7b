/*
 * Switches dot objects on and off by path: UpdateNum shows the first `count` of them, UpdatePos
 * turns on the marker at one position and the others off.
 */
#include "ui/input/PointUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace DrelkGame {

void PointUI::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("mItemList", mItemList);
    v.Field("mStatelist", mStatelist);
}

void PointUI::Show(const std::string& path, bool on) const {
    if (Engine::Transform* t = transform()->Find(path)) t->gameObject()->SetActive(on);
}

void PointUI::UpdateNum(int count) {
    // Hiding first clears dots left from a larger count; a count of 0 or less shows none.
    for (const std::string& dot : mItemList) Show(dot, false);
    for (int i = 0; i < count && i < static_cast<int>(mItemList.size()); ++i) Show(mItemList[i], true);
}

void PointUI::UpdatePos(int position) {
    // Without markers, curPos keeps its old value too.
    if (mStatelist.empty()) return;
    curPos = position;
    for (size_t i = 0; i < mStatelist.size(); ++i) Show(mStatelist[i], static_cast<int>(i) == position);
}

}  // namespace DrelkGame
