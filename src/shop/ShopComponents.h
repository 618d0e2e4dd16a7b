#pragma once
// Registers the shop's template components.
namespace DrelkGame {
void RegisterShopComponents();
}
