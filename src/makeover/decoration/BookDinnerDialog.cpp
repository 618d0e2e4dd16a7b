/*
 * Runs one step of the dinner task from opening to closing. OnOpen takes the step from its data
 * and RefreshUI lists the matching table rows; a selection goes through ClickCollectionCell, which
 * writes the current character's record and then has the scene redrawn from that record.
 * Confirming, or finding nothing to list, leads to StartAutoClose and from there to CloseView. The
 * record is thus the one link between the list and the scene.
 */
#include "makeover/decoration/BookDinnerDialog.h"

#include <sstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/decoration/BookDinnerSpineManager.h"
#include "makeover/decoration/DecorationBottomBar.h"
#include "makeover/decoration/DecorationCelebration.h"
#include "player/model/CharacterModel.h"
#include "player/model/UserModel.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRDinnerSkin.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// Empty pieces are dropped but spaces are kept: "a,,b" gives "a" and "b", and an empty text gives
// an empty list.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Without a user proxy the answer is 0, which ClickConfirm treats like any restaurant other than 1
// or 2.
int32_t CurrentRestaurant() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().CurrentCharacter->RestaurantType : 0;
}

}  // namespace

Engine::GameObject* BookDinnerDialog::Obj(const std::string& path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void BookDinnerDialog::Awake() {
    UGuiForm::Awake();
    // Added once when the object wakes; adding it in OnOpen would stack another listener each time
    // the form is opened again.
    if (Engine::GameObject* go = Obj(ConfirmBtn))
        if (auto* button = go->GetComponent<Engine::Button>())
            button->onClick().Add([this] { ClickConfirm(); });
}

void BookDinnerDialog::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Must come before the title and the list, since both read the step from data without a null
    // check.
    data = BeginOpening<BookDinnerDialogData>(userData,
                                              "BookDinnerDialog: opened without its data; lists nothing");
    m_Spine = Engine::Ref<BookDinnerSpineManager>(gameObject()->GetComponent<BookDinnerSpineManager>());
    InitCells(CellList, CollectionCell, Container);
    if (Engine::GameObject* title = Obj(Title))
        if (auto* text = title->GetComponent<Engine::Text>()) {
            // Steps count from 1 and the array from 0: step 3 reads kTitleKeys[2], which is 36118,
            // while step 0 or 6 falls back to kTitleKey.
            const int step = static_cast<int>(data->dinnerProcessType);
            text->SetText(DecorationText(step >= 1 && step <= 5 ? kTitleKeys[step - 1] : kTitleKey, ""));
        }
    if (Engine::GameObject* label = Obj(ConfirmBtn + "/Label"))
        if (auto* text = label->GetComponent<Engine::Text>()) text->SetText(DecorationText(kConfirmKey, ""));
    // The celebrations start hidden; ClickConfirm plays one of them.
    for (const std::string* path : {&FirstAnimator, &MidAnimator, &ThirdAnimator, &BlingAnimator})
        if (Engine::GameObject* go = Obj(*path)) go->SetActive(false);
    if (m_Spine) m_Spine->ShowSpineObj(true);
    RefreshUI();
}

void BookDinnerDialog::RefreshUI() {
    const int32_t step = static_cast<int32_t>(data->dinnerProcessType);
    const int32_t restaurant = CurrentRestaurant();
    std::vector<const DRDinnerSkin*> rows;
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    if (const auto* table = tables ? tables->GetDataTable<DRDinnerSkin>() : nullptr)
        for (const DRDinnerSkin* row : table->GetAllDataRows()) {
            if (row->DinnerProcessType() != step) continue;
            // The dinner step offers the rows of all restaurants, since it is where one is chosen.
            // Steps 2 to 5 keep just the rows of the restaurant already in the character's record.
            if (step == static_cast<int32_t>(DinnerProcessType::DinnerProcessTypeDinner) ||
                (step >= 2 && step <= 5 && row->RestaurantType() == restaurant))
                rows.push_back(row);
        }
    if (step < 1 || step > 5) rows.clear();
    if (Engine::GameObject* bar = Obj(BottomeBar)) bar->SetActive(false);
    if (!rows.empty()) {
        StartCoroutine(DecorationBottomBar::SlideIn(Obj(BottomeBar)));
        CellList.SetCount(static_cast<int32_t>(rows.size()));
        for (int32_t i = 0; i < CellList.Count(); ++i) {
            DinnerDialogCollectionCell* c = CellList.GetItem(i);
            c->RefreshUI(*rows[static_cast<size_t>(i)]);
            c->clickBlock = [this](const DRDinnerSkin& row, DinnerDialogCollectionCell* tapped) {
                ClickCollectionCell(row, tapped);
            };
        }
        // Takes the same path as a tap, so the first row replaces what was saved for this step
        // before the player touches anything.
        ClickCollectionCell(*rows.front(), CellList.GetItem(0));
    } else {
        CellList.SetCount(0);
        // An empty step closes by itself after the usual delay, with ConfirmBlock still handed on,
        // so the task does not wait for a choice that cannot be made.
        StartAutoClose();
    }
    UpdateSpine();
}

void BookDinnerDialog::ClickCollectionCell(const DRDinnerSkin& row, DinnerDialogCollectionCell* cell) {
    auto user = ProxyManager::userProxy();
    if (user) switch (static_cast<DinnerProcessType>(row.DinnerProcessType())) {
            case DinnerProcessType::DinnerProcessTypeDinner:
                // The restaurant is saved along with its scene skin because the later steps filter
                // their rows by it.
                user->SetRestaurantType(row.RestaurantType());
                user->SetDinnerSkinPath(1, row.SkinPath());
                break;
            case DinnerProcessType::DinnerProcessTypeRose:
            case DinnerProcessType::DinnerProcessTypeWine:
            case DinnerProcessType::DinnerProcessTypeCandle:
                user->SetDinnerSkinPath(row.DinnerProcessType(), row.SkinPath());
                break;
            // One row fills two choices: "c1,r1" stores c1 under step 4 and r1 under step 2.
            case DinnerProcessType::DinnerProcessTypeRoseMixCandle: {
                // Candle first, rose second; a short row stores what it has.
                const auto names = SplitComma(row.SkinPath());
                if (names.size() < 2)
                    Log::Error(Str("BookDinnerDialog: dinner row ", row.Id(),
                                   " should name a candle and a rose: '", row.SkinPath(), "'"));
                if (!names.empty()) user->SetDinnerSkinPath(4, names[0]);
                if (names.size() > 1) user->SetDinnerSkinPath(2, names[1]);
                break;
            }
            default:
                break;
        }
    // All cells are cleared before the tapped one is marked, so at most one stays selected. The
    // cell may be null; the choice is saved all the same.
    for (int32_t i = 0; i < CellList.Count(); ++i)
        if (DinnerDialogCollectionCell* c = CellList.GetItem(i)) c->Selected(false);
    if (cell) cell->Selected(true);
    UpdateSpine();
}

void BookDinnerDialog::UpdateSpine() {
    if (!m_Spine) return;
    // Reads the record again before drawing, so this has to follow the writes made by a tap.
    m_Spine->ResetLastSkin();
    m_Spine->UpdateSkin();
}

void BookDinnerDialog::ClickConfirm() {
    if (Closed()) return;
    const std::string* chosen = &ThirdAnimator;
    // The restaurant step has its own celebration. The others go by restaurant: 1 plays the first,
    // 2 the middle, anything else the third.
    if (data->dinnerProcessType == DinnerProcessType::DinnerProcessTypeDinner)
        chosen = &BlingAnimator;
    else if (CurrentRestaurant() == 1)
        chosen = &FirstAnimator;
    else if (CurrentRestaurant() == 2)
        chosen = &MidAnimator;
    if (Engine::GameObject* go = Obj(*chosen)) DecorationCelebration::Play(go);
    PlayUISound(2004);
    StartAutoClose();
}

void BookDinnerDialog::StartAutoClose() {
    // The confirm button sits below this bar, so hiding the bar also keeps it from being tapped
    // again during the wait.
    if (Engine::GameObject* bar = Obj(BottomeBar)) bar->SetActive(false);
    AfterSeconds(kCloseSeconds, [this] { CloseView(); });
}

void BookDinnerDialog::CloseView() {
    // The first function tidies the scene and the second is the opener's callback. The data check
    // covers a close that comes before any opening has set it.
    CloseOnce(
        [this] {
            for (const std::string* path : {&FirstAnimator, &MidAnimator, &ThirdAnimator, &BlingAnimator})
                if (Engine::GameObject* go = Obj(*path)) go->SetActive(false);
            if (m_Spine) m_Spine->ShowSpineObj(false);
        },
        data ? data->ConfirmBlock : nullptr);
}

}  // namespace DrelkGame
