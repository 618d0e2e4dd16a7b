#include "boot/entry/GameStartUp.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ads/AdsComponents.h"
#include "ads/LocalAdScreen.h"
#include "boot/entry/AreaHooks.h"
#include "boot/entry/BuiltinDataComponent.h"
#include "boot/entry/GameEntry.h"
#include "boot/entry/LevelDialogServicesSetup.h"
#include "boot/entry/MainController.h"
#include "boot/entry/ShellEntryComponents.h"
#include "boot/entry/SplashLogoSkipper.h"
#include "boot/entry/StartUpDeferred.h"
#include "boot/entry/StoryDirectoryServicesSetup.h"
#include "boot/entry/TileThemeServicesSetup.h"
#include "boot/launch/ShellLaunchComponents.h"
#include "boot/offline/GameOfflineManager.h"
#include "boot/procedure/GameProcedures.h"
#include "boot/procedure/ProcedureDressUpScene.h"
#include "debug/DebugComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/events/EventSystem.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "events/EventComponents.h"
#include "events/StreakAndRushComponents.h"
#include "events/collect/CollectComponents.h"
#include "events/luckychest/LuckyChestComponents.h"
#include "events/luckyspin/LuckySpinComponents.h"
#include "events/treasure/EndlessTreasureComponents.h"
#include "foundations/io/FileLogHelper.h"
#include "foundations/io/LogSecretFilter.h"
#include "foundations/resource/CsvConfigHelper.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/LoaderComponents.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "guides/GuidesComponents.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/effects/ParticlesManager.h"
#include "match/MatchComponents.h"
#include "match/board/MatchBoardComponents.h"
#include "net/NetConstant.h"
#include "player/PlayerComponents.h"
#include "player/tables/GameTables.h"
#include "services/ServiceLocator.h"
#include "services/core/ServiceSettings.h"
#include "settings/SettingsComponents.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/ShellUiComponents.h"
#include "shell/ui/UGuiGroupHelper.h"
#include "shop/ShopComponents.h"
#include "themes/ThemeComponents.h"
#include "tracking/reports/ExceptionLogger.h"
#include "tracking/reports/GameStartTimerLogger.h"
#include "ui/UiComponents.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/layout/CanvasScalerAdjust.h"
#include "ui/richtext/RichTextComponents.h"

namespace DrelkGame {
namespace {

constexpr const char* kBuildInfoFile = "config/BuildInfo.json";
constexpr const char* kLaunchCanvasTemplate = "Prefabs/UI/LaunchCanvas.json";
constexpr const char* kNewVersionDialogTemplate = "ui/NewVersionDialog.json";
constexpr const char* kStartUpPanelsTemplate = "Prefabs/UI/StartUpPanels.json";
constexpr int kLaunchCanvasOrder = -1000;
constexpr const char* kStartUpPanels = "StartUpPanels";

std::optional<std::string> ReadDataFile(const std::string& relativePath) {
    std::ifstream in(Engine::Application::dataPath() + "/" + relativePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void RegisterGameComponents() {
    Engine::RegisterEngineComponents();
    RegisterShellUiComponents();
    RegisterShellLaunchComponents();
    RegisterShellEntryComponents();
    RegisterUiComponents();
    RegisterRichTextComponents();
    RegisterGameTables();
    RegisterPlayerComponents();
    RegisterAdsComponents();
    RegisterSettingsComponents();
    RegisterGuidesComponents();
    RegisterDebugComponents();
    RegisterMatchComponents();
    RegisterMatchBoardComponents();
    RegisterThemeComponents();
    RegisterStreakAndRushComponents();
    RegisterShopComponents();
    RegisterEventComponents();
    RegisterLuckyChestComponents();
    RegisterCollectComponents();
    RegisterLuckySpinComponents();
    RegisterEndlessTreasureComponents();
    RegisterAreaHooks();
}

// What the framework object carries beside its components, as the first scene sets it up: the
// UI groups, the sound groups and the game's own component with the build information.
void ConfigureFramework(Engine::GameObject& root) {
    // The game's own reader of its config files.
    if (auto* config = Framework::Components::Get<Framework::ConfigComponent>())
        config->SetConfigHelper(std::make_shared<CsvConfigHelper>());
    if (auto* ui = Framework::Components::Get<Framework::UIComponent>()) {
        ui->SetGroupHelperFactory([](Engine::GameObject& go) -> Framework::UIGroupHelper* {
            auto* helper = go.AddComponent<UGuiGroupHelper>();
            auto* fit = go.AddComponent<CanvasScalerAdjust>();
            fit->defaultWidth = 1125;
            fit->defaultHeight = 2436;
            return helper;
        });
        ui->AddUIGroup("Default-0", 1);
        ui->AddUIGroup("Dialog-0", 2);
        ui->AddUIGroup("Top-0", 3);
    }
    if (auto* sound = Framework::Components::Get<Framework::SoundComponent>()) {
        sound->AddSoundGroup("Music", false, false, 1.0f, 1);
        sound->AddSoundGroup("Sound", false, false, 1.0f, 4);
        sound->AddSoundGroup("UISound", false, false, 1.0f, 2);
    }
    auto* builtin = root.AddComponent<BuiltinDataComponent>();
    builtin->SetBuildInfoTextAsset(ReadDataFile(kBuildInfoFile));
}

// The rest of the first scene, kept across scene loads with the framework: the launch background
// under the UI root (the scene procedures remove it) beside the start-up's network error panel and
// download progress, the input's event system, the template pool manager, the offline time
// tracker and the new version dialog.
void BuildFirstScene() {
    if (auto* ui = Framework::Components::Get<Framework::UIComponent>()) {
        auto tpl = Engine::Template::LoadFile(Engine::Application::dataPath() + "/" + kLaunchCanvasTemplate);
        if (Engine::GameObject* canvas = tpl ? Engine::Instantiate(tpl, ui->InstanceRoot()) : nullptr) {
            canvas->SetName("LaunchCanvas");
            // The first scene's background: under every form, the launch page included.
            if (auto* sorting = canvas->GetComponent<Engine::Canvas>())
                sorting->SetSortingOrder(kLaunchCanvasOrder);
        } else
            Engine::Log::Warning("start-up: no launch background; the launch page shows on its own");
    }
    // The resource update's network error panel and download progress, hidden until asked for:
    // made after the first scene has shown, or at once by the resource update.
    StartUpDeferred::Add(kStartUpPanels, [] {
        Framework::UIComponent* ui = Framework::Components::Get<Framework::UIComponent>();
        if (!ui) return;
        auto panels =
            Engine::Template::LoadFile(Engine::Application::dataPath() + "/" + kStartUpPanelsTemplate);
        if (!panels || !Engine::Instantiate(panels, ui->InstanceRoot()))
            Engine::Log::Warning(
                "start-up: no start-up panels; a resource update shows no progress or error");
    });
    // The error and start-time reports listen from the first scene on, for the whole run.
    Engine::GameObject* reports = Engine::GameObject::Create("GameStartTimerLogger");
    Engine::Object::DontDestroyOnLoad(reports);
    reports->AddComponent<ExceptionLogger>();
    reports->AddComponent<GameStartTimerLogger>();
    Engine::GameObject* input = Engine::GameObject::Create("EventSystem");
    Engine::Object::DontDestroyOnLoad(input);
    input->AddComponent<Engine::EventSystem>();
    Engine::GameObject* pools = Engine::GameObject::Create("PrefabPoolManager");
    Engine::Object::DontDestroyOnLoad(pools);
    pools->AddComponent<PrefabPoolManager>();
    // The makeover's effects, one object for every dress-up scene of the run; its pictures are
    // first wanted at a makeover step, long after the first scene.
    StartUpDeferred::Add("ParticlesManager", [] { ParticlesManager::Ensure(); });
    Engine::GameObject* offline = Engine::GameObject::Create("GameOfflineManager");
    Engine::Object::DontDestroyOnLoad(offline);
    offline->AddComponent<GameOfflineManager>();
    // The reward flights' layer, above the dialogs, for the whole run; the first flight is at the
    // first reward.
    TrailPlayUI::MakeOnFirstUse(true);
    StartUpDeferred::Add("TrailPlayUI", [] { TrailPlayUI::CreateLayer(); });
    // The local ad stand-in's full-screen ads, as a player sees one: it listens from the start, its
    // pictures come later (or at the first ad, whichever is sooner).
    LocalAdScreen::Install();
    StartUpDeferred::Add("LocalAdScreen", [] {
        if (LocalAdScreen* screen = LocalAdScreen::Instance()) screen->Prepare();
    });
    // The new version dialog stands in the first scene for the whole run; it shows when asked.
    if (auto tpl =
            Engine::Template::LoadFile(Engine::Application::dataPath() + "/" + kNewVersionDialogTemplate)) {
        Engine::GameObject* dialog = Engine::Instantiate(tpl);
        dialog->SetName("NewVersionDialog");
        Engine::Object::DontDestroyOnLoad(dialog);
    } else {
        Engine::Log::Warning("start-up: no new version dialog; an update cannot be recommended");
    }
}

}  // namespace

Engine::GameObject* GameStartUp::Start() {
    SplashLogoSkipper::BeforeSplashScreen();
    // Before anything logs: secrets are masked whatever log helper the framework is set to, and
    // the file helper can be chosen by name.
    LogSecretFilter::Install();
    FileLogHelper::Register();
    Services::ServiceSettings::LoadFile(Engine::Application::dataPath() + "/config/services.json");
    NetConstant::LoadSettings();
    RegisterGameComponents();
    ConnectLevelDialogServices();
    ConnectTileThemeServices();
    ConnectStoryDirectoryServices();
    Framework::InstallLoaderComponents();
    Engine::GameObject* root = Framework::FrameworkBuilder::Build();
    auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>();
    if (!root || !procedures || !AddGameProcedures(*procedures)) {
        Engine::Log::Error("start-up: the framework has no procedure machine to run the game with");
        return nullptr;
    }
    ConfigureFramework(*root);
    // A transition whose scene never loaded sends the player home, unless the scene change has
    // already gone there by itself.
    SceneTransition::SetSceneFallback([](const std::string& failedSceneConfig) {
        if (dynamic_cast<ProcedureDressUpScene*>(ProcedureBase::Current())) {
            Engine::Log::Warning(
                Engine::Str("start-up: '", failedSceneConfig, "' did not load; the game is home already"));
            return;
        }
        SceneTransition::FallBackToHome(failedSceneConfig);
    });
    root->AddComponent<GameEntry>();
    BuildFirstScene();
    return root;
}

void GameStartUp::MakeStartUpPanels() {
    StartUpDeferred::Run(kStartUpPanels);
}

void GameStartUp::Stop() {
    StartUpDeferred::Clear();
    TrailPlayUI::MakeOnFirstUse(false);
    GameEntry::ClearComponents();
    MainController::ResetState();
    SceneTransition::SetSceneFallback(nullptr);
    // The services go while what they deliver through still exists.
    Services::ServiceLocator::Reset();
}

}  // namespace DrelkGame
