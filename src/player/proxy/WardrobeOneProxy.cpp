/*
 * Restores a wardrobe record on construction; each setter then changes the model in memory and
 * calls Save. A guide run is bracketed by GuideStart and GuideFinish, with SetGuideStep recording
 * the step between them. Revealed characters are dictionary keys made from the id as text, so
 * lookups have to convert the id the same way.
 */
#include "player/proxy/WardrobeOneProxy.h"

namespace DrelkGame {

WardrobeOneProxy::WardrobeOneProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<WardrobeOneData>();
}

bool WardrobeOneProxy::Save() {
    return SaveModel<WardrobeOneData>();
}

void WardrobeOneProxy::GuideStart() {
    Model().IsGuiding = true;
    Save();
}

void WardrobeOneProxy::GuideFinish() {
    Model().IsGuideFinish = true;
    Model().IsGuiding = false;
    Save();
}

bool WardrobeOneProxy::IsGuideFinish() {
    // The finish flag alone is not enough: with any step other than kWardro5 this stays false,
    // even after GuideFinish.
    return Model().GuideStatus == kWardro5 && Model().IsGuideFinish;
}

void WardrobeOneProxy::SetGuideStep(int32_t status) {
    Model().GuideStatus = status;
    Save();
}

void WardrobeOneProxy::UnlockChara(int32_t id) {
    const std::string key = std::to_string(id);
    // The second part of the emplace result is false for a key already present, which skips the
    // write.
    if (!Model().CharaUnlockDict.emplace(key, key).second) return;
    Save();
}

bool WardrobeOneProxy::IsCharaUnlock(int32_t id) {
    return Model().CharaUnlockDict.count(std::to_string(id)) != 0;
}

void WardrobeOneProxy::SetNewPlayer(bool value) {
    Model().IsNewPlayer = value;
    Save();
}

void WardrobeOneProxy::SetIsShowWardrobeArrow(bool value) {
    Model().IsShowWardrobeArrow = value;
    Save();
}

void WardrobeOneProxy::SetIsFirstShowWardrobeTrail(bool value) {
    Model().IsFirstShowWardrobeTrail = value;
    Save();
}

void WardrobeOneProxy::TestClearCharaUnlockData() {
    Model().CharaUnlockDict.clear();
    Model().GuideStatus = 0;
    Model().IsGuideFinish = false;
    Model().IsGuiding = false;
    Save();
}

}  // namespace DrelkGame
