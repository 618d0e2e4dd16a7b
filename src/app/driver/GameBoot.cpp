#include "app/driver/GameBoot.h"

#include "app/driver/DriverHooks.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/io/Application.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/LoaderComponents.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "services/core/ServiceSettings.h"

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
    hooks.openForms = [] {
        nlohmann::json forms = nlohmann::json::array();
        if (auto* ui = Framework::Components::Get<Framework::UIComponent>())
            for (auto* f : ui->GetAllLoadedUIForms())
                forms.push_back({{"id", f->FormId()}, {"serial", f->SerialId()}, {"asset", f->UIFormAssetName()}});
        return forms;
    };
}
}  // namespace

bool GameBoot::Boot(const DriverOptions&) {
    Services::ServiceSettings::LoadFile(Engine::Application::dataPath() + "/config/services.json");
    Engine::RegisterEngineComponents();
    Framework::InstallLoaderComponents();
    Framework::FrameworkBuilder::Build();
    InstallDriverHooks();
    return true;
}

void GameBoot::Shutdown() {
    auto screenshot = std::move(DriverHooks::Get().screenshot);
    DriverHooks::Get() = DriverHooks{};
    DriverHooks::Get().screenshot = std::move(screenshot);
}

}  // namespace DrelkGame
