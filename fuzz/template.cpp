// A template (a UI form or prefab file) as the game loads one: parsed and checked against the
// registered components, built into a live tree and written back out.
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "fuzz/FuzzSupport.h"
#include "shell/ui/ShellUiComponents.h"
#include "ui/UiComponents.h"
#include "ui/richtext/RichTextComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool registered = [] {
        Fuzz::Setup(false);
        Engine::RegisterEngineComponents();
        DrelkGame::RegisterShellUiComponents();
        DrelkGame::RegisterUiComponents();
        DrelkGame::RegisterRichTextComponents();
        return true;
    }();
    (void)registered;
    auto tpl =
        Engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!tpl) return 0;
    std::unique_ptr<Engine::GameObject> tree = tpl->BuildDetached();
    if (tree) Engine::Template::FromObject(tree.get()).dump();
    return 0;
}
