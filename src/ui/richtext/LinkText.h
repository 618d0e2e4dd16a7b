#pragma once
// Underlines every line of the text label on the same object with a thin image in the label's
// colour, built once the label is laid out and again whenever its character count changes. A press
// dims the underlines to 70 % opacity; the release restores them. Every underline is as long as
// the label's whole text measured at start, divided by the number of lines.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/events/EventInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"
#include "ui/richtext/LinkTextVertexInfo.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class LinkText : public Engine::MonoBehaviour,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler {
  public:
    static constexpr float kPressedAlpha = 0.7f;

    void Start() override;
    void Update() override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

    // Sum of the advances of every character of `message` at the label's font size, regular style.
    static int GetTextWidth(const std::string& message, Engine::Text& tex);
    std::vector<LinkTextVertexInfo> GetLineInfos();  // design name
    static float GetLineWidth(int idx, const std::vector<Engine::UICharInfo>& info);
    static Engine::Vector2 GetPivot(Engine::TextAnchor anchor);
    void CreateUnderlines(const std::vector<LinkTextVertexInfo>& list);

    const std::vector<Engine::Ref<Engine::Image>>& underlines() const { return m_Underlines; }
    int textWidth() const { return m_TextWidth; }

  private:
    void Build();
    void ScaleAlpha(float factor);

    Engine::Ref<Engine::Text> m_Label;
    int m_CharacterCount = 0;
    std::vector<Engine::Ref<Engine::Image>> m_Underlines;
    bool m_IsBuilt = false;
    int m_TextWidth = 0;
};

}  // namespace DrelkGame
