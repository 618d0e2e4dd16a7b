#pragma once
// How the story data names its assets: audio by asset table id, templates and raw files by their
// path under the art root ("Story/..."), pictures by sprite key.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/resource/Asset.h"

namespace Engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class StoryAssets {
  public:
    // Null (with a log line) when the id names no audio asset.
    static std::shared_ptr<Engine::AudioClip> Clip(int32_t assetId);
    // A live copy of the template file at `path` under `parent`; null (with a log line) when the
    // template does not load.
    static Engine::GameObject* Instantiate(const std::string& path, Engine::Transform* parent);
    // The raw bytes asset at `path`; null when missing.
    static Framework::AssetHandle Bytes(const std::string& path);
};

}  // namespace DrelkGame
