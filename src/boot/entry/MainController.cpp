/*
 * Forwards the app's lifecycle calls to the web image cache and logs most of them between bars of
 * equal signs. Init runs in Start, ahead of the LateUpdate steps. The cache is saved on pause and
 * not in OnQuit.
 */
#include "boot/entry/MainController.h"

#include <string>

#include "engine/log/Log.h"
#include "net/WebImageManager.h"

namespace DrelkGame {

namespace {
std::string Banner(const std::string& name, int width) {
    // The bar goes on both sides, so a width of 13 adds 26 characters to the name.
    std::string bar(static_cast<size_t>(width), '=');
    return bar + name + bar;
}
}  // namespace

void MainController::Start() {
    Engine::Log::Info(Banner("MainController Start", 30));
    WebImageManager::Init(kWebImageActionsPerFrame);
}

void MainController::LateUpdate() {
    WebImageManager::LateUpdate();
}

void MainController::OnPause(bool pause) {
    if (pause) {
        Engine::Log::Warning("锁屏!!!");
        WebImageManager::SaveCachedImages();
    } else {
        Engine::Log::Warning("解锁!!!");
    }
}

void MainController::OnFocus(bool focus) {
    Engine::Log::Info(Banner(focus ? "OnFocus true" : "OnFocus false", 13));
}

void MainController::OnQuit() {
    Engine::Log::Info(Banner("OnApplicationQuit", 13));
}

void MainController::OnSceneLoaded(int buildIndex) {
    Engine::Log::Info(Banner("OnSceneLoaded", 13) + " , level = " + std::to_string(buildIndex));
}

void MainController::ResetState() {
    // No SceneType enumerator has the value 0, so this matches no real scene.
    CurSceneType = static_cast<SceneType>(0);
    CurrentPlayingMusicID = 0;
}

}  // namespace DrelkGame
