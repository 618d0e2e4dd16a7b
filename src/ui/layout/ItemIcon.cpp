/*
 * Writes a sprite and a count into two child nodes, looked up anew on each call. No value is kept
 * here, so a call whose node or component is missing has no effect and is not repeated later.
 */
#include "ui/layout/ItemIcon.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

void ItemIcon::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("imageIcon", imageIcon);
    v.Field("textCount", textCount);
}

void ItemIcon::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Transform* t = transform()->Find(imageIcon))
        if (auto* image = t->gameObject()->GetComponent<Engine::Image>()) image->SetSprite(std::move(sprite));
}

void ItemIcon::SetText(int number) {
    if (Engine::Transform* t = transform()->Find(textCount))
        if (auto* text = t->gameObject()->GetComponent<Engine::Text>())
            text->SetText("x" + std::to_string(number));
}

}  // namespace DrelkGame
