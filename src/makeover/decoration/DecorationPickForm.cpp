/*
 * Runs the cell bar and the confirm button for the dialogs derived from it. PreparePick comes
 * first, since it binds the cell pool that ShowCells then fills. Taps go to the callback given to
 * ShowCells, and Pick moves the selection and reveals the button that leads to ClickConfirm.
 */
#include "makeover/decoration/DecorationPickForm.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "makeover/decoration/DecorationView.h"

namespace DrelkGame {

void DecorationPickForm::Awake() {
    UGuiForm::Awake();
    // Added here and not in PreparePick, where each further call would stack another listener.
    if (Engine::GameObject* go = DecorationChild(gameObject(), ConfrimBtn))
        if (auto* button = go->GetComponent<Engine::Button>())
            button->onClick().Add([this] { ClickConfirm(); });
}

void DecorationPickForm::PreparePick() {
    InitCells(CellList, CollectionCell, Container);
    if (Engine::GameObject* btn = DecorationChild(gameObject(), ConfrimBtn)) btn->SetActive(false);
    DecorationSetText(gameObject(), ConfrimBtn + "/Label", DecorationText(kConfirmKey, ""));
    for (const std::string* path : {&NailStart, &NailEnd})
        if (Engine::GameObject* go = DecorationChild(gameObject(), *path)) go->SetActive(false);
}

void DecorationPickForm::ShowCells(const std::vector<const DRSkins*>& rows, const Tap& tap) {
    CellList.SetCount(static_cast<int32_t>(rows.size()));
    for (int32_t i = 0; i < CellList.Count(); ++i) {
        NailArtDialogCollectionCell* c = CellList.GetItem(i);
        // Each row is dereferenced, so the list must hold no null pointers.
        c->RefreshUI(*rows[static_cast<size_t>(i)]);
        c->Selected(false);
        c->clickBlock = tap;
    }
}

// All cells are cleared first, so picking the selected cell again leaves it selected. A null cell
// clears the selection but still shows the button.
void DecorationPickForm::Pick(NailArtDialogCollectionCell* cell) {
    for (int32_t i = 0; i < CellList.Count(); ++i)
        if (NailArtDialogCollectionCell* c = CellList.GetItem(i)) c->Selected(false);
    if (cell) cell->Selected(true);
    if (Engine::GameObject* btn = DecorationChild(gameObject(), ConfrimBtn)) btn->SetActive(true);
}

void DecorationPickForm::PlayParticles(const std::string& path) {
    Engine::GameObject* go = DecorationChild(gameObject(), path);
    if (!go) return;
    go->SetActive(true);
    if (auto* p = go->GetComponent<Engine::ParticleSystem>()) p->Play();
}

}  // namespace DrelkGame
