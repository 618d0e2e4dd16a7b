/*
 * Registers a factory for each of nine framework slots, tying the slot to its concrete component
 * class. Nothing is created here: a component comes into being when its factory is called with a
 * root object. Gathering the component headers in this one place keeps the concrete types out of
 * the code that calls InstallLoaderComponents.
 */
#include "framework/resource/LoaderComponents.h"

#include "engine/core/GameObject.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/download/DownloadComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/webrequest/WebRequestComponent.h"

namespace Framework {

namespace {
template <class T>
FrameworkBuilder::Factory Make() {
    // The spelled-out return type gives every T the same signature, and it compiles only if the
    // AddComponent result converts to FrameworkComponent*.
    return [](Engine::GameObject& root) -> FrameworkComponent* { return root.AddComponent<T>(); };
}
}  // namespace

void InstallLoaderComponents() {
    FrameworkBuilder::SetFactory(FrameworkSlot::Config, Make<ConfigComponent>());
    FrameworkBuilder::SetFactory(FrameworkSlot::DataTable, Make<DataTableComponent>());
    FrameworkBuilder::SetFactory(FrameworkSlot::Download, Make<DownloadComponent>());
    FrameworkBuilder::SetFactory(FrameworkSlot::Localization, Make<LocalizationComponent>());
    FrameworkBuilder::SetFactory(FrameworkSlot::Resource, Make<ResourceComponent>());
    FrameworkBuilder::SetFactory(FrameworkSlot::Scene, Make<SceneComponent>());
    FrameworkBuilder::SetFactory(FrameworkSlot::Setting, Make<SettingComponent>());
    FrameworkBuilder::SetFactory(FrameworkSlot::Sound, Make<SoundComponent>());
    FrameworkBuilder::SetFactory(FrameworkSlot::WebRequest, Make<WebRequestComponent>());
}

}  // namespace Framework
