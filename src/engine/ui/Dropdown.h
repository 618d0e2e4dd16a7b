#pragma once
// A button that shows its chosen option (caption text and image) and, when clicked, a list of all
// options below it, drawn above everything else with a full-screen blocker behind it: picking an
// item sets the value and closes the list, a click anywhere else just closes it. The list is built
// from `template` when set (an inactive object holding an item with a Toggle and a Text, optionally
// an Image named "Item Image"), else as plain rows in the caption's font.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;
class Image;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
  public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
        std::string imageKey;  // the asset key the image came from, for templates
    };

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<OptionData>& options() const { return m_Options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return m_Value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    Action<int>& onValueChanged() { return m_OnValueChanged; }
    // Shows the current option in the caption.
    void RefreshShownValue();

    Text* captionText() const;
    void SetCaptionText(Text* t);
    Image* captionImage() const;
    void SetCaptionImage(Image* i);
    RectTransform* listTemplate() const { return m_Template.Get(this); }
    void SetListTemplate(RectTransform* t) { m_Template.Set(t); }
    // Row height of the plain list (0: the dropdown's own height).
    float itemHeight() const { return m_ItemHeight; }
    void SetItemHeight(float h) { m_ItemHeight = h; }

    void Show();
    void Hide();
    bool IsExpanded() const { return m_List.alive(); }
    // The open list's object (nullptr when closed).
    GameObject* listObject() const { return m_List.get(); }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;

  private:
    void Set(int v, bool notify);
    void Pick(int index);
    GameObject* BuildPlainList(float rowHeight);
    GameObject* BuildFromTemplate(RectTransform* tpl);
    void MakeBlocker();

    std::vector<OptionData> m_Options;
    int m_Value = 0;
    float m_ItemHeight = 0;
    PathRef<Text> m_CaptionText;
    PathRef<Image> m_CaptionImage;
    PathRef<RectTransform> m_Template;
    Ref<GameObject> m_List, m_Blocker;
    Action<int> m_OnValueChanged;
};

}  // namespace Engine
