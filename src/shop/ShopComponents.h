#pragma once
// Registers the shop's template components.
namespace DrelkGame {
void RegisterShopComponents();
// The VIP club's dialogs and panels (shop/vip/VipComponents.cpp).
void RegisterVipComponents();
}  // namespace DrelkGame
