#pragma once
// Page dots: how many show and which position is marked. Template fields are paths below the
// component's object.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class PointUI : public Engine::MonoBehaviour {
  public:
    std::vector<std::string> mItemList;   // design name
    std::vector<std::string> mStatelist;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void UpdateNum(int count);
    void UpdatePos(int position);
    int curPos = 0;  // design name

  private:
    void Show(const std::string& path, bool on) const;
};

}  // namespace DrelkGame
