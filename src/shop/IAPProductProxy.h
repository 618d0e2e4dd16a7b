#pragma once
// The shop rows' products as the catalogue added them, kept in the setting store under
// "IAPProductProxy" ({"products": [...]}). Nothing reads the list back; it records what was sold.
#include <string>
#include <vector>

#include "shop/IAPModels.h"

namespace DrelkGame {

class IAPProductProxy {
  public:
    static constexpr const char* NAME = "IAPProductProxy";
    static IAPProductProxy& Get();

    // Appends unless a product of that id is listed; saves in either case.
    void AddProduct(const IAPProductData& product);
    std::vector<std::string> ProductIds();

  private:
    void Load();
    std::vector<std::string> m_Ids;
};

}  // namespace DrelkGame
