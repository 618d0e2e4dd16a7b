#pragma once
// Tells the player that a newer app version is recommended and offers the app's store page. It is
// a scene object present while start-up runs, not a form the form manager opens: the first dialog
// object to reach its first frame becomes the one instance, and the dialog shows and hides its own
// children. The resource check shows it when the server recommends a newer app version.
//
// Start-up must not stop at the dialog: ShowForStartUp hands it what lets start-up go on, which
// runs once as soon as the player leaves the dialog by either button (and at once when no dialog
// object is there to show).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "boot/version/NewVersionDialogData.h"
#include "engine/core/Object.h"
#include "foundations/counter/DailyCounter.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class NewVersionDialog : public BaseDialog {
  public:
    // design names
    static constexpr const char* keyCheckNewVersionDialogOpen = "kCheckNewVersionDialogOpen";
    static constexpr const char* keyLastClickCancelTimeStamp = "kLastClickCancelTimeStamp";
    // Kept for the saved data's sake; nothing reads or writes it.
    static constexpr const char* keyLastClickUpgradeTimeStamp = "kLastClickUpgradeTimeStamp";

    std::optional<NewVersionDialogData> data;  // design name
    // Counts the update checks of the day; only the instance has one.
    std::unique_ptr<DailyCounter> OpenCounter;  // design name
    // Runs once at the next Hide, then is cleared.
    std::function<void()> HideBlock;

    // The first dialog object that reached its first frame; none before (or once it is gone).
    static NewVersionDialog* Instance() { return s_Instance.get(); }

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

    // Activates the dialog object, then each direct child.
    void Show();
    // Deactivates each direct child (the dialog object stays active), then runs HideBlock once.
    void Hide();
    // Close button: hides and stores the day's local midnight as the last close.
    void OnClickCloseBtn();
    // Store button: hides, runs the data's action, and opens the app's store page.
    void OnClickStart();

    // Runs `Completion` (when given), then counts the check on the instance's daily counter.
    static void CheckUpdate(std::function<void()> Completion);

    // Shows the instance for start-up; `continueStartUp` runs once when the dialog hides. Without
    // an instance start-up goes on at once (logged).
    static void ShowForStartUp(std::function<void()> continueStartUp);
    // Whether the app's version number is below the recommended one.
    static bool IsUpdateRecommended(int32_t recommendedAppVersion);

  private:
    static inline Engine::Ref<NewVersionDialog> s_Instance;

    std::string m_CloseButtonPath = "Panel/BtnClose";
    std::string m_StartButtonPath = "Panel/BtnUpdate";
};

}  // namespace DrelkGame
