#pragma once
// The experiment form of the chapter's end (form 10143): the same gift box entrance, then one grid
// of every reward (the worn task skins, 300 coins, 20 minutes of unlimited lives). The first tap
// opens the box and unlocks the wardrobe characters of the chapters reached; the second grants
// everything in one save with the chapter's reward step, flies it, and leaves for the next
// chapter's story when the coins land. Opened only through its own Open.
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "foundations/pool/ChildItemPool.h"
#include "home/rewards/ChapterRewardDialogBase.h"
#include "home/rewards/ChapterRewardSkins.h"
#include "makeover/effects/ChapterFinishSkinItem.h"

namespace DrelkGame {

class ChapterCompleteRewardDialogExp : public ChapterRewardDialogBase {
  public:
    using Data = ChapterRewardOpenData;  // design name
    static constexpr const char* kHomeWardrobe = "Wardrobe";
    static constexpr int kLargeCellsUpTo = 3;

    // design names; paths below the form
    std::string SkinCellParent = "Panel/SkinCellParent";
    std::string SkinCell = "Panel/SkinCellParent/SkinCell";
    // The grid's cells: large for three records or fewer, else small (canvas units).
    Engine::Vector2 largeCell{300, 300};
    Engine::Vector2 smallCell{180, 180};

    ChildItemPool<ChapterFinishSkinItem> SkinCellList;  // design name
    ChapterRewardSkins skins;

    static void Open(Engine::Vector3 position);
    // The home page's "Wardrobe" child is there and active.
    static bool IsWardrobeActive();  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void OnTapToContinue() override;  // design name
    // The first shown grid cell of that kind, or null.
    ChapterFinishSkinItem* FindCell(ChapterRewardKind kind) const;  // design name

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    void BuildGrid();
    void OpenBox();
    void Collect();
    void GrantAll();
    void Leave();

    int32_t m_Chapter = 0;
};

}  // namespace DrelkGame
