#include "home/page/HomeEventEntrances.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "events/piggybank/PiggyBankCell.h"
#include "events/season/VelmoraSeasonEntry.h"
#include "events/season/VelmoraSeasonManager.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/constant/Constant.h"
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

namespace {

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

void HomeEventEntrances::Bind(UGuiForm* page) {
    if (!page) return;
    Slot(page, kSeasonEntry, VelmoraSeasonEntry::TemplatePath, {0, -875});
    Slot(page, kPiggyBankCell, PiggyBankCell::TemplatePath, {0, -875});
}

void HomeEventEntrances::Refresh(UGuiForm* page) {
    if (Engine::Transform* t = page->transform()->Find(kSeasonEntry))
        t->gameObject()->SetActive(VelmoraSeasonManager::Instance()->ShowEntrance());
}

void HomeEventEntrances::OnOpen(UGuiForm* page) {
    if (!page) return;
    if (Engine::Transform* t = page->transform()->Find(kPiggyBankCell))
        if (auto* cell = t->gameObject()->GetComponent<PiggyBankCell>()) {
            t->gameObject()->SetActive(true);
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
