#pragma once
// Form 10078: the player leaves an e-mail address for 30 minutes of unlimited lives. The address
// is sent to the game server first; only when it took it are the flag and the lives saved (in one
// write) and the rewards dialog opened. A refused or unsent address says so and the dialog stays.
#include <any>
#include <functional>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class EmailGatherDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10078;
    static constexpr float kRewardSeconds = 1800.0f;
    // design names
    static constexpr const char* m_eamilInput = "Panel/Input";
    static constexpr const char* m_emailContent = "Panel/Content";
    static constexpr const char* kSubmit = "Panel/BtnSubmit";
    static constexpr const char* kClose = "Panel/BtnClose";

    struct Data {
        std::function<void()> OnCloseAction;  // design name
    };

    void Awake() override;
    void OnClickSubmit();
    void SubmitSuccess();
    void BuildAndSendReward();
    bool IsSending() const { return m_Sending; }

    // Opens the rewards dialog for the unlimited lives with the close action (the shop registers
    // it); empty: the close action runs at once.
    static void SetRewardDialog(std::function<void(float seconds, std::function<void()> onClose)> open) {
        s_RewardDialog = std::move(open);
    }

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    bool m_SuccessGather = false;           // design name
    std::function<void()> m_OnCloseAction;  // design name
    bool m_Sending = false;
    static inline std::function<void(float, std::function<void()>)> s_RewardDialog;
};

}  // namespace DrelkGame
