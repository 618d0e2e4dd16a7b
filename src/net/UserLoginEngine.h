#pragma once
// Ties the player's progress to an account on the game server: signs in (platform, social
// network or guest), lets a returning player choose between the server's and the device's
// progress (form 10114), uploads the progress at start and on every pause while signed in, signs
// out and deletes the account. The session token lives in AuthTokenStore. Every upload names the
// server revision it was made from; one made from an older revision than the server's is refused
// with the server's copy, which the player is then offered.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/singleton/MonoSingleton.h"
#include "net/LoginProviderBase.h"
#include "net/LoginRecords.h"
#include "net/NetResponse.h"
#include "player/model/LoginDialogData.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

class UserLoginEngine : public MonoSingleton<UserLoginEngine> {
  public:
    static constexpr int32_t LoginEngineAppleID = static_cast<int32_t>(LoginEngineType::LoginEngineAppleID);
    static constexpr int32_t LoginEngineTypeFaceBook =
        static_cast<int32_t>(LoginEngineType::LoginEngineTypeFaceBook);
    static constexpr int32_t LoginEngineGuest = static_cast<int32_t>(LoginEngineType::LoginEngineTypeGuest);

    static constexpr const char* kLoginPath = "/a/gb/open/user/login";
    static constexpr const char* kLogoutPath = "/a/gb/open/user/logout";
    static constexpr const char* kUnsubscribePath = "/a/gb/open/user/unsubscribe";
    static constexpr const char* kUploadPath = "/a/gb/open/user/info-update";
    // The preference of the server revision the device's progress was last synchronised with.
    static constexpr const char* kRevisionKey = "LoginSnapshotRevision";
    // This save's id among the account's devices (not a secret: it only tells the server whose
    // upload wrote the stored snapshot).
    static constexpr const char* kDeviceKey = "LoginDeviceId";
    static std::string DeviceId();
    // The server's refusal of an upload made from an older revision.
    static constexpr int kStaleRevision = 1301;

    // The launch page's first use: starts the social network's login.
    static void InitInstance();
    static void Login(int32_t type, int32_t sourceType, std::function<void()> action);
    static void Logout(int32_t sourceType, std::function<void()> success, std::function<void()> fail);
    static void Unsubscribe(std::function<void()> success, std::function<void()> fail);
    static void HandleBridgeData(const std::string& data);
    static void OnAuthFail();
    static void OnAuthCancel();
    static std::string GetLoginTypeName(int32_t type);

    // Uploads the progress while signed in (the source names the trigger for the tracker).
    void UploadLocalData(const std::string& source);
    // The snapshot of the player's progress as uploaded.
    static LoginUserInfo BuildLoginUserInfo();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    int32_t CurrentLoginType() const { return currentLoginType; }
    int32_t CurrentSourceType() const { return currentSourceType; }
    LoginProviderBase* CurrentProvider() const { return currentLoginManager.get(); }
    bool IsLoginInFlight() const { return m_LoginInFlight; }
    bool IsUploadInFlight() const { return m_UploadInFlight; }
    // A new run (tests).
    static void ResetState();

    // Where the dialogs and toasts go (the form manager unless replaced, as tests do); a toast
    // is named by its text key.
    static inline std::function<void(UIFormType form, std::any data)> OpenForm;
    static inline std::function<void(const std::string& key)> ShowToast;

  private:
    void DoLogin(int32_t type, int32_t sourceType, std::function<void()> action);
    void ServerLogin(const LoginAuthResult& result, std::function<void()> action, std::function<void()> fail);
    void LoginAction(const UserLoginResponse& response);
    void TakeAccount(const UserLoginResponse& response, const std::string& uploadSource);
    void OfferServerCopy(const UserLoginResponse& response, const std::string& keepSource, bool loginToast);
    void ServerLogout(std::function<void()> success, std::function<void()> fail);
    void PostLogout(std::function<void()> success, std::function<void()> fail);
    // Logout and deletion: the post, and on success the local sign-out.
    static void PostSignOut(const char* path, std::function<void()> success, std::function<void()> fail,
                            std::function<void()> afterClear);
    void OnUploadAnswered(const NetResponse<UserLoginResponse>* response, const std::string& source);
    void AfterUpload(std::function<void()> next);
    static void OpenLoginFailDialog(int32_t type);
    static void Toast(const char* key);
    static void OpenDialog(UIFormType form, std::any data);
    static void ShowRequestFailedToast();

    int32_t currentSourceType = 0;                           // design name
    int32_t currentLoginType = LoginEngineGuest;             // design name
    std::shared_ptr<LoginProviderBase> currentLoginManager;  // design name
    bool m_LoginInFlight = false;
    bool m_UploadInFlight = false;
    std::optional<std::string> m_QueuedUpload;
    std::vector<std::function<void()>> m_AfterUpload;
};

}  // namespace DrelkGame
