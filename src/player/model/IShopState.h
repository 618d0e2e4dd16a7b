#pragma once
// The shop and VIP club as the player state reads them: the VIP's extra lives and ad bonus, the
// lives offer cell of the lives dialog, and the way into the shop. The shop area registers its
// implementation at start-up (ShopState::Register); until then Current() is null.
namespace Engine {
class GameObject;
}

namespace DrelkGame {

class DRShop;

class IShopState {
  public:
    virtual ~IShopState() = default;

    // Extra lives of the held VIP levels.
    virtual int GetMaxLive() const = 0;
    // Whether the silver coin tip shows after ad rewards.
    virtual bool ShowAdRewardSliverTip() const = 0;
    // Gives an offer cell object the shop's cell code when it has none.
    virtual void PrepareOfferCell(Engine::GameObject& cell) = 0;
    virtual void RefreshOfferCell(Engine::GameObject& cell, const DRShop* row) = 0;
    // Opens the shop dialog; `source` is the opener's number.
    virtual void OpenShop(int source) = 0;

    static IShopState* Current() { return s_Find ? s_Find() : nullptr; }
    static void Register(IShopState* (*find)()) { s_Find = find; }

  private:
    static inline IShopState* (*s_Find)() = nullptr;
};

}  // namespace DrelkGame
