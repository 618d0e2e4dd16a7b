/*
 * Holds a list of options and the index of the chosen one, mirrors that option in the caption, and
 * opens a popup to choose another. Set clamps a new index, refreshes the caption and, if asked,
 * raises the change event. Show builds the list from the template or as plain rows, then puts a
 * blocker behind it; a row's click goes through Pick, which sets the value and hides the list. The
 * reference m_List doubles as the open state, so Show does nothing while it is alive.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAssetResolver.h"

namespace Engine {

namespace {

// Lists sit above everything else on the screen, their blocker just below them.
constexpr int kListSortingOrder = 30000;

// Fills the parent, less the given offsets: {left, 0} and {-10, 0} leave `left` units free on the
// left and 10 on the right. The offsets come last, since setting position and size would overwrite
// them.
void Stretch(RectTransform* rt, Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({});
    rt->SetSizeDelta({});
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
}

// Reuses a canvas or raycaster the object already has, as a copied template may bring its own. The
// raycaster is needed because graphics under a canvas without one take no hits.
void OwnLayer(GameObject* go, int order) {
    Canvas* c = go->GetComponent<Canvas>();
    if (!c) c = go->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(order);
    if (!go->GetComponent<GraphicRaycaster>()) go->AddComponent<GraphicRaycaster>();
}

}  // namespace

void Dropdown::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    m_CaptionText.Reflect(v, "captionText", this);
    m_CaptionImage.Reflect(v, "captionImage", this);
    m_Template.Reflect(v, "template", this);
    // Options travel as two parallel string lists. On reading, the texts decide the count; an
    // option past the end of the image list gets no image.
    std::vector<std::string> texts, images;
    for (auto& o : m_Options) {
        texts.push_back(o.text);
        images.push_back(o.imageKey);
    }
    v.Field("options", texts);
    v.Field("optionImages", images);
    v.Field("value", m_Value);
    v.Field("itemHeight", m_ItemHeight);
    if (v.reading()) {
        std::vector<OptionData> opts(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            opts[i].text = texts[i];
            if (i < images.size()) {
                opts[i].imageKey = images[i];
                opts[i].image = UIAssetResolver::ResolveSprite(images[i]);
            }
        }
        m_Options = std::move(opts);
        int wanted = m_Value;
        m_Value = -1;
        Set(wanted, false);
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

// The blocker normally hangs under the root canvas, not under this object, so it would stay on
// screen if the popup weren't closed here.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_Options = std::move(options);
    int wanted = m_Value;
    // -1 is an index Set never yields, so its early return can't skip the caption refresh. With a
    // value of 5 and three new options, Set clamps to 2 and shows that option, without an event.
    m_Value = -1;
    Set(wanted, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) m_Options.push_back({t, nullptr, {}});
    // The value stays, but it may only now point at an option: 0 on an empty list showed a blank
    // caption.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_Options.clear();
    // Written directly, so clearing raises no change event.
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    int n = int(m_Options.size());
    // The empty list needs its own case, because clamp with an upper bound of -1 is undefined.
    v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
    if (v == m_Value) return;
    m_Value = v;
    // The value and caption are updated before the event, so listeners see the new state.
    RefreshShownValue();
    if (notify) m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::RefreshShownValue() {
    const OptionData* o =
        m_Value >= 0 && m_Value < int(m_Options.size()) ? &m_Options[size_t(m_Value)] : nullptr;
    if (Text* t = captionText()) t->SetText(o ? o->text : std::string());
    if (Image* img = captionImage()) {
        img->SetSprite(o ? o->image : nullptr);
        img->SetEnabled(o && o->image);
    }
}

void Dropdown::SetCaptionText(Text* t) {
    m_CaptionText.Set(t);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
    m_CaptionImage.Set(i);
    RefreshShownValue();
}

// Picking the current option raises no event but still closes the list.
void Dropdown::Pick(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* tpl = listTemplate();
    float own = gameObject()->rectTransform() ? gameObject()->rectTransform()->rect().height : 0.0f;
    // The set height wins, then the dropdown's own, then 30: with 0 set and a rect 24 high, rows
    // are 24 high.
    float rowHeight = m_ItemHeight > 0 ? m_ItemHeight : (own > 0 ? own : 30.0f);
    GameObject* list = tpl ? BuildFromTemplate(tpl) : BuildPlainList(rowHeight);
    if (!list) return;
    m_List = list;
    MakeBlocker();
}

void Dropdown::Hide() {
    // Destroyed at the end of the frame, still active until then: the pointer module notices the
    // UI change when the objects go, not in the middle of the click that closed them.
    for (Ref<GameObject>* r : {&m_List, &m_Blocker})
        if (GameObject* go = r->get()) {
            Object::Destroy(go);
            // Reset at once, so IsExpanded is false although the object lives on until the end of
            // the frame.
            r->reset();
        }
}

void Dropdown::MakeBlocker() {
    Canvas* cv = GetComponentInParent<Canvas>();
    Canvas* root = cv ? cv->rootCanvas() : nullptr;
    // Parented to the root canvas so that stretching covers all of it, not just the dropdown. Its
    // order is 29999, one below the list.
    GameObject* b = GameObject::CreateUI("Blocker", root ? root->transform() : transform());
    Stretch(b->rectTransform());
    OwnLayer(b, kListSortingOrder - 1);
    // Fully transparent, but it gives the button a graphic that can be hit.
    auto* img = b->AddComponent<Image>();
    img->SetColor(Color::clear());
    auto* btn = b->AddComponent<Button>();
    btn->SetTransition(Transition::None);
    // The blocker isn't necessarily a child of the dropdown and may outlast it, so the handler
    // holds a checked reference instead of `this`.
    Ref<Dropdown> self(this);
    btn->onClick().Add([self] {
        if (Dropdown* d = self.get()) d->Hide();
    });
    m_Blocker = b;
}

GameObject* Dropdown::BuildPlainList(float rowHeight) {
    GameObject* list = GameObject::CreateUI("Dropdown List", transform());
    RectTransform* rt = list->rectTransform();
    // Anchored to the dropdown's bottom edge with the pivot at the list's top, so it hangs
    // downwards; four rows of 30 make it 120 high.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({});
    rt->SetSizeDelta({0, rowHeight * float(m_Options.size())});
    OwnLayer(list, kListSortingOrder);
    list->AddComponent<Image>()->SetColor(Color::white());
    Text* caption = captionText();
    Ref<Dropdown> self(this);
    for (size_t i = 0; i < m_Options.size(); ++i) {
        const OptionData& o = m_Options[i];
        GameObject* row =
            GameObject::CreateUI("Item " + std::to_string(i) + ": " + o.text, list->transform());
        RectTransform* rr = row->rectTransform();
        rr->SetAnchorMin({0, 1});
        rr->SetAnchorMax({1, 1});
        rr->SetPivot({0.5f, 1});
        // Rows are placed from the top down: with a height of 30, row 2 starts at -60.
        rr->SetAnchoredPosition({0, -rowHeight * float(i)});
        rr->SetSizeDelta({0, rowHeight});
        row->AddComponent<Image>()->SetColor(int(i) == m_Value ? Color(0.85f, 0.85f, 0.85f, 1)
                                                               : Color::white());
        int index = int(i);
        row->AddComponent<Button>()->onClick().Add([self, index] {
            if (Dropdown* d = self.get()) d->Pick(index);
        });
        // The label starts at 10, or one row height further right behind an image: in a row of 30
        // the image spans 6 to 28 and the text begins at 40.
        float left = 10;
        if (o.image) {
            GameObject* ig = GameObject::CreateUI("Item Image", row->transform());
            RectTransform* ir = ig->rectTransform();
            ir->SetAnchorMin({0, 0.5f});
            ir->SetAnchorMax({0, 0.5f});
            ir->SetPivot({0, 0.5f});
            ir->SetAnchoredPosition({6, 0});
            ir->SetSizeDelta({rowHeight - 8, rowHeight - 8});
            auto* img = ig->AddComponent<Image>();
            img->SetSprite(o.image);
            // Keeps the image from taking hits meant for the row's button; the label does the
            // same.
            img->SetRaycastTarget(false);
            left += rowHeight;
        }
        GameObject* lg = GameObject::CreateUI("Item Label", row->transform());
        Stretch(lg->rectTransform(), {left, 0}, {-10, 0});
        auto* label = lg->AddComponent<Text>();
        if (caption) {
            label->SetFontName(caption->fontName());
            label->SetFontSize(caption->fontSize());
            label->SetColor(caption->color());
        } else {
            label->SetFontSize(int(rowHeight * 0.5f));
            label->SetColor(Color::black());
        }
        label->SetAlignment(TextAnchor::MiddleLeft);
        label->SetRaycastTarget(false);
        label->SetText(o.text);
    }
    return list;
}

GameObject* Dropdown::BuildFromTemplate(RectTransform* tpl) {
    GameObject* list = Instantiate(tpl->gameObject(), tpl->parent(), false);
    if (!list) return nullptr;
    list->SetName("Dropdown List");
    // Inactive objects are searched too, since the template, and so its copy, is normally
    // inactive.
    Toggle* proto = list->GetComponentInChildren<Toggle>(true);
    if (!proto) {
        Log::Warning(Str("dropdown ", gameObject()->Path(), ": its list template has no item with a Toggle"));
    } else {
        GameObject* protoGo = proto->gameObject();
        Transform* itemParent = protoGo->transform()->parent();
        RectTransform* pr = protoGo->rectTransform();
        float h = pr ? pr->rect().height : 30.0f;
        Vector2 firstPos = pr ? pr->anchoredPosition() : Vector2{};
        Ref<Dropdown> self(this);
        for (size_t i = 0; i < m_Options.size(); ++i) {
            const OptionData& o = m_Options[i];
            // The prototype itself becomes the first item and the others are copied from it, so no
            // spare item is left over.
            GameObject* item = i == 0 ? protoGo : Instantiate(protoGo, itemParent, false);
            item->SetName("Item " + std::to_string(i) + ": " + o.text);
            if (RectTransform* ir = item->rectTransform())
                ir->SetAnchoredPosition(firstPos - Vector2{0, h * float(i)});
            if (Text* label = item->GetComponentInChildren<Text>(true)) label->SetText(o.text);
            if (Transform* it = item->transform()->Find("Item Image"))
                if (auto* img = it->gameObject()->GetComponent<Image>()) {
                    img->SetSprite(o.image);
                    img->SetEnabled(o.image != nullptr);
                }
            auto* t = item->GetComponent<Toggle>();
            if (!t) continue;
            t->SetGroup(nullptr);
            // Set silently and before the handler is added, so marking the current item doesn't
            // count as a pick.
            t->SetIsOnWithoutNotify(int(i) == m_Value);
            int index = int(i);
            // The toggle's new state is ignored: clicking the current item switches it off, yet
            // that also picks it and closes the list.
            t->onValueChanged().Add([self, index](bool) {
                if (Dropdown* d = self.get()) d->Pick(index);
            });
        }
        if (m_Options.empty()) protoGo->SetActive(false);
        auto* content = dynamic_cast<RectTransform*>(itemParent);
        // With equal vertical anchors the size delta is the height itself, so five items of 20
        // give 100. Under stretched anchors it would be added to the parent's height, so such a
        // content rect is left alone, as is the list's own rect.
        if (content && content != list->rectTransform() && content->anchorMin().y == content->anchorMax().y)
            content->SetSizeDelta({content->sizeDelta().x, h * float(m_Options.size())});
    }
    OwnLayer(list, kListSortingOrder);
    // The copy is switched on last, once its items and layer are in place.
    list->SetActive(true);
    return list;
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

Text* Dropdown::captionText() const {
    return m_CaptionText.Get(this);
}

Image* Dropdown::captionImage() const {
    return m_CaptionImage.Get(this);
}

}  // namespace Engine
