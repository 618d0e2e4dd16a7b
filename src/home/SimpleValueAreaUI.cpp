/*
 * Shows the coin or the diamond balance, chosen by the ValueAreaParams the form is opened with.
 * OnOpen picks the visible cell, listens for both currency events and then fills the labels; each
 * later event runs the same Refresh.
 */
#include "home/SimpleValueAreaUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/ValueAreaParams.h"

namespace DrelkGame {

void SimpleValueAreaUI::Reflect(Engine::FieldVisitor& v) {
    UGuiForm::Reflect(v);
    v.Field("coinCell", coinCell);
    v.Field("coinText", coinText);
    v.Field("diamondCell", diamondCell);
    v.Field("diamondText", diamondText);
}

// Null when the path leads nowhere, so the callers skip parts the template does not have.
Engine::GameObject* SimpleValueAreaUI::Child(const std::string& path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void SimpleValueAreaUI::SetCount(const std::string& path, int32_t count) const {
    if (Engine::GameObject* go = Child(path))
        if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(std::to_string(count));
}

void SimpleValueAreaUI::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    ValueAreaKind kind{};
    // The cast only succeeds when the data holds a ValueAreaParams itself; a pointer to one would
    // end in the warning.
    if (const auto* params = std::any_cast<ValueAreaParams>(&userData))
        kind = params->valueKind;
    else
        Engine::Log::Warning("SimpleValueAreaUI: opened without its ValueAreaParams; nothing to show");
    if (kind == ValueAreaKind::Coin)
        ShowCoinCurrentCell();
    else if (kind == ValueAreaKind::Diamond)
        ShowDiamondCurrentCell();
    else
        HideAll();
    auto refresh = [this](const EventArgs&) { Refresh(); };
    AddEventListener(Constant::Event::UserDataCoinChangeNotify, EventDelegate(this, "Refresh", refresh), "");
    AddEventListener(Constant::Event::UserDataDiamondChangeNotify, EventDelegate(this, "Refresh", refresh),
                     "");
    // The events only report later changes, so the first numbers have to be written here.
    Refresh();
}

void SimpleValueAreaUI::ShowCells(bool coin, bool diamond) const {
    if (Engine::GameObject* go = Child(coinCell)) go->SetActive(coin);
    if (Engine::GameObject* go = Child(diamondCell)) go->SetActive(diamond);
}

void SimpleValueAreaUI::ShowCoinCurrentCell() {
    ShowCells(true, false);
}

void SimpleValueAreaUI::ShowDiamondCurrentCell() {
    ShowCells(false, true);
}

void SimpleValueAreaUI::HideAll() {
    ShowCells(false, false);
}

// Writes both labels, also the one in a hidden cell, so switching cells later needs no new read.
// Without a player the texts stay as they are.
void SimpleValueAreaUI::Refresh() {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    SetCount(coinText, user->Model().CoinCount);
    SetCount(diamondText, user->Model().DiamondCount);
}

}  // namespace DrelkGame
