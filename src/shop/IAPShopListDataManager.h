#pragma once
// The shop's rows and purchase records, in their small form until the shop code exists: rows come
// from the shop table; purchases are counted per shop id for the day they were recorded.
#include <map>

#include "foundations/singleton/Singleton.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/tables/DRShop.h"

namespace DrelkGame {

class IAPShopListDataManager : public Singleton<IAPShopListDataManager> {
  public:
    void LoadShopInfo() {}

    // The shop table's row of that id; none when the table or the row is missing.
    const DRShop* GetShopRowById(int id) const {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        auto* shop = tables ? tables->GetDataTable<DRShop>() : nullptr;
        return shop ? shop->GetDataRow(id) : nullptr;
    }
    // Purchases of the shop id recorded today.
    int GetTodayPurchaseCount(int id) const {
        auto it = m_Today.find(id);
        if (it == m_Today.end() || !TimeUtility::IsToday(TimeUtility::FromUnixSeconds(it->second.day)))
            return 0;
        return it->second.count;
    }
    void RecordPurchase(int id) {
        const int64_t now = TimeUtility::GetNowUnixSeconds();
        Count& c = m_Today[id];
        if (c.count == 0 || !TimeUtility::IsToday(TimeUtility::FromUnixSeconds(c.day))) c = Count{now, 0};
        ++c.count;
    }

  private:
    struct Count {
        int64_t day = 0;
        int count = 0;
    };
    std::map<int, Count> m_Today;
};

}  // namespace DrelkGame
