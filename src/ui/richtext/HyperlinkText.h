#pragma once
// A text label with links and inline images. "<a href=target>shown</a>" shows "shown" in the link
// colour with an underline of that colour; a click on it raises onHrefClick with the target.
// "<quad name=coin size=40 width=1 />" gets an image of that sprite laid over its placeholder.
// The label's own text stays as written; the mesh is built from the processed output text.
//
// Two link labels exist: this full one (template type "HyperlinkText") and the lean
// DrelkGame::HyperlinkText ("DrelkGame.HyperlinkText", links only, no colour, underline or images).
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/events/EventInterfaces.h"
#include "engine/render/Sprite.h"
#include "engine/render/UIVertex.h"
#include "engine/ui/Text.h"

namespace Engine {
class Image;
}

namespace DrelkGame::RichText {

class HyperlinkText : public Engine::Text, public Engine::IPointerClickHandler {
  public:
    using HrefClickEvent = Engine::Action<const std::string&>;

    struct HyperlinkInfo {
        int startIndex = 0;               // first vertex of the shown text
        int endIndex = 0;                 // last vertex of the shown text
        std::string name;                 // the target
        std::vector<Engine::Rect> boxes;  // one per line, in the label's local units
    };

    static constexpr Engine::Color32 kLinkColor{243, 84, 84, 255};
    static constexpr const char* kLinkColorTag = "<color=#F35454>";

    // Supplies the sprites of inline images by name when set; else the built-in resources do.
    // design name
    static inline std::function<std::shared_ptr<Engine::Sprite>(const std::string&)> funLoadSprite;

    void OnEnable() override;

    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }  // design name
    // The text the mesh shows; refills the link records.
    virtual std::string GetOutputText(const std::string& outputText);
    // Recomputes the output text, the placeholder indices and the image objects.
    void UpdateQuadImage();
    void OnPointerClick(Engine::PointerEventData& e) override;

    const std::vector<HyperlinkInfo>& hrefInfos() const { return m_HrefInfos; }
    const std::string& outputText() const { return m_OutputText; }  // design name
    const std::vector<Engine::Ref<Engine::Image>>& imagesPool() const { return m_ImagesPool; }
    // The first link whose box holds a point in local units; null when none.
    const HyperlinkInfo* LinkAt(Engine::Vector2 localPoint) const;

  protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;
    void OnTextDirty() override { UpdateQuadImage(); }

  private:
    void PlaceImages(Engine::VertexHelper& vh);
    void AddUnderlines(Engine::VertexHelper& vh);

    std::vector<Engine::Ref<Engine::Image>> m_ImagesPool;
    std::vector<HyperlinkInfo> m_HrefInfos;  // design name
    std::vector<int> m_ImagesVertexIndex;
    std::string m_OutputText;
    HrefClickEvent m_OnHrefClick;
    Engine::UIVertex m_UnderlineVerts[4];
};

// Builds the link records shared by both link labels: boxes from a mesh, one per line.
void FillLinkBoxes(const Engine::VertexHelper& vh, int startIndex, int endIndex,
                   std::vector<Engine::Rect>& boxes);
// The link pattern: group 1 the target, group 2 the shown text (across lines), group 3 "</a>".
const std::regex& HrefRegex();

}  // namespace DrelkGame::RichText
