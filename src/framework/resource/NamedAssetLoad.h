#pragma once
// The one load path of the named assets the framework parses itself (configs, dictionaries, data
// tables). The asset comes through the resource component as text, or as bytes when its name ends
// in ".bytes"; it is parsed and unloaded, and the outcome is told the same way for each kind: a
// warning and a failure event when it does not load, a success event when it does. Failures found
// while loading fire at once; only a missing resource component fires on the next frame.
#include <any>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/LoadResult.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"

namespace Framework {

inline bool IsBytesAssetName(std::string_view name) {
    constexpr std::string_view suffix = ".bytes";
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

// `what` names the kind in the log line ("config"). `parse(owner, asset, handle, data)` returns the
// LoadResult; `fill(args)` adds the owner's own fields to both kinds of event args.
template <class SuccessArgs, class FailureArgs, class Owner, class Parse, class Fill>
void LoadNamedAsset(Owner* owner, const char* what, const std::string& name, const std::string& assetName,
                    int priority, std::any userData, Parse parse, Fill fill) {
    Engine::Ref<Owner> self(owner);
    auto fail = [self, what, name, fill](const std::string& asset, const std::string& error,
                                         const std::any& data, bool now) {
        Engine::Log::Warning(Engine::Str(what, " '", name, "' from '", asset, "' did not load: ", error));
        auto* events = Components::Get<EventComponent>();
        if (!events) return;
        FailureArgs e;
        e.Name = name;
        e.AssetName = asset;
        e.ErrorMessage = error;
        e.UserData = data;
        fill(e);
        if (now)
            events->FireNow(self.get(), e);
        else
            events->Fire(self.get(), std::move(e));
    };
    auto* resources = Components::Get<ResourceComponent>();
    if (!resources) {
        fail(assetName, "no resource component", userData, false);
        return;
    }
    LoadAssetCallbacks callbacks;
    callbacks.success = [self, name, parse, fill, fail](const std::string& asset, const AssetHandle& handle,
                                                        float duration, const std::any& data) {
        if (!self) return;
        LoadResult result = parse(*self, asset, handle, data);
        if (auto* rc = Components::Get<ResourceComponent>()) rc->UnloadAsset(handle);
        if (!result) {
            fail(asset, result.error, data, true);
            return;
        }
        if (auto* events = Components::Get<EventComponent>()) {
            SuccessArgs e;
            e.Name = name;
            e.AssetName = asset;
            e.Duration = duration;
            e.UserData = data;
            fill(e);
            events->FireNow(self.get(), e);
        }
    };
    callbacks.failure = [self, fail](const std::string& asset, LoadResourceStatus, const std::string& error,
                                     const std::any& data) {
        if (self) fail(asset, error, data, true);
    };
    resources->LoadAsset(assetName, IsBytesAssetName(assetName) ? AssetKind::Bytes : AssetKind::Text,
                         priority, std::move(callbacks), std::move(userData));
}

}  // namespace Framework
