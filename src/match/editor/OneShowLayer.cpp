/*
 * Keeps one toggle of the level editor in step with the editor's showLayerList. A click goes from
 * the toggle through OnToggleChanged into that list, then to UpdateTile. ShowLayerEvent brings
 * changes back the other way: the toggle is set from the list, and its own change handler then
 * finds nothing to add or erase. The layer number must come from UpdateLayer, since both
 * directions look it up in the list.
 */
#include "match/editor/OneShowLayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match/editor/TileEditLevelManager.h"
#include "shell/bus/BusEventNames.h"
#include "shell/bus/StringEventBus.h"

namespace DrelkGame {

void OneShowLayer::Awake() {
    toggle = gameObject()->GetComponent<Engine::Toggle>();
    if (auto* l = transform()->Find("Label")) text = l->GetComponent<Engine::Text>();
}

void OneShowLayer::UpdateLayer(int n) {
    if (!toggle) Awake();  // set up before it first woke
    layer = n;
    if (text) text->SetText("第" + std::to_string(n) + "层");
    // Before Start subscribes, this alters the toggle alone and leaves showLayerList as it is.
    if (toggle) toggle->SetIsOn(false);
}

void OneShowLayer::Start() {
    if (toggle) toggle->onValueChanged() += [this](bool on) { OnToggleChanged(on); };
    StringEventBus::Instance().AddListener(BusEventNames::ShowLayerEvent,
                                           StringEventBus::Handler(this, &OneShowLayer::OnShowLayerEvent));
    m_Listening = true;
    // Takes over the current list at once, since an event sent before the listener was added did
    // not reach this toggle.
    OnShowLayerEvent({}, nullptr);
}

void OneShowLayer::OnDestroy() {
    if (m_Listening)
        StringEventBus::Instance().RemoveListener(
            BusEventNames::ShowLayerEvent, StringEventBus::Handler(this, &OneShowLayer::OnShowLayerEvent));
    m_Listening = false;
}

void OneShowLayer::OnToggleChanged(bool on) {
    TileEditLevelManager* editor = TileEditLevelManager::Instance();
    if (!editor) return;
    auto& shown = editor->showLayerList;
    auto it = std::find(shown.begin(), shown.end(), layer);
    // The find keeps a layer from being listed twice when the toggle is merely following the list.
    if (on && it == shown.end()) shown.push_back(layer);
    if (!on && it != shown.end()) shown.erase(it);
    editor->UpdateTile();
}

void OneShowLayer::OnShowLayerEvent(const BusEventSender&, BusEventArgs*) {
    TileEditLevelManager* editor = TileEditLevelManager::Instance();
    if (!editor || !toggle) return;
    const auto& shown = editor->showLayerList;
    // Through the toggle's own change, so a change also updates the tiles.
    toggle->SetIsOn(std::find(shown.begin(), shown.end(), layer) != shown.end());
}

}  // namespace DrelkGame
