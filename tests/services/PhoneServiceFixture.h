/*
 * Wraps LocalServiceFixture for tests that touch phone services, swapping in a data folder and
 * headless mode before a test and undoing both afterwards. A derived fixture that overrides SetUp
 * or TearDown has to call these versions, or defaults and paths leak into the next test.
 */
#pragma once
// The local services' set-up, headless with the shipped data, and every phone service's default
// put back afterwards.
#include <string>

#include "LocalServiceFixture.h"
#include "engine/io/Application.h"
#include "engine/time/Clock.h"
#include "services/device/DeviceInfo.h"
#include "services/native/NativeHelper.h"
#include "services/notifications/NotificationService.h"
#include "services/signin/PlatformSignIn.h"
#include "services/signin/SocialLogin.h"
#include "services/store/InAppStore.h"
#include "services/webview/WebView.h"

class PhoneServiceFixture : public LocalServiceFixture {
  protected:
    void SetUp() override {
        // Read before the base set-up runs, so what is put back later is the state from before
        // either set-up changed it.
        savedHeadless = Engine::Application::isHeadless();
        savedData = Engine::Application::dataPath();
        savedPersistent = Engine::Application::persistentDataPath();
        LocalServiceFixture::SetUp();
        Engine::Application::SetDataPath(DRELK_DATA);
        Engine::Application::SetHeadless(true);
    }
    void TearDown() override {
        // Passing nullptr drops a service the test installed, such as the LocalDeviceInfo in
        // NativeDeviceTest.
        Services::DeviceInfo::SetDefault(nullptr);
        Services::NativeHelper::SetDefault(nullptr);
        Services::NotificationService::SetDefault(nullptr);
        Services::WebView::SetDefault(nullptr);
        Services::InAppStore::SetDefault(nullptr);
        Services::PlatformSignIn::SetDefault(nullptr);
        Services::SocialLogin::SetDefault(nullptr);
        LocalServiceFixture::TearDown();
        Engine::Application::SetHeadless(savedHeadless);
        Engine::Application::SetDataPath(savedData);
        // An empty saved path is not put back; the path then stays as the base tear-down leaves
        // it.
        if (!savedPersistent.empty()) Engine::Application::SetPersistentDataPath(savedPersistent);
    }

    bool savedHeadless = false;
    std::string savedData, savedPersistent;
};
