#include "match/editor/TileImageIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "match/editor/TileEditLevelManager.h"
#include "shell/bus/BusEventNames.h"
#include "shell/bus/StringEventBus.h"

namespace DrelkGame {

void TileImageIcon::Awake() {
    image = gameObject()->GetComponent<Engine::Image>();
    if (auto* s = transform()->Find("select")) select = s->gameObject();
    if (auto* b = gameObject()->GetComponent<Engine::Button>()) b->onClick() += [this] { OnClick(); };
}

void TileImageIcon::ShowImage(int faceId, int kind) {
    id = faceId;
    type = kind;
    if (!image) image = gameObject()->GetComponent<Engine::Image>();  // set up before it first woke
    // The faces of tile theme 1; the random face is the editor's own picture.
    if (image)
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(
            faceId == 0 ? std::string(kRandomFace) : "3TileTexture/1/" + std::to_string(faceId) + "_sh"));
}

void TileImageIcon::Start() {
    StringEventBus::Instance().AddListener(BusEventNames::SelectIconEvent,
                                           StringEventBus::Handler(this, &TileImageIcon::OnSelectIconEvent));
    m_Listening = true;
}

void TileImageIcon::StopListening() {
    if (m_Listening)
        StringEventBus::Instance().RemoveListener(
            BusEventNames::SelectIconEvent, StringEventBus::Handler(this, &TileImageIcon::OnSelectIconEvent));
    m_Listening = false;
}

void TileImageIcon::OnDestroy() {
    StopListening();
}

void TileImageIcon::OnSelectIconEvent(const BusEventSender&, BusEventArgs*) {
    if (type != 0 || !select) return;
    TileEditLevelManager* editor = TileEditLevelManager::Instance();
    select->SetActive(editor && editor->selectId == id);
}

void TileImageIcon::OnClick() {
    TileEditLevelManager* editor = TileEditLevelManager::Instance();
    if (!editor) return;
    if (type == 0) {
        if (editor->GetSetRandomImage())
            editor->AddRandomTile(id);
        else
            editor->selectId = editor->selectId == id ? -1 : id;
        StringEventBus::Instance().Dispatch(BusEventNames::SelectIconEvent);
        return;
    }
    const auto& pool = editor->randomList;
    if (std::find(pool.begin(), pool.end(), id) == pool.end()) return;
    editor->RemoveRandomTile(id);
    StopListening();
    // Gone from the pool row at once; the object itself goes at the end of the frame, since the
    // click that brought us here is still running on its button.
    gameObject()->SetActive(false);
    Engine::Object::Destroy(gameObject());
}

}  // namespace DrelkGame
