#include "app/driver/GameBoot.h"

#include <any>
#include <cstdlib>
#include <optional>

#include "app/driver/DriverHooks.h"
#include "app/driver/FrameTimeCommand.h"
#include "boot/entry/GameStartUp.h"
#include "engine/core/ComponentRegistry.h"
#include "events/EventDebugCommands.h"
#include "events/StreakRushDebugCommands.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/localization/Language.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "guides/GuideDebugCommands.h"
#include "guides/GuideSwitches.h"
#include "home/HomeDebugCommands.h"
#include "home/tasks/TaskLockPick.h"
#include "makeover/MakeoverDebugCommands.h"
#include "makeover/decoration/DecorationDebugCommands.h"
#include "match/MatchComponents.h"
#include "match/board/MatchBoardComponents.h"
#include "match/board/TileBoardDebugCommands.h"
#include "match/editor/TileEditorLayout.h"
#include "net/NetConstant.h"
#include "net/NetworkErrorUI.h"
#include "shell/ui/UIExtension.h"
#include "shop/StoreDebugCommands.h"
#include "shop/vip/VipDebugCommands.h"
#include "story/phone/StoryDebugCommands.h"
#include "themes/ThemeDebugCommands.h"

#include "debug/DebugToolCommands.h"
#include "events/collect/CollectDebugCommands.h"
#include "events/luckyspin/LuckyDebugCommands.h"
#include "events/treasure/TreasureDebugCommands.h"
#include "story/directory/StoryDirectoryDebugCommands.h"

namespace DrelkGame {
namespace {
void InstallDriverHooks() {
    auto& hooks = DriverHooks::Get();
    hooks.currentProcedure = [] {
        auto* p = Framework::Components::Get<Framework::ProcedureComponent>();
        return p ? p->CurrentProcedureName() : std::string();
    };
    hooks.settings = [] {
        auto* s = Framework::Components::Get<Framework::SettingComponent>();
        if (!s) return nlohmann::json::object();
        auto parsed = nlohmann::json::parse(s->Store().DumpJson(), nullptr, false);
        return parsed.is_discarded() ? nlohmann::json::object() : parsed;
    };
    hooks.debugCommand = [](const std::string& command, std::string& reply) {
        // "form close SERIAL" closes one open form, as its close button would.
        if (command.rfind("form close ", 0) == 0) {
            auto* ui = UIExtension::UI();
            const bool closed = ui && ui->CloseUIForm(std::atoi(command.c_str() + 11));
            reply = closed ? "closed" : "not open";
            return true;
        }
        // "form N" opens UI form N without open data, as the debug dialog's form tool does.
        if (command.rfind("form ", 0) == 0) {
            const int id = std::atoi(command.c_str() + 5);
            auto serial = UIExtension::OpenUIForm(UIExtension::UI(), id, std::any(), false, false);
            reply = serial ? std::to_string(*serial) : "not opened";
            return true;
        }
        // "language NAME" stores the language the next start shows (English, German, ...).
        if (command.rfind("language ", 0) == 0) {
            auto* settings = Framework::Components::Get<Framework::SettingComponent>();
            const auto parsed = Framework::ParseLanguage(command.substr(9));
            if (!settings || !parsed || *parsed == Framework::Language::Unspecified) {
                reply = "error: language NAME, a language's name";
                return false;
            }
            settings->SetString(Constant::Setting::Language, command.substr(9));
            reply = settings->Save() ? command : "not saved";
            return true;
        }
        if (VipDebugCommands::Handle(command, reply)) return true;
        if (DebugToolCommands::Handle(command, reply)) return true;
        if (!reply.empty()) return false;
        // "net-error show" / "net-error hide": the start-up scene's download error panel.
        if (command == "net-error show" || command == "net-error hide") {
            GameStartUp::MakeStartUpPanels();
            NetworkErrorUI* panel = NetworkErrorUI::Instance();
            if (panel && command == "net-error show") panel->Show();
            if (panel && command == "net-error hide") panel->Hide();
            reply = panel ? command : "no panel";
            return true;
        }
        if (MakeoverDebugCommands::Handle(command, reply)) return true;
        if (DecorationDebugCommands::Handle(command, reply)) return true;
        if (HomeDebugCommands::Handle(command, reply)) return true;
        if (EventDebugCommands::Handle(command, reply)) return true;
        if (LuckyDebugCommands::Handle(command, reply)) return true;
        if (TreasureDebugCommands::Handle(command, reply)) return true;
        if (CollectDebugCommands::Handle(command, reply)) return true;
        if (GuideDebugCommands::Handle(command, reply)) return true;
        if (FrameTimeCommand::Handle(command, reply)) return true;
        if (StoryDebugCommands::Handle(command, reply)) return true;
        if (StoryDirectoryDebugCommands::Handle(command, reply)) return true;
        if (StreakRushDebugCommands::Handle(command, reply)) return true;
        return TileBoardDebugCommands::Handle(command, reply) || ThemeDebugCommands::Handle(command, reply) ||
               StoreDebugCommands::Handle(command, reply);
    };
    hooks.openForms = [] {
        nlohmann::json forms = nlohmann::json::array();
        if (auto* ui = Framework::Components::Get<Framework::UIComponent>())
            for (auto* f : ui->GetAllLoadedUIForms())
                forms.push_back(
                    {{"id", f->FormId()}, {"serial", f->SerialId()}, {"asset", f->UIFormAssetName()}});
        return forms;
    };
}

}  // namespace

// The engine's components, the game's component lists, the loader components, the framework
// object, the entry object and the procedures all come up in GameStartUp::Start.
bool GameBoot::Boot(const DriverOptions& options) {
    if (options.editor) {
        // The editor needs the component types it copies and nothing of the game's start-up.
        Engine::RegisterEngineComponents();
        RegisterMatchComponents();
        RegisterMatchBoardComponents();
        return TileEditorLayout::Build() != nullptr;
    }
    if (!GameStartUp::Start()) return false;
    if (!options.serverUrl.empty()) {
        NetConstant::ONLINE_URL = options.serverUrl;
        NetConstant::TEST_URL = options.serverUrl;
    }
    InstallDriverHooks();
    // Scripted runs lock no finished task's look unless the script asks ("home lock-look"), so a
    // script that confirms a look never meets a lock by chance; a player's run draws the lock.
    // Scripted runs also start with the guides off (their taps predate the guides' overlays); a
    // script turns them on with "guide on".
    GuideSwitches::SetEnabled(options.scriptFile.empty());
    TaskLockPick::SetFixed(options.scriptFile.empty() ? std::nullopt
                                                      : std::optional<int>(TaskLockPick::kNone));
    return true;
}

void GameBoot::Shutdown() {
    GameStartUp::Stop();
    auto screenshot = std::move(DriverHooks::Get().screenshot);
    DriverHooks::Get() = DriverHooks{};
    DriverHooks::Get().screenshot = std::move(screenshot);
}

}  // namespace DrelkGame
