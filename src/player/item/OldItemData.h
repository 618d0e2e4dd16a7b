#pragma once
// A reward as the server sends it: an item id and a count (seconds for timed items). The id 999
// asks for one item picked at random from `random_ids`; the pick happens once per record, so every
// later read (icon, text, grant) sees the same item. It is not saved.
//
// Copies made by the language copy everything, the pick included, so a list of rewards can be
// passed around; Copy is the record's own copy, which keeps only the id and the count and so picks
// anew.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace DrelkGame {

class DRItem;

class OldItemData {
  public:
    static constexpr int32_t RandomId = 999;

    OldItemData() = default;
    OldItemData(int32_t itemId, int32_t count) : id(itemId), num(count) {}
    // The id and count of `origin`; no candidates, nothing picked.
    static OldItemData Copy(const OldItemData& origin) { return OldItemData(origin.id, origin.num); }

    int32_t id = 0;
    int32_t num = 0;
    // Candidates of a random entry; may be absent.
    std::optional<std::vector<int32_t>> random_ids;  // design name

    // The item this entry stands for: `id`, or the picked candidate of a random entry; -1 for a
    // random entry without candidates (it grants nothing).
    int32_t RealId() const;
    // The item row of RealId, kept once found; none without one.
    const ::DrelkGame::DRItem* DRItem() const;
    // By the row's style, "+{0}" for items shown by addition; empty without a row.
    std::string AmountTextSigned() const;
    // By the row's style, "{0}" for items shown by addition; empty without a row.
    std::string AmountText() const;

    // The picked id, -1 until picked.
    int32_t CachedId() const { return _cachedId; }

  private:
    mutable int32_t _cachedId = -1;                              // design name
    mutable std::shared_ptr<const ::DrelkGame::DRItem> _DRItem;  // design name
};

void to_json(nlohmann::json& j, const OldItemData& m);
void from_json(const nlohmann::json& j, OldItemData& m);

}  // namespace DrelkGame
