#pragma once
// The lives offer's own view: one icon and one amount text per reward of the row, slot by slot.
//
// Template fields: iconlist and numlist are paths below the view, in slot order.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class RewardItem;

class LiveReward : public Engine::MonoBehaviour {
  public:
    std::vector<std::string> iconlist;  // design name
    std::vector<std::string> numlist;   // design name

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    // Rewards beyond the slots are not shown; slots beyond the rewards keep what they showed.
    void RefreshUI(const std::vector<RewardItem>& rewards);
};

}  // namespace DrelkGame
