#pragma once
// The shop's purchase records. Nothing is stored until the shop code exists, so loading finds none.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class IAPShopListDataManager : public Singleton<IAPShopListDataManager> {
  public:
    void LoadShopInfo() {}
};

}  // namespace DrelkGame
