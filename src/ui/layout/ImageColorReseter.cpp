/*
 * Resets an image to plain white, choosing the sliced type when its sprite has a border, and then
 * destroys just this component. Outside editing, Start logs the object's path and Update does
 * nothing.
 */
#include "ui/layout/ImageColorReseter.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace DrelkGame {

bool ImageColorReseter::editing = false;

void ImageColorReseter::Start() {
    if (!editing) Engine::Log::Error("存在 没有被初始化的Image " + gameObject()->Path());
}

void ImageColorReseter::Update() {
    if (!editing) return;
    auto* image = GetComponent<Engine::Image>();
    if (!image) {
        Engine::Object::Destroy(this);
        return;
    }
    auto sprite = image->sprite();
    // Without a sprite there is no border to judge, so the component stays and tries again on the
    // next update.
    if (!sprite) return;
    image->SetColor({1, 1, 1, 1});
    const Engine::Vector4 b = sprite->border();
    const bool bordered = b.x != 0 || b.y != 0 || b.z != 0 || b.w != 0;
    image->SetType(bordered ? Engine::Image::Type::Sliced : Engine::Image::Type::Simple);
    Engine::Object::Destroy(this);
}

}  // namespace DrelkGame
