/*
 * Makes the debug dialog, the test configuration dialog and the experiment and price test
 * components known to the component registry, each under a string equal to its class name.
 * Templates refer to them by these strings, so renaming a class must leave its string alone.
 */
#include "debug/DebugComponents.h"

#include "debug/AutoTestStory.h"
#include "debug/DebugDialog.h"
#include "debug/ExperimentView.h"
#include "debug/IAPPriceTestView.h"
#include "debug/OpenTestConfigDialog.h"
#include "engine/core/ComponentRegistry.h"

namespace DrelkGame {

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
