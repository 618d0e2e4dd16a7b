// The wardrobe's part in its guide: the steps it opens and the force-closes that move the chain
// on (the overlay's own close opens steps 4 and 5 and finishes the guide).
#include "engine/core/GameObject.h"
#include "guides/NewPlayerGuideUI.h"
#include "makeover/wardrobe/DressItem.h"
#include "makeover/wardrobe/WardrobeDialog.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {
namespace {

using Step = UserModel::NewPlayerGuideStep;

int32_t GuideStep() {
    auto one = ProxyManager::WardrobeOneProxy();
    return one ? one->Model().GuideStatus : -1;
}

bool Finished() {
    auto one = ProxyManager::WardrobeOneProxy();
    return !one || one->Model().IsGuideFinish;
}

}  // namespace

void WardrobeDialog::GuideOnOpen() {
    if (!Finished()) NewPlayerGuideUI::ShowWardrobeGuide1();
}

void WardrobeDialog::GuideOnClothTab() {
    if (Finished() || GuideStep() != static_cast<int32_t>(Step::Wardro1)) return;
    NewPlayerGuideUI::CloseGuideForceWithDontSaveData(Step::Wardro1);
    // The second shown dress item (the only one when there is one), never the lock.
    Engine::GameObject* pick = nullptr;
    int seen = 0;
    for (auto& cell : tempList) {
        if (!cell || !cell->gameObject()->activeSelf() || cell->gameObject()->name() == "LockDressItem")
            continue;
        pick = cell->gameObject();
        if (++seen == 2) break;
    }
    if (pick) NewPlayerGuideUI::ShowWardrobeGuide2(pick->name());
}

void WardrobeDialog::GuideOnItemClick() {
    if (Finished() || GuideStep() != static_cast<int32_t>(Step::Wardro2)) return;
    NewPlayerGuideUI::CloseGuideForceWithDontSaveData(Step::Wardro2);
    NewPlayerGuideUI::ShowWardrobeGuide3();
}

void WardrobeDialog::GuideOnOwnedShown() {
    if (Finished() || GuideStep() != static_cast<int32_t>(Step::Wardro4)) return;
    NewPlayerGuideUI::CloseGuideForceWithDontSaveData(Step::Wardro4);
}

void WardrobeDialog::GuideOnClose() {
    auto one = ProxyManager::WardrobeOneProxy();
    if (!one || one->Model().IsGuideFinish || GuideStep() != static_cast<int32_t>(Step::Wardro5)) return;
    NewPlayerGuideUI::CloseGuideForceWithDontSaveData(Step::Wardro5);
    if (!one->Model().IsGuideFinish) one->GuideFinish();
}

}  // namespace DrelkGame
