#include "home/page/HomeEventEntrances.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "events/piggybank/PiggyBankCell.h"
#include "events/piggybank/PiggyBankManager.h"
#include "events/season/VelmoraSeasonEntry.h"
#include "events/season/VelmoraSeasonManager.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/constant/Constant.h"
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

namespace {

// The bank's slot in the left column, under the endless treasure's below the dress-up buttons,
// clear of the treasure's countdown and of the tasks button (the right column lays its cells out
// itself, the season's among them; the gifts stand in a row beside the shop).
constexpr Engine::Vector2 kPiggyBankAt{0, -1140};

// The slot's object, made from the cell's template under the column when the page has none.
Engine::GameObject* Slot(UGuiForm* page, const char* path, const char* templatePath, Engine::Vector2 at) {
    if (Engine::Transform* t = page->transform()->Find(path)) return t->gameObject();
    const std::string p(path);
    Engine::Transform* column = page->transform()->Find(p.substr(0, p.find('/')));
    auto tpl = AssetUtility::LoadGameobjecSync(templatePath);
    if (!column || !tpl) {
        Engine::Log::Warning(Engine::Str("HomeEventEntrances: no slot for ", path));
        return nullptr;
    }
    Engine::GameObject* cell = Engine::Instantiate(*tpl, column, false);
    cell->SetName(p.substr(p.find('/') + 1));
    auto* rect = cell->rectTransform();
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetAnchoredPosition(at);
    return cell;
}

}  // namespace

// The cells are made the first time they show: their pictures sit in the season's large atlas,
// which a player who has neither would otherwise decode at every start.
void HomeEventEntrances::Bind(UGuiForm* page) {
    if (!page) return;
    if (VelmoraSeasonManager::Instance()->ShowEntrance())
        Slot(page, kSeasonEntry, VelmoraSeasonEntry::TemplatePath, {0, 0});
    if (PiggyBankManager::Instance()->HasPiggyBank())
        Slot(page, kPiggyBankCell, PiggyBankCell::TemplatePath, kPiggyBankAt);
}

void HomeEventEntrances::Refresh(UGuiForm* page) {
    const bool show = VelmoraSeasonManager::Instance()->ShowEntrance();
    Engine::Transform* t = page->transform()->Find(kSeasonEntry);
    Engine::GameObject* entry = t ? t->gameObject() : nullptr;
    if (!entry && show) entry = Slot(page, kSeasonEntry, VelmoraSeasonEntry::TemplatePath, {0, 0});
    if (entry) entry->SetActive(show);
}

void HomeEventEntrances::OnOpen(UGuiForm* page) {
    if (!page) return;
    Engine::Transform* t = page->transform()->Find(kPiggyBankCell);
    Engine::GameObject* bankCell = t ? t->gameObject() : nullptr;
    if (!bankCell && PiggyBankManager::Instance()->HasPiggyBank())
        bankCell = Slot(page, kPiggyBankCell, PiggyBankCell::TemplatePath, kPiggyBankAt);
    if (bankCell)
        if (auto* cell = bankCell->GetComponent<PiggyBankCell>()) {
            bankCell->SetActive(true);
            cell->UpdateUI(true);
        }
    Refresh(page);
    page->AddEventListener(Constant::Event::UIMainButtonRefresh,
                           EventDelegate(page, "seasonEntrance", [page](const EventArgs&) { Refresh(page); }),
                           "seasonEntrance");
    page->AddEventListener(
        Constant::Event::FantasyPassInfoUpdate,
        EventDelegate(page, "seasonCheck",
                      [](const EventArgs&) { VelmoraSeasonManager::Instance()->CheckActivityEndAndStart(); }),
        "seasonCheck");
}

void HomeEventEntrances::AfterArrival() {
    VelmoraSeasonManager& season = *VelmoraSeasonManager::Instance();
    if (season.IsEnable()) season.CheckActivityEndAndStart();
}

}  // namespace DrelkGame
