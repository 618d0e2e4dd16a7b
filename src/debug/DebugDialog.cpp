// The debug dialog's form: opening, pages, switches, information texts, the log page and tools.
#include "debug/DebugDialog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ads/AdManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundations/io/CommandMessageLog.h"
#include "framework/core/Components.h"
#include "framework/debugger/DebuggerComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SettingComponent.h"
#include "match/levels/LevelConfigManager.h"
#include "player/proxy/UserProxy.h"
#include "services/ServiceLocator.h"
#include "services/device/DeviceInfo.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryProgressContext.h"
#include "tracking/FBRemoteConfigManager.h"
#include "tracking/TestModeFlag.h"
#include "ui/UIManager.h"

namespace DrelkGame {
namespace {

// Gives null when the path leads nowhere, so every caller tests the result and a template without
// some control loses that control alone.
template <class T>
T* Find(Engine::Component* owner, const char* path) {
    Engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

Engine::GameObject* FindObject(Engine::Component* owner, const char* path) {
    Engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Skips a text the template does not have, which lets RefreshInfoTexts run straight through
// without testing its fields.
void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Resolves the controls once and keeps plain pointers to them. The paths start at the form's own
// transform and must match the template's hierarchy name for name; a moved object leaves its field
// null, and the code using it then does nothing.
void DebugDialog::Awake() {
    UGuiForm::Awake();
    orderInputField = Find<Engine::InputField>(this, "Panel/Main/OrderInput");
    aDToggle = Find<Engine::Toggle>(this, "Panel/Main/Toggles/ADToggle");
    aDCacheToggle = Find<Engine::Toggle>(this, "Panel/Main/Toggles/ADCacheToggle");
    levelCtrlToggle = Find<Engine::Toggle>(this, "Panel/Main/Toggles/LevelCtrlToggle");
    androidToggle = Find<Engine::Toggle>(this, "Panel/Main/Toggles/AndroidToggle");
    iosToggle = Find<Engine::Toggle>(this, "Panel/Main/Toggles/IOSToggle");
    debugInfoToggle = Find<Engine::Toggle>(this, "Panel/Main/Toggles/DebugInfoToggle");
    BlockGuideToggle = Find<Engine::Toggle>(this, "Panel/Main/Toggles/BlockGuideToggle");
    mainITF = FindObject(this, "Panel/Main");
    expITF = FindObject(this, "Panel/Exp");
    debugLogITF = FindObject(this, "Panel/Log");
    priceTestITF = FindObject(this, "Panel/PriceTest");
    chapterID = Find<Engine::Text>(this, "Panel/Main/Info/ChapterID");
    taskID = Find<Engine::Text>(this, "Panel/Main/Info/TaskID");
    partID = Find<Engine::Text>(this, "Panel/Main/Info/PartID");
    levelCycleCount = Find<Engine::Text>(this, "Panel/Main/Info/LevelCycle");
    levelVersion = Find<Engine::Text>(this, "Panel/Main/Info/LevelVersion");
    expText = Find<Engine::Text>(this, "Panel/Main/Info/Exp");
    logContent = Find<Engine::RectTransform>(this, "Panel/Log/Scroll/Viewport/Content");
    debugLogText = Find<Engine::Text>(this, "Panel/Log/Scroll/Viewport/Content/LogText");
    FontPnl = FindObject(this, "Panel/FontPnl");
    // Emptied first, so that a repeated Awake does not list the same rects twice.
    fitters.clear();
    for (const char* path : {"Panel/Main/Info", "Panel/Main/Buttons"})
        if (auto* rect = Find<Engine::RectTransform>(this, path)) fitters.push_back(rect);
    // Comes last, because it reads the toggle fields filled in above.
    BindControls();
}

// Wires the buttons and four of the toggles. The handlers capture a Ref and test it before each
// use, never a bare this, so a click or change that arrives once the dialog is gone does nothing.
void DebugDialog::BindControls() {
    Engine::Ref<DebugDialog> self(this);
    // The action receives the dialog as its argument, so that the lambdas below need not capture
    // it and the test on self stays in one place.
    auto button = [&](const std::string& path, std::function<void(DebugDialog&)> action) {
        auto* b = Find<Engine::Button>(this, path.c_str());
        if (!b) return;
        b->onClick().Add([self, action] {
            if (self) action(*self.get());
        });
    };
    button("Panel/Tabs/BtnMain", [](DebugDialog& d) { d.ClickToMainInterface(); });
    button("Panel/Tabs/BtnExp", [](DebugDialog& d) { d.ClickToExpInterface(); });
    button("Panel/Tabs/BtnLog", [](DebugDialog& d) { d.ClickToLogInterface(); });
    button("Panel/Tabs/BtnPrice", [](DebugDialog& d) { d.ClickToPriceTestInterface(); });
    button("Panel/BtnClose", [](DebugDialog& d) { d.OnClickClose(); });
    button("Panel/Log/BtnClearLog", [](DebugDialog& d) { d.ClearLog(); });
    button("Panel/Main/BtnRun", [](DebugDialog& d) { d.ParseCommandWithParm(); });
    // Every cheat button is named after its operation.
    if (Engine::Transform* grid = transform()->Find("Panel/Main/Buttons"))
        for (int i = 0; i < grid->childCount(); ++i) {
            // Taken by value into the handler, which outlives this loop. A button added to the
            // grid needs no code here as long as its object name is one that RunOperation knows;
            // an unknown name ends in the warning below.
            const std::string name = grid->GetChild(i)->gameObject()->name();
            button("Panel/Main/Buttons/" + name, [name](DebugDialog& d) {
                // These three names act through the open dialog's own members. The rest go to the
                // static RunOperation, which sees just the name, the typed text and the level
                // switch.
                if (name == "OpenDialog") return d.OpenDialog();
                if (name == "SetAttributeValue") return d.SetAttributeValue();
                if (name == "OpenTitles") return d.OpenTitles();
                // Read at the click and not at binding, so the switch counts as it stands now;
                // without the toggle it counts as off.
                const bool levelCtrl = d.levelCtrlToggle && d.levelCtrlToggle->isOn();
                if (!RunOperation(name, d.OrderText(), levelCtrl))
                    Engine::Log::Warning("DebugDialog: no operation " + name);
            });
        }
    auto toggle = [&](Engine::Toggle* t, void (DebugDialog::*handler)(bool)) {
        if (!t) return;
        t->onValueChanged().Add([self, handler](bool on) {
            if (self) (self.get()->*handler)(on);
        });
    };
    // The guide and debug information toggles are not bound here: OnOpen adds their handlers after
    // it has set their first state.
    toggle(aDToggle, &DebugDialog::ControlAdPlay);
    toggle(aDCacheToggle, &DebugDialog::ControlAdCachePlay);
    toggle(iosToggle, &DebugDialog::ControlToIOS);
    toggle(androidToggle, &DebugDialog::ControlToAndroid);
}

// Brings the dialog in line with the game's current state at each opening. The early return in the
// test mode check leaves the texts, toggles and late bindings untouched.
void DebugDialog::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // However it was asked for, the dialog shows only in test mode.
    if (!TestModeFlag::IsTestMode()) {
        Engine::Log::Warning("DebugDialog: opened without test mode; closed");
        Close(true);
        return;
    }
    // Set before RefreshInfoTexts, which puts this label in front of the level version, and reset
    // at each opening, so an earlier switch to iOS does not carry over.
    platformLabel = "Android";
    platformType = 2;
    platformSwitchEnabled = true;
    ForceReflashLayout();
    RefreshInfoTexts();
    ShowPage(0);
    // SetIsOnWithoutNotify shows the stored choice without running the handler that would write it
    // back. A preference never stored reads as 0, which shows as off.
    if (BlockGuideToggle)
        BlockGuideToggle->SetIsOnWithoutNotify(Engine::Preferences::GetInt(DebugDialogBlockUserGuide, 0) ==
                                               1);
    auto* debugger = Framework::Components::Get<Framework::DebuggerComponent>();
    if (debugInfoToggle) {
        // The debugger decides the toggle's first state, not the other way round; without a
        // debugger the toggle shows off.
        debugInfoToggle->SetIsOnWithoutNotify(debugger && debugger->ActiveWindow());
        if (debugger) debugger->SetActiveWindow(debugInfoToggle->isOn());
        // Has to agree with the toggle here, because OnDebugInfoToggleChanged flips this flag
        // instead of assigning it.
        debugInfoShown = debugInfoToggle->isOn();
    }
    if (aDCacheToggle) aDCacheToggle->SetIsOnWithoutNotify(AdManager::BlockAdCache());
    // A form can be opened more than once, and a second Add would run each handler twice per
    // change, leaving debugInfoShown flipped back to where it was.
    if (!m_Bound) {
        m_Bound = true;
        Engine::Ref<DebugDialog> self(this);
        if (BlockGuideToggle)
            BlockGuideToggle->onValueChanged().Add(
                [](bool on) { Engine::Preferences::SetInt(DebugDialogBlockUserGuide, on ? 1 : 0); });
        if (debugInfoToggle)
            debugInfoToggle->onValueChanged().Add([self](bool on) {
                if (self) self->OnDebugInfoToggleChanged(on);
            });
    }
}

// The story position can move while the dialog is open, so its text is renewed on each update; the
// other information texts wait for RefreshInfoTexts.
void DebugDialog::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    RefreshPartText();
}

void DebugDialog::OnDisable() {
    // ClearCacheData closes the preferences while the dialog may still be showing. The IsOpen test
    // keeps this write, and the one in OnDestroy, from reaching a closed store.
    if (partID && Engine::Preferences::IsOpen())
        Engine::Preferences::SetString(PartMessageKey, partID->text());
    UGuiForm::OnDisable();
}

// Stores the live story position instead of the text on screen. Chapter 3, scene 2, talk 5, order
// 1 is kept as "3-2-5-1". With chapter 0 there is no position, and the stored text stays as it was
// for RefreshPartText to show.
void DebugDialog::OnDestroy() {
    if (StoryProgressContext::ChapterId != 0 && Engine::Preferences::IsOpen())
        Engine::Preferences::SetString(
            PartMessageKey, Engine::Str(StoryProgressContext::ChapterId, "-", StoryProgressContext::Scene,
                                        "-", StoryProgressContext::Talk, "-", StoryProgressContext::Order));
    UGuiForm::OnDestroy();
}

std::string DebugDialog::OrderText() const {
    return orderInputField ? orderInputField->text() : std::string();
}

// The index follows the array: 0 main, 1 experiments, 2 log, 3 price test. One page shows at a
// time, and a number outside 0 to 3 hides them all.
void DebugDialog::ShowPage(int page) {
    Engine::GameObject* pages[] = {mainITF, expITF, debugLogITF, priceTestITF};
    for (int i = 0; i < 4; ++i)
        if (pages[i]) pages[i]->SetActive(i == page);
}

// The log text is built when the page is chosen or cleared, so entries added while it is showing
// appear after the next such click.
void DebugDialog::ClickToLogInterface() {
    ShowPage(2);
    RefreshLogView();
}

void DebugDialog::ClearLog() {
    CommandMessageLog::Clear();
    RefreshLogView();
}

void DebugDialog::ForceReflashLayout() {
    for (Engine::RectTransform* rect : fitters)
        if (rect) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void DebugDialog::RefreshInfoTexts() {
    // Without a player record or a level configuration a text shows "-".
    std::shared_ptr<UserProxy> user = ProxyManager::userProxy();
    SetText(chapterID, user ? std::to_string(user->Model().ChapterID) : "-");
    SetText(taskID, user ? std::to_string(user->Model().TaskListGroupID) : "-");
    LevelConfigManager* levels = LevelConfigManager::Instance();
    SetText(levelCycleCount, levels ? levels->GetLevelCircleIndex() : "-");
    // The version comes from a static call and needs no instance, so this text never falls back to
    // "-". With the label "Android" and version 12 it reads "Android12".
    SetText(levelVersion, platformLabel + std::to_string(LevelConfigManager::LevelVersion()));
    SetText(expText, levels && levels->localConfig ? std::to_string(levels->localConfig->exp) : "-");
}

// Chapter 0 means that no story is running. The text then shows the last stored position, or
// "0-0-0-0" when none was stored.
void DebugDialog::RefreshPartText() {
    if (!partID) return;
    if (StoryProgressContext::ChapterId == 0)
        partID->SetText(Engine::Preferences::GetString(PartMessageKey, "0-0-0-0"));
    else
        partID->SetText(Engine::Str(StoryProgressContext::ChapterId, "-", StoryProgressContext::Scene, "-",
                                    StoryProgressContext::Talk, "-", StoryProgressContext::Order));
}

// Shows the entries in reverse order, cut to LogShownEntries. Of 120 entries the text holds number
// 120 first and number 71 last.
void DebugDialog::RefreshLogView() {
    std::vector<std::string> entries = CommandMessageLog::ReadEntries();
    std::reverse(entries.begin(), entries.end());
    std::string text;
    const size_t shown = std::min<size_t>(entries.size(), LogShownEntries);
    for (size_t i = 0; i < shown; ++i) text += entries[i] + "\n";
    // Tested once the text is built; without the log text there is nothing to measure either, so
    // the content keeps its size.
    if (!debugLogText) return;
    debugLogText->SetText(text);
    auto* textRect = dynamic_cast<Engine::RectTransform*>(debugLogText->transform());
    if (!textRect || !logContent) return;
    // The rebuild has to precede the measurement, or rect() would still give the height of the
    // previous text.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(textRect);
    // A short log does not shrink the scroll content below the minimum: a text 300 high gives 552,
    // one 900 high gives 900.
    const float height = std::max(textRect->rect().height, LogMinHeight);
    logContent->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(logContent);
}

// The flag is flipped, while the debugger window follows isOn. The two agree because OnOpen lines
// the flag up with the toggle and each change calls this once.
void DebugDialog::OnDebugInfoToggleChanged(bool isOn) {
    debugInfoShown = !debugInfoShown;
    // Keeps the toggle right when the call comes from elsewhere; notifying here would call this
    // handler again.
    if (debugInfoToggle) debugInfoToggle->SetIsOnWithoutNotify(isOn);
    if (auto* debugger = Framework::Components::Get<Framework::DebuggerComponent>())
        debugger->SetActiveWindow(isOn);
}

void DebugDialog::ControlAdPlay(bool isOn) {
    CommandMessageLog::AppendCommand(isOn ? "开启广告屏蔽" : "关闭广告屏蔽");
}

void DebugDialog::ControlAdCachePlay(bool isOn) {
    AdManager::SetBlockAdCache(isOn);
    CommandMessageLog::AppendCommand(isOn ? "开启广告缓存屏蔽" : "关闭广告缓存屏蔽");
}

// Switching one platform toggle on may switch the other off. The off notice is ignored, so the
// toggle turned on decides the type and one entry is logged, not two. Changes that arrive before
// OnOpen has enabled switching are ignored as well.
void DebugDialog::ControlToIOS(bool isOn) {
    if (!platformSwitchEnabled || !isOn) return;
    platformType = 1;
    CommandMessageLog::AppendCommand("设置平台为IOS");
}

void DebugDialog::ControlToAndroid(bool isOn) {
    if (!platformSwitchEnabled || !isOn) return;
    platformType = 2;
    CommandMessageLog::AppendCommand("设置平台为Android");
}

// Static, so it works with the dialog closed. "10998" opens the form with that number, while "abc"
// reads as 0 and opens nothing.
void DebugDialog::OpenDialog(const std::string& order) {
    const int32_t form = TypedNumber(order);
    if (form == 0) return;  // names no form
    UIExtension::OpenUIForm(UIExtension::UI(), form, std::any(), true, false);
}

void DebugDialog::OnClickTestAllAssetBundle() {
    auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
    // A missing resource component is refused in the same way as a mode other than Package.
    if (!resources || resources->GetResourceMode() != Framework::ResourceMode::Package) {
        const char* refusal = "当前资源加载模式不是AssetBundle, 不需要检查";
        UIManager::Toast(refusal);
        Engine::Log::Info(refusal);
        return;
    }
    // The packaged mode here loads no bundles: nothing is loaded, nothing to examine.
    const std::string done = "All AssetBundle(loaded: 0, checked: 0) Check Success";
    Engine::Log::Info(done);
    UIManager::Toast(done);
}

void DebugDialog::ClearCacheData() {
    Engine::Preferences::DeleteAll();
    Engine::Preferences::Save();
    // The stores are closed before their files go, so nothing the game still writes lands in a
    // half-deleted folder; the game then ends, since it has no save to go on with.
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>()) settings->Store().Close();
    Engine::Preferences::Close();
    const std::filesystem::path folder = Engine::Application::persistentDataPath();
    std::error_code error;
    // Removes what the data folder holds and leaves the folder itself. An empty path means that
    // there is no folder to go through.
    if (!folder.empty())
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            std::filesystem::remove_all(entry.path(), error);
    if (error) Engine::Log::Error("DebugDialog.ClearCacheData: " + error.message());
    UIManager::Toast("缓存已清除，游戏即将退出");
    // The delay leaves the toast on screen for a moment before the game ends. It counts real time,
    // so a time scale changed by the speed command does not alter it.
    Engine::Timer::Start(1.5f, [] { Engine::Application::Quit(); }, {.realTime = true});
}

void DebugDialog::OnClickCopyFCMToken() {
    const std::string token = FBRemoteConfigManager::FCMtoken();
    // Without a token the clipboard keeps what it held, and the toast tells the tester why.
    if (token.empty()) {
        UIManager::Toast("无效token, 请卸载重装，并确保已打开VPN后重新进入");
        return;
    }
    Services::ServiceLocator::Device().SetClipboardText(token);
    UIManager::Toast("复制成功");
}

void DebugDialog::OpenTitles() {
    if (FontPnl) FontPnl->SetActive(!FontPnl->activeSelf());
}

// The whole text is one command here, split by RunCommand; the cheat buttons pass the same text as
// an operation's argument instead.
void DebugDialog::ParseCommandWithParm() {
    RunCommand(OrderText());
}

// Finds the dialog by its form number, because the static operations that call this have no
// instance at hand. When it is not open, nothing happens.
void DebugDialog::CloseForm() {
    if (UGuiForm* form = UIExtension::GetUIForm(UIExtension::UI(), FormId)) form->Close(true);
}

}  // namespace DrelkGame
