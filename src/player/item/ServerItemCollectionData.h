#pragma once
// A server gift of several prizes: the gift's item-collection row, its contents and its count.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "player/item/OldItemData.h"

namespace DrelkGame {

class DRItemCollection;

class ServerItemCollectionData {
  public:
    int32_t gift_id = 0;  // design name
    std::vector<OldItemData> prizes;
    int32_t num = 0;

    // The first item-collection row of gift_id, kept once found; none without one.
    const ::DrelkGame::DRItemCollection* DRItemCollection() const;

  private:
    mutable std::shared_ptr<const ::DrelkGame::DRItemCollection> _DRItemCollection;  // design name
};

void to_json(nlohmann::json& j, const ServerItemCollectionData& m);
void from_json(const nlohmann::json& j, ServerItemCollectionData& m);

}  // namespace DrelkGame
