#pragma once
// The lean link label (template type "DrelkGame.HyperlinkText"): "<a href=target>shown</a>" shows
// "shown" as written, with no colour, underline or images. Its link indices count visible
// characters only (markup tags not counted); the hit boxes are padded to at least 35 x 40 units.
// OnClickHyperlinkText opens an address, but only https and mailto ones: link targets can come
// from downloaded texts.
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/events/EventInterfaces.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

class HyperlinkText : public Engine::Text, public Engine::IPointerClickHandler {
  public:
    using HrefClickEvent = Engine::Action<const std::string&>;

    struct HyperlinkInfo {
        std::string name;
        int startIndex = 0;  // 4 x the visible characters before the shown text
        int endIndex = 0;
        std::vector<Engine::Rect> boxes;
    };

    static constexpr float kMinHitWidth = 35.0f;
    static constexpr float kMinHitHeight = 40.0f;

    void OnEnable() override;

    virtual std::string GetOutputText(const std::string& outputText);
    void OnPointerClick(Engine::PointerEventData& e) override;
    // Opens `url` with the device's browser or mail program; other schemes are refused and logged.
    // False when refused or not opened.
    bool OnClickHyperlinkText(const std::string& url);
    // The target of the first padded box that holds a local point; "" when none.
    std::string TargetAt(Engine::Vector2 localPoint) const;

    HrefClickEvent OnHrefClick;  // design name
    const std::vector<HyperlinkInfo>& hrefInfos() const { return m_HrefInfos; }
    const std::string& outputText() const { return m_OutputText; }  // design name

  protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;
    void OnTextDirty() override { m_OutputText = GetOutputText(text()); }

  private:
    // Visible character index -> the layout character that shows it (the layout keeps markup).
    int LayoutIndexOfVisible(int visible) const;

    std::string m_OutputText;
    std::vector<HyperlinkInfo> m_HrefInfos;  // design name
};

}  // namespace DrelkGame
