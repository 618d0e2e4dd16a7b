#pragma once
// A scene's message banner: fades a text in, holds it and fades it out; can show a ticket line.
// Template fields are paths below the component's object.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class MessageHandler : public Engine::MonoBehaviour {
  public:
    static constexpr float DefaultDuration = 3.0f;
    static constexpr float FadeSpeed = 3.0f;
    static constexpr const char* TicketFormat = "{0}枚提现券已入账";

    // design names
    std::string messageText = "Background/Text";
    std::string backgroundImage = "Background";
    std::string ticket = "Ticket";
    std::string ticketText = "Ticket/Text";

    // The handler registered at creation.
    static MessageHandler* _instance();  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    void ShowMessage(const std::string& text);
    void ShowMessage(const std::string& text, float duration);
    // The colour is accepted and not used: banners are white.
    void ShowMessage(const std::string& text, float duration, Engine::Color color);
    void ShowMessageAtPosition(const std::string& text, Engine::Vector2 anchoredPosition);
    void ShowTicketMessage(int count);
    void Reset();

    const std::string& currentText() const { return m_CurrentText; }  // design name

  private:
    Engine::Coroutine FadeMessage(float duration);
    Engine::Coroutine FadeTicket(float hold, float fade);
    void SetAlpha(float t);
    Engine::GameObject* Node(const std::string& path) const;

    std::string m_CurrentText;
    Engine::Vector2 m_DefaultPosition;
};

}  // namespace DrelkGame
