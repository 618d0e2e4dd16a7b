#pragma once
// Fits a dialog to the screen's shape: at each open it picks, among the entries whose width/height
// ratio the screen reaches, the one of highest priority (the earlier on a tie) and uses its scale
// as the dialog's resting scale. Sits next to the dialog on the same object.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class BaseDialog;

struct DialogScaleAdaptData {
    float ratio = 0.0f;  // width / height
    float scale = 1.0f;
    int priority = 0;
};

class DialogScaleAdapter : public Engine::MonoBehaviour {
  public:
    std::vector<DialogScaleAdaptData> dataList;  // design name

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    // The entry for a screen of that ratio; none when no entry's ratio is reached.
    static const DialogScaleAdaptData* Pick(const std::vector<DialogScaleAdaptData>& list, float ratio);

  private:
    void Adapt();
    BaseDialog* baseDialog = nullptr;  // design name
};

}  // namespace DrelkGame
