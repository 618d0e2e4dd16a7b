/*
 * Showing first looks for a background among the host's direct children and otherwise instantiates
 * one from a template, which launchBg then refers to. Hiding acts on launchBg alone, so it does
 * nothing when the child was used.
 */
#include "shell/ui/LaunchUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"

namespace DrelkGame {

namespace {
// The engine's built-in resources: templates by resource path under the data folder.
std::shared_ptr<const Engine::Template> LoadBuiltinTemplate(const std::string& resourcePath) {
    static Engine::TemplateCache cache;
    return cache.Load(Engine::Application::dataPath() + "/" + resourcePath + ".json");
}
}  // namespace

void LaunchUI::ShowLanuchBg() {
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        Engine::GameObject* child = gameObject()->child(i);
        if (child && child->IsAlive() && child->name() == LaunchCanvasName) {
            child->SetActive(true);
            return;
        }
    }
    // Loading comes before the old instance is destroyed, so a failed load leaves the current
    // background in place.
    auto tpl = LoadBuiltinTemplate(LaunchCanvasTemplate);
    if (!tpl) return;  // the template cache logged why
    Engine::GameObject* mainCanvas = Engine::GameObject::Find(MainCanvasName);
    if (!mainCanvas)
        Engine::Log::Warning(Engine::Str("LaunchUI: no '", MainCanvasName,
                                         "' in the scene; the launch background goes to the scene root"));
    // Without this a second show would overwrite launchBg and leave the first instance in the
    // scene with nothing here to remove it.
    if (launchBg) Engine::Object::Destroy(launchBg.get());
    launchBg = Engine::Instantiate(tpl, mainCanvas ? mainCanvas->transform() : nullptr, false);
}

void LaunchUI::HideLanuchBg() {
    if (!launchBg) return;
    Engine::Object::Destroy(launchBg.get());
    launchBg.reset();
}

}  // namespace DrelkGame
