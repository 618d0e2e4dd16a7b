#pragma once
// The player's world of PlayerTest with the game server beside it: drelk-server on 127.0.0.1 and
// a port it picks, the device clock at the real time (the server checks credential times on its
// own clock), the sign-in stand-ins answering at once with the test keys, and the login engine's
// dialogs and toasts recorded instead of shown.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "foundations/io/LogSecretFilter.h"
#include "foundations/util/UiHelperExtensions.h"
#include "net/AuthTokenStore.h"
#include "net/NetConstant.h"
#include "net/UserLoginEngine.h"
#include "services/core/ServiceSettings.h"
#include "services/signin/PlatformSignIn.h"
#include "services/signin/SocialLogin.h"
#include "support/DrelkServerProcess.h"
#include "support/LocalHttpServer.h"
#include "support/PlayerTestFixture.h"
#include "support/TestFolder.h"

class NetTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        DrelkGame::LogSecretFilter::Install();
        using std::chrono::system_clock;
        clock->SetUtcMicros(
            std::chrono::duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch())
                .count());
        Services::ServiceSettings::Reset();
        Services::ServiceSettings::Set("signIn", "tokenKey", TestSupport::kTestPlatformKey);
        Services::ServiceSettings::Set("signIn", "latencySeconds", 0.0);
        Services::ServiceSettings::Set("social", "tokenKey", TestSupport::kTestSocialKey);
        Services::ServiceSettings::Set("social", "appId", "test-app");
        Services::ServiceSettings::Set("social", "latencySeconds", 0.0);
        Services::ServiceSettings::Set("social", "initSeconds", 0.0);
        Services::PlatformSignIn::SetDefault(nullptr);
        Services::SocialLogin::SetDefault(nullptr);
        DrelkGame::AuthTokenStore::Reset();
        DrelkGame::UserLoginEngine::ResetState();
        DrelkGame::UserLoginEngine::OpenForm = [this](DrelkGame::UIFormType form, std::any data) {
            forms.push_back(form);
            formData.push_back(std::move(data));
        };
        DrelkGame::UserLoginEngine::ShowToast = [this](const std::string& key) { toasts.push_back(key); };
        DrelkGame::UiHelperExtensions::SetPreloadFinished(false);
        DrelkGame::NetConstant::ONLINE_URL.clear();
        DrelkGame::NetConstant::TEST_URL.clear();
        DrelkGame::NetConstant::NetUrlForTestGroup = nullptr;
    }

    void TearDown() override {
        server.reset();
        DrelkGame::UserLoginEngine::ResetState();
        DrelkGame::UserLoginEngine::OpenForm = nullptr;
        DrelkGame::UserLoginEngine::ShowToast = nullptr;
        DrelkGame::NetConstant::ONLINE_URL.clear();
        DrelkGame::NetConstant::TEST_URL.clear();
        DrelkGame::NetConstant::NetUrlForTestGroup = nullptr;
        DrelkGame::AuthTokenStore::Reset();
        DrelkGame::LogSecretFilter::ClearSecrets();
        Services::PlatformSignIn::SetDefault(nullptr);
        Services::SocialLogin::SetDefault(nullptr);
        Services::ServiceSettings::Reset();
        PlayerTest::TearDown();
        if (!serverFolder.empty()) std::filesystem::remove_all(serverFolder);
    }

    // Starts drelk-server and points the game at it.
    void StartServer(std::vector<std::string> extra = {}) {
        if (serverFolder.empty()) serverFolder = TestSupport::FreshTestFolder("drelk-server");
        server = std::make_unique<TestSupport::DrelkServerProcess>(serverFolder);
        ASSERT_TRUE(server->Start(std::move(extra))) << server->Log();
        DrelkGame::NetConstant::ONLINE_URL = server->Url();
    }

    // An address on loopback where nothing listens: a port the system just handed out and took back.
    static std::string RefusingUrl() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        close(fd);
        return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
    }

    // Frames until `done`, on wall time (the server answers on it).
    bool Until(const std::function<bool()>& done, double seconds = 30.0) {
        return TestSupport::PumpUntil(done, seconds);
    }

    std::unique_ptr<TestSupport::DrelkServerProcess> server;
    std::filesystem::path serverFolder;
    std::vector<DrelkGame::UIFormType> forms;
    std::vector<std::any> formData;
    std::vector<std::string> toasts;
};
