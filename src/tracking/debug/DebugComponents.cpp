/*
 * Puts the debug dialogs and views, with the section, item and selection parts that belong to
 * them, into the engine's component registry, each under a string equal to its class name.
 */
#include "tracking/debug/DebugComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tracking/debug/AutoTestStory.h"
#include "tracking/debug/DebugDialog.h"
#include "tracking/debug/ExperimentView.h"
#include "tracking/debug/IAPPriceTestView.h"
#include "tracking/debug/OpenTestConfigDialog.h"

namespace DrelkGame {

// The strings are written by hand beside the types, so renaming a class does not change the name
// it is registered under.
void RegisterDebugComponents() {
    Engine::ComponentRegistry::Register<DebugDialog>("DebugDialog");
    Engine::ComponentRegistry::Register<OpenTestConfigDialog>("OpenTestConfigDialog");
    Engine::ComponentRegistry::Register<ExperimentView>("ExperimentView");
    Engine::ComponentRegistry::Register<ExperimentSection>("ExperimentSection");
    Engine::ComponentRegistry::Register<ExperimentSectionItem>("ExperimentSectionItem");
    Engine::ComponentRegistry::Register<IAPPriceTestView>("IAPPriceTestView");
    Engine::ComponentRegistry::Register<IAPPriceTestSelection>("IAPPriceTestSelection");
}

}  // namespace DrelkGame
