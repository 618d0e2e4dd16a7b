/*
 * Drives the home backdrop from events and a timer instead of per-frame updates. Start shows the
 * first picture and subscribes to wardrobe, cat and collect events; OnDestroy undoes those
 * subscriptions. Picture changes go through ShowPicture, which keeps the old picture when the new
 * path is refused or does not load, and then through SetPicture for size and position. Separately,
 * OnEnable starts a coroutine that reveals the collect bubble after a delay and starts the looping
 * timer that swaps its two images.
 */
#include "home/frame/HomeBg.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SpriteRenderer.h"
#include "events/collect/TileCollectManager.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "guides/NewPlayerGuideUI.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRWardrobeBackground.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "tracking/ABExperimentManager.h"

namespace DrelkGame {

namespace {

// Gives null when the component, the table or the row is missing, so callers need a single test.
template <class Row>
const Row* RowOf(int32_t id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* table = tables ? tables->GetDataTable<Row>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so an event
// carrying an int is ignored just like an empty one. The result points into args and must not
// outlive it.
const bool* FirstBool(const EventArgs& args) {
    return args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
}

// The character the scene shows: its skin composer names it.
int32_t ShownCharacterId() {
    MixAndMatchSkinBaseManager* skin = DressUpDataLoader::CurrentSkinManager();
    return skin ? skin->characterID : 0;
}

}  // namespace

// An empty result means no chapter config is loaded; ShowPicture refuses it and the current
// picture stays.
std::string HomeBg::HomeBgPath() {
    DressUpManager& dress = DressUpManager::Instance();
    if (dress.IsStoryLine1() &&
        ABExperimentManager::Instance().GetStoryLineHomeBgGroup() >= ABExperimentGroup::Exp_1)
        return kStoryLine1Bg;
    return dress.CurrentConfigModel ? dress.CurrentConfigModel->homePageBg : std::string();
}

void HomeBg::Reflect(Engine::FieldVisitor& v) {
    v.Field("BgImage", BgImage);
    v.Field("CollectBtn", CollectBtn);
    v.Field("CollectImg", CollectImg);
    v.Field("fishImg", fishImg);
    v.Field("prizeImg", prizeImg);
    v.Field("catObj", catObj);
    v.Field("bgHeight", bgHeight);
}

// Looks the object up afresh on each call. A template field left empty yields null, and the
// callers then skip that part.
Engine::GameObject* HomeBg::Obj(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void HomeBg::Start() {
    ShowPicture(HomeBgPath());
    EventManager& events = EventManager::Instance();
    events.AddEventListener(Constant::Event::ChangeWardrobeRole,
                            EventDelegate(this, &HomeBg::ChangeWardrobe));
    events.AddEventListener(Constant::Event::RefreshTileCollect,
                            EventDelegate(this, &HomeBg::UpdateCollectActivity));
    events.AddEventListener(Constant::Event::RefreshTileCollectBubble,
                            EventDelegate(this, &HomeBg::RefreshBubble));
    events.AddEventListener(Constant::Event::UpdateCatState, EventDelegate(this, &HomeBg::UpdateCatState));
    events.AddEventListener(Constant::Event::ChangeWardrobeBg,
                            EventDelegate(this, &HomeBg::ChangeWardrobeBg));
    // Tells OnDestroy that there are listeners to remove, since the object may be destroyed before
    // Start has run.
    m_Registered = true;
    // No effects pool to warm: the makeover's effects ship in the effects manager's template.
}

void HomeBg::OnEnable() {
    // Hidden on each enable, so the bubble appears only once BubbleSequence has waited out its
    // delay.
    if (Engine::GameObject* bubble = Obj(CollectImg)) bubble->SetActive(false);
    UpdateCollectActivity();
    if (TileCollectManager::Instance().IsCollectEnable()) StartCoroutine(BubbleSequence());
}

void HomeBg::OnDestroy() {
    // The timer's callback captures this, so it has to stop before the object goes away.
    m_timer.Cancel();
    m_timer = {};
    if (!m_Registered) return;
    EventManager& events = EventManager::Instance();
    // These removals must mirror the list in Start: a listener added there and not removed here
    // would keep pointing at a destroyed object.
    events.RemoveEventListener(Constant::Event::ChangeWardrobeRole,
                               EventDelegate(this, &HomeBg::ChangeWardrobe));
    events.RemoveEventListener(Constant::Event::RefreshTileCollect,
                               EventDelegate(this, &HomeBg::UpdateCollectActivity));
    events.RemoveEventListener(Constant::Event::RefreshTileCollectBubble,
                               EventDelegate(this, &HomeBg::RefreshBubble));
    events.RemoveEventListener(Constant::Event::UpdateCatState, EventDelegate(this, &HomeBg::UpdateCatState));
    events.RemoveEventListener(Constant::Event::ChangeWardrobeBg,
                               EventDelegate(this, &HomeBg::ChangeWardrobeBg));
    m_Registered = false;
}

Engine::Coroutine HomeBg::BubbleSequence() {
    co_await Engine::WaitForSeconds(kBubbleDelay);
    if (Engine::GameObject* bubble = Obj(CollectImg)) bubble->SetActive(true);
    // A swap shrinks the outgoing image to scale 0, so both are put back to full size before a new
    // cycle begins.
    for (const std::string* path : {&fishImg, &prizeImg})
        if (Engine::GameObject* go = Obj(*path)) go->transform()->SetLocalScale({1, 1, 1});
    showFish = true;
    // The coroutine runs again after a later enable; cancelling first keeps two timers from both
    // flipping showFish.
    m_timer.Cancel();
    m_timer =
        Engine::Timer::Start(kBubblePeriod, nullptr,
                             {.looped = true, .owner = this, .onUpdate = [this](float s) { RefreshImg(s); }});
}

// The timer reports its seconds on each update and only a report that reaches the period swaps:
// 2.9 returns early, 3.0 goes on. With showFish true, the fish shrinks over 0.25 s, is switched
// off, and the prize is switched on and scaled to 1; showFish is already false by then, so the
// next period does the reverse.
void HomeBg::RefreshImg(float seconds) {
    if (seconds < kBubblePeriod) return;
    Engine::GameObject* shown = Obj(showFish ? fishImg : prizeImg);
    Engine::GameObject* other = Obj(showFish ? prizeImg : fishImg);
    showFish = !showFish;
    if (!shown) return;
    // The callback runs after the shrink ends, when either object may be gone, so it holds handles
    // and tests them before use.
    Engine::Ref<Engine::GameObject> next(other), current(shown);
    Engine::Tweens::Scale(shown->transform(), 0.0f, kSwapSeconds).OnComplete([current, next] {
        if (current) current->SetActive(false);
        if (!next) return;
        next->SetActive(true);
        Engine::Tweens::Scale(next->transform(), 1.0f, kSwapSeconds);
    });
}

void HomeBg::UpdateCollectActivity(const EventArgs&) {
    if (Engine::GameObject* button = Obj(CollectBtn))
        button->SetActive(TileCollectManager::Instance().IsCollectEnable());
}

// While the activity is off this neither shows nor hides the bubble.
void HomeBg::ShowBubble(bool show) {
    if (!TileCollectManager::Instance().IsCollectEnable()) return;
    if (Engine::GameObject* bubble = Obj(CollectImg)) bubble->SetActive(show);
}

void HomeBg::RefreshBubble(const EventArgs& args) {
    if (const bool* show = FirstBool(args)) ShowBubble(*show);
}

void HomeBg::UpdateCatState(const EventArgs& args) {
    if (const bool* show = FirstBool(args))
        if (Engine::GameObject* cat = Obj(catObj)) cat->SetActive(*show);
}

void HomeBg::ClickCollect() {
    UIExtension::OpenUIForm(UIExtension::UI(),
                            TileCollectManager::Instance().FirstOpen()
                                ? UIFormType::LuckyGatheringDialog
                                : UIFormType::LuckyGatheringRewardDialog,
                            {}, true, false);
    // The collection step has no close of its own: the tap ends it, shown or still waiting.
    NewPlayerGuideUI::ForgetStep(UserModel::NewPlayerGuideStep::CollectTile,
                                 UserModel::NewPlayerGuideStep::Dimen8);
}

void HomeBg::OnPointerClick(Engine::PointerEventData&) {
    Engine::GameObject* button = Obj(CollectBtn);
    // Tests the whole hierarchy, so a tap does nothing while the button or a parent of it is
    // switched off.
    if (button && button->activeInHierarchy()) ClickCollect();
}

// The argument must hold a std::string; a plain character pointer fails the cast and the event is
// ignored.
void HomeBg::ChangeWardrobeBg(const EventArgs& args) {
    const std::string* path = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
    if (path) ShowPicture(*path);
}

void HomeBg::ChangeWardrobe(const EventArgs&) {
    const DRCharacters* row = RowOf<DRCharacters>(ShownCharacterId());
    std::string path = HomeBgPath();
    // No character row, or a Wardrobe value of 0, falls back to the path from HomeBgPath.
    if (row && row->Wardrobe() != 0) {
        const int32_t bgId = WardrobeManager::Instance().GetWardrobeBgId();
        const DRWardrobeBackground* bg = RowOf<DRWardrobeBackground>(bgId);
        if (!bg) {
            Engine::Log::Warning(Engine::Str("HomeBg: no wardrobe background ", bgId, "; the picture stays"));
            return;
        }
        path = bg->BgPath();
    }
    ShowPicture(path);
}

// Loading is synchronous, so the caller waits for it. Nothing on screen is touched until the
// sprite and its texture are both present.
bool HomeBg::ShowPicture(const std::string& path) {
    if (path.empty() || !DressUpDataLoader::IsSafeTablePath(path, "homePageBg")) return false;
    std::shared_ptr<Engine::Sprite> sprite = AssetUtility::LoadSpriteSync(path);
    if (!sprite || !sprite->texture()) {
        Engine::Log::Warning("HomeBg: the picture '" + path + "' does not load; the old one stays");
        return false;
    }
    SetPicture(sprite);
    return true;
}

// Centred on this object and as tall as bgHeight, whatever the picture's pixels and pivot.
void HomeBg::SetPicture(const std::shared_ptr<Engine::Sprite>& sprite) {
    Engine::GameObject* image = Obj(BgImage);
    auto* renderer = image ? image->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    renderer->SetSprite(sprite);
    const Engine::Vector2 size = sprite->boundsSize();
    // A sprite without height would divide by zero below; the previous scale and position then
    // remain.
    if (size.y <= 0) return;
    // One factor serves both axes, which keeps the proportions: with bgHeight 26, a sprite 20 wide
    // and 13 tall gets scale 2 and covers 40 by 26.
    const float scale = bgHeight / size.y;
    const Engine::Vector2 pivot = sprite->pivotNormalized();
    image->transform()->SetLocalScale({scale, scale, 1});
    // Shifts by the pivot's distance from the middle. For that sprite with its pivot at the bottom
    // centre (0.5, 0), y is -0.5 * 13 * 2 = -13, so it spans -13 to 13; a central pivot gives no
    // shift.
    image->transform()->SetLocalPosition(
        {(pivot.x - 0.5f) * size.x * scale, (pivot.y - 0.5f) * size.y * scale, 0});
}

}  // namespace DrelkGame
