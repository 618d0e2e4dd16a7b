/*
 * Keeps one factory per slot in a shared table and runs them in enum order on a new root object.
 * The table fills itself with the built-in factories on first use, and SetFactory or
 * ResetFactories then change what later Build calls see, not roots already built. An empty factory
 * costs a debug line and one that returns null an error line; the remaining slots are still built
 * either way.
 */
#include "framework/core/FrameworkBuilder.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/base/BaseComponent.h"
#include "framework/datanode/DataNodeComponent.h"
#include "framework/debugger/DebuggerComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/network/NetworkComponent.h"
#include "framework/objectpool/ObjectPoolComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/ui/UIComponent.h"

namespace Framework {

namespace {

// Count follows the last real slot, so its value is the number of slots, 19 here.
constexpr size_t kSlots = static_cast<size_t>(FrameworkSlot::Count);

template <class T>
FrameworkBuilder::Factory Make() {
    // The explicit return type turns the T pointer into the base pointer that Factory promises.
    return [](Engine::GameObject& root) -> FrameworkComponent* { return root.AddComponent<T>(); };
}

std::array<FrameworkBuilder::Factory, kSlots> BuiltIn() {
    // Value-initialised, so a slot not assigned below holds an empty function, which Build skips.
    std::array<FrameworkBuilder::Factory, kSlots> f{};
    f[static_cast<size_t>(FrameworkSlot::Base)] = Make<BaseComponent>();
    f[static_cast<size_t>(FrameworkSlot::DataNode)] = Make<DataNodeComponent>();
    f[static_cast<size_t>(FrameworkSlot::Debugger)] = Make<DebuggerComponent>();
    f[static_cast<size_t>(FrameworkSlot::Entity)] = Make<EntityComponent>();
    f[static_cast<size_t>(FrameworkSlot::Event)] = Make<EventComponent>();
    f[static_cast<size_t>(FrameworkSlot::Fsm)] = Make<FsmComponent>();
    f[static_cast<size_t>(FrameworkSlot::Network)] = Make<NetworkComponent>();
    f[static_cast<size_t>(FrameworkSlot::ObjectPool)] = Make<ObjectPoolComponent>();
    f[static_cast<size_t>(FrameworkSlot::Procedure)] = Make<ProcedureComponent>();
    f[static_cast<size_t>(FrameworkSlot::UI)] = Make<UIComponent>();
    return f;
}

std::array<FrameworkBuilder::Factory, kSlots>& Factories() {
    // BuiltIn runs once, on the first call, so a SetFactory made early in start-up is not
    // overwritten by a later initialisation.
    static std::array<FrameworkBuilder::Factory, kSlots> factories = BuiltIn();
    return factories;
}

bool Valid(FrameworkSlot slot) {
    // One comparison covers both ends: a negative value becomes a huge size_t, and Count itself is
    // rejected as well.
    return static_cast<size_t>(slot) < kSlots;
}

}  // namespace

const char* FrameworkBuilder::SlotName(FrameworkSlot slot) {
    // Indexed by enum value, so the names must stay in the order of FrameworkSlot; a slot added
    // there needs its name at the same position here.
    static const char* names[kSlots] = {"Base",     "Config",     "DataNode",  "DataTable", "Debugger",
                                        "Download", "Entity",     "Event",     "Fsm",       "Localization",
                                        "Network",  "ObjectPool", "Procedure", "Resource",  "Scene",
                                        "Setting",  "Sound",      "UI",        "WebRequest"};
    return Valid(slot) ? names[static_cast<size_t>(slot)] : "?";
}

void FrameworkBuilder::SetFactory(FrameworkSlot slot, Factory factory) {
    // A slot outside the range is ignored without a message.
    if (Valid(slot)) Factories()[static_cast<size_t>(slot)] = std::move(factory);
}

bool FrameworkBuilder::HasFactory(FrameworkSlot slot) {
    return Valid(slot) && static_cast<bool>(Factories()[static_cast<size_t>(slot)]);
}

void FrameworkBuilder::ResetFactories() {
    Factories() = BuiltIn();
}

Engine::GameObject* FrameworkBuilder::Build(const std::string& name) {
    Engine::GameObject* root = Engine::GameObject::Create(name);
    // Marked before the loop, so the root is already persistent when its components wake.
    Engine::Object::DontDestroyOnLoad(root);
    for (size_t i = 0; i < kSlots; ++i) {
        auto slot = static_cast<FrameworkSlot>(i);
        const Factory& factory = Factories()[i];
        if (!factory) {
            Engine::Log::Debug(Engine::Str("framework: no ", SlotName(slot), " component in this build"));
            continue;
        }
        if (!factory(*root))
            Engine::Log::Error(
                Engine::Str("framework: the ", SlotName(slot), " component could not be made"));
    }
    return root;
}

}  // namespace Framework
