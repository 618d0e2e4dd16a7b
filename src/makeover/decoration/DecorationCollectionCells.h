#pragma once
// The cells of the decoration choice dialogs, one choosable look each: an icon in a border that
// the host swaps to show the choice. A tap runs the host's clickBlock with the cell's row.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class DRDinnerSkin;
class DRSkins;
class DRSpecialTaskSkin;

// What the three cells share: the border, the icon and the tap.
class DecorationCellBase : public Engine::MonoBehaviour {
  public:
    std::string SelectBorderSprite = "atlas/SpecialIcons:cell_selected";
    std::string DefaultBorderSprite = "atlas/SpecialIcons:cell_default";
    std::string BorderImage = "Border";
    std::string Icon = "Icon";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void Selected(bool selected);
    virtual void Click() = 0;
    bool IsSelected() const { return m_Selected; }

  protected:
    void ShowIcon(const std::string& spriteKey);
    void ShowLabel(const std::string& path, const std::string& text);

  private:
    bool m_Selected = false;
};

class DinnerDialogCollectionCell : public DecorationCellBase {
  public:
    std::string Lable = "Label";  // design name
    const DRDinnerSkin* data = nullptr;
    std::function<void(const DRDinnerSkin&, DinnerDialogCollectionCell*)> clickBlock;

    void Reflect(Engine::FieldVisitor& v) override;
    // Icon "BookDInner/" + SpriteName, the row's title below it.
    void RefreshUI(const DRDinnerSkin& row);
    void Click() override;
};

class NailArtDialogCollectionCell : public DecorationCellBase {
  public:
    const DRSkins* data = nullptr;
    std::function<void(const DRSkins&, NailArtDialogCollectionCell*)> clickBlock;

    // The picture "DressUp/" + SpriteName.
    void RefreshUI(const DRSkins& row);
    void Click() override;
};

class SpecialTaskCollectionCell : public DecorationCellBase {
  public:
    std::string Lable = "Label";  // design name
    const DRSpecialTaskSkin* data = nullptr;
    std::function<void(const DRSpecialTaskSkin&, SpecialTaskCollectionCell*)> clickBlock;

    void Reflect(Engine::FieldVisitor& v) override;
    // Icon "SpecialIcons/" + SpriteName; the title, localized when it has a key.
    void RefreshUI(const DRSpecialTaskSkin& row);
    void Click() override;
};

// The sprite key of a design icon path ("BookDInner/rose"): the atlas of that folder.
std::string DecorationIconKey(const std::string& folder, const std::string& spriteName);
// The localized text of a numeric key, or `fallback` when the key is -1.
std::string DecorationText(int32_t localId, const std::string& fallback);

}  // namespace DrelkGame
