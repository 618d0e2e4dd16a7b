#pragma once
// The preview dialog (form 10174: the wedding or luxury set before the player has it) and the
// reward dialog (form 10175: a set or background just obtained, with a callback run after it
// closed). Neither changes the collection.
#include <any>
#include <memory>
#include <string>

#include "shell/ui/BaseDialog.h"
#include "themes/TileThemeRewardData.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

class TileThemePreviewDialog : public DrelkGame::BaseDialog {
  public:
    static constexpr int FormId = 10174;
    static constexpr int LuckySpinSourceFromPreview = 4;

    // design names
    Engine::Image* image = nullptr;
    std::string weddingSprite = "atlas/TileTheme:preview_wedding";
    std::string luxurySprite = "atlas/TileTheme:preview_luxury";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnCloseClick();
    DrelkGame::TileThemeRewardKind Kind() const { return rewardKind; }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    DrelkGame::TileThemeRewardKind rewardKind = DrelkGame::TileThemeRewardKind::Wedding;  // design name
};

class TileThemeRewardDialog : public DrelkGame::BaseDialog {
  public:
    static constexpr int FormId = 10175;

    // design names
    Engine::GameObject* weddingImg = nullptr;
    Engine::GameObject* luxuryImg = nullptr;
    Engine::GameObject* backgroundObj = nullptr;
    Engine::Image* bgImg = nullptr;

    void Awake() override;
    void OnCloseClick();
    const std::shared_ptr<DrelkGame::TileThemeRewardData>& OpenData() const { return openData; }

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    std::shared_ptr<DrelkGame::TileThemeRewardData> openData;  // design name
};
