/*
 * Awake finds the list's content and its Cell template and gives both to the pool; a missing Cell
 * leaves the template null.
 */
#include "debug/IAPPriceTestView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace DrelkGame {

void IAPPriceTestView::Awake() {
    content = transform()->Find("Viewport/Content");
    Engine::Transform* cell = transform()->Find("Viewport/Content/Cell");
    cellTemplate = cell ? cell->gameObject()->GetComponent<IAPPriceTestSelection>() : nullptr;
    selectionPool.Init(cellTemplate, content, true);
}

}  // namespace DrelkGame
