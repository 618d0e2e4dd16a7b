#pragma once
// The endless treasure's built-in configuration: the milestone goals and their free gift packs,
// and the chain of nine packs (six free, three bought by shop row).
#include <cstdint>
#include <string>
#include <vector>

namespace DrelkGame {

class EndlessTreasureCofigData {  // design name
  public:
    struct EndlessTreasureRewardData {
        int32_t ItemID = 0;
        int32_t ItemNumber = 0;
    };
    struct EndlessTreasureItemData {
        // -1: a free pack of its own rewards; else the shop row of a bought pack.
        int32_t TreasureID = -1;
        std::vector<EndlessTreasureRewardData> RewardDatas;

        EndlessTreasureItemData() = default;
        EndlessTreasureItemData(int32_t id, const std::string& rewardStr);
        std::string GetRewardStr() const;
        bool IsFree() const { return TreasureID == -1; }
    };

    std::vector<int32_t> OnceTreasureNeedConfig;
    std::vector<EndlessTreasureItemData> OnceTreasureConfig;
    std::vector<EndlessTreasureItemData> LoopTreasureConfig;

    // The shipped values.
    static EndlessTreasureCofigData BuiltIn();

    int32_t GetOnceTreasureNeedConfig(int position) const;
    const EndlessTreasureItemData& GetOnceTreasureConfig(int position) const;
    const EndlessTreasureItemData& GetLoopTreasureConfig(int position) const;
    std::string ToString() const;
};

using EndlessTreasureItemData = EndlessTreasureCofigData::EndlessTreasureItemData;
using EndlessTreasureRewardData = EndlessTreasureCofigData::EndlessTreasureRewardData;

}  // namespace DrelkGame
