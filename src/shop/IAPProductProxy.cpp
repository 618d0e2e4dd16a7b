/*
 * Keeps a list of products in the setting store, at most one entry per product id. Both public
 * methods call Load first, so the ids in memory are rebuilt from the store before they are used,
 * and a missing setting component leaves the store untouched.
 */
#include "shop/IAPProductProxy.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"

namespace DrelkGame {

IAPProductProxy& IAPProductProxy::Get() {
    static IAPProductProxy proxy;
    return proxy;
}

void IAPProductProxy::Load() {
    m_Ids.clear();
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (!settings) return;
    auto model = settings->GetObject<nlohmann::json>(NAME, nlohmann::json::object());
    if (!model.is_object() || !model.contains("products") || !model["products"].is_array()) return;
    // Entries without a text id are passed over here but stay in the stored list.
    for (auto& p : model["products"])
        if (p.is_object() && p.contains("productId") && p["productId"].is_string())
            m_Ids.push_back(p["productId"].get<std::string>());
}

void IAPProductProxy::AddProduct(const IAPProductData& product) {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (!settings) return;
    Load();
    auto model = settings->GetObject<nlohmann::json>(NAME, nlohmann::json::object());
    if (!model.is_object()) model = nlohmann::json::object();
    // A stored value of another shape is replaced by an empty list, so the append below cannot
    // fail on it.
    if (!model.contains("products") || !model["products"].is_array()) model["products"] = nlohmann::json::array();
    // A listed product keeps its first entry: a later call with another price changes nothing.
    if (std::find(m_Ids.begin(), m_Ids.end(), product.productId) == m_Ids.end()) {
        m_Ids.push_back(product.productId);
        model["products"].push_back({{"productId", product.productId},
                                     {"productType", product.productType},
                                     {"purchaseHandleCode", static_cast<int>(product.purchaseHandleCode)},
                                     {"price", product.orderModel.price}});
    }
    settings->SetObject(NAME, model);
    settings->Save();
}

std::vector<std::string> IAPProductProxy::ProductIds() {
    Load();
    return m_Ids;
}

}  // namespace DrelkGame
