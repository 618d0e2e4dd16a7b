/*
 * Defines the notices for scene loading and unloading, each naming its scene asset and carrying
 * the request's user data. The static EventId gives typed subscription its key without an
 * instance, and Id() returns the same number through the base class, which is how a fired notice
 * finds its handlers.
 */
#pragma once
// Scene load and unload notices, raised by the scene component.
#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

struct LoadSceneSuccessEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("LoadSceneSuccess");
    int Id() const override { return EventId; }
    std::string SceneAssetName;
    float Duration = 0.0f;
    std::any UserData;
};

struct LoadSceneFailureEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("LoadSceneFailure");
    int Id() const override { return EventId; }
    std::string SceneAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

struct LoadSceneUpdateEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("LoadSceneUpdate");
    int Id() const override { return EventId; }
    std::string SceneAssetName;
    float Progress = 0.0f;  // 0 to 1
    std::any UserData;
};

// Names one dependency asset along with the loaded and total counts. Both counts start at 0, so a
// handler that turns them into a fraction must allow for a total of 0.
struct LoadSceneDependencyAssetEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("LoadSceneDependencyAsset");
    int Id() const override { return EventId; }
    std::string SceneAssetName;
    std::string DependencyAssetName;
    int LoadedCount = 0;
    int TotalCount = 0;
    std::any UserData;
};

struct UnloadSceneSuccessEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("UnloadSceneSuccess");
    int Id() const override { return EventId; }
    std::string SceneAssetName;
    std::any UserData;
};

// Unlike a load failure, this has no error text; a handler learns only which scene it was.
struct UnloadSceneFailureEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("UnloadSceneFailure");
    int Id() const override { return EventId; }
    std::string SceneAssetName;
    std::any UserData;
};

}  // namespace Framework
