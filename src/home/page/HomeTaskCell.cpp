#include "home/page/HomeTaskCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "player/tables/DRTasks.h"

namespace DrelkGame {

void HomeTaskCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("bg", bg);
    v.Field("ContenImg", ContenImg);
}

void HomeTaskCell::Awake() {
    if (m_Bound) return;
    if (auto* button = gameObject()->GetComponent<Engine::Button>()) {
        button->onClick().Add([this] { Click(); });
        m_Bound = true;
    }
}

void HomeTaskCell::RefreshUI(const DressUpTaskRef& data) {
    cellData = data;
    if (!data || !data->task) return;
    // Task pictures are drawn in the home page's atlas under the row's list sprite name; a missing
    // one leaves the picture as it was.
    if (Engine::Transform* t = transform()->Find(ContenImg))
        if (auto* image = t->gameObject()->GetComponent<Engine::Image>())
            if (auto sprite =
                    Engine::UIAssetResolver::ResolveSprite("atlas/HomePage:" + data->task->TaskListSprite()))
                image->SetSprite(sprite);
    const Engine::Vector3 at = data->task->SpritePosition();
    // A task placed in the scene stands there; others keep their slot in the bar.
    if (at.x != 0.0f || at.y != 0.0f)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform()))
            rect->SetAnchoredPosition({at.x, at.y});
    const bool mirrored = Mirrored(at.x);
    if (Engine::Transform* t = transform()->Find(bg)) t->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    if (auto* icon = dynamic_cast<Engine::RectTransform*>(transform()->Find(ContenImg)))
        icon->SetAnchoredPosition({mirrored ? -2.5f : 2.5f, 0.0f});
}

}  // namespace DrelkGame
