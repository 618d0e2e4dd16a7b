#pragma once
// Builds the one object that carries the framework's components, in the fixed order below (the
// order the game's entry looks them up in, and the order they update in each frame).
//
// Each slot has a factory. The components of this folder's neighbours (base, event, fsm,
// procedure, object pool, UI and the small ones) are built in; the others (config, data tables,
// downloads, localization, resources, scenes, settings, sound, web requests) are supplied by
// their own start-up code through SetFactory before Build. A slot without a factory is left out.
#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Framework {

class FrameworkComponent;

enum class FrameworkSlot {
    Base,
    Config,
    DataNode,
    DataTable,
    Debugger,
    Download,
    Entity,
    Event,
    Fsm,
    Localization,
    Network,
    ObjectPool,
    Procedure,
    Resource,
    Scene,
    Setting,
    Sound,
    UI,
    WebRequest,
    Count
};

class FrameworkBuilder {
  public:
    // Adds the slot's component to the framework object and returns it.
    using Factory = std::function<FrameworkComponent*(Engine::GameObject& root)>;

    static const char* SlotName(FrameworkSlot slot);
    // Replaces the slot's factory; an empty one leaves the slot out.
    static void SetFactory(FrameworkSlot slot, Factory factory);
    static bool HasFactory(FrameworkSlot slot);
    // Back to the built-in factories only.
    static void ResetFactories();

    // A new root object named `name` in the scene that survives scene loads, with one component
    // per slot that has a factory, in slot order. The components wake inside this call; their
    // Start runs on the next frame, so they can be configured (procedures, UI groups) before it.
    static Engine::GameObject* Build(const std::string& name = "Framework");
};

}  // namespace Framework
