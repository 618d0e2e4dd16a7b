#pragma once
// Small helpers of the lucky gathering dialogs: objects and components by path below a dialog,
// and a button's tap bound to one of its handlers.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace DrelkGame::CollectDialogParts {

inline Engine::GameObject* Obj(Engine::Component* c, const char* path) {
    Engine::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* At(Engine::Component* c, const char* path) {
    Engine::GameObject* go = Obj(c, path);
    return go ? go->GetComponent<T>() : nullptr;
}

template <class D>
void OnClick(D* dialog, const char* path, void (D::*handler)()) {
    auto* button = At<Engine::Button>(dialog, path);
    if (!button) return;
    Engine::Ref<D> self(dialog);
    button->onClick().Add([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

}  // namespace DrelkGame::CollectDialogParts
