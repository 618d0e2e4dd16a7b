#pragma once
// Sound groups and playback. PlaySound returns a serial id at once; the clip loads through the
// resource component, then the sound takes an agent of its group (see SoundGroup) and plays, and
// the play success or failure notice goes out on that later frame. Each agent is an engine audio
// source on its own object under the group's object, below this component's object; headless the
// sources keep their state on the frame clock without sound. Fades run on real time.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/FrameworkComponent.h"
#include "framework/resource/Asset.h"
#include "framework/sound/PlaySoundParams.h"
#include "framework/sound/SoundGroup.h"

namespace Framework {

class SoundComponent : public FrameworkComponent {
  public:
    SoundComponent();
    ~SoundComponent() override;

    // False (logged) for an empty name or one in use.
    bool AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority = false,
                       bool mute = false, float volume = 1.0f, int agentCount = 1);
    bool HasSoundGroup(const std::string& name) const { return GetSoundGroup(name) != nullptr; }
    SoundGroup* GetSoundGroup(const std::string& name) const;
    std::vector<SoundGroup*> GetAllSoundGroups() const;
    int SoundGroupCount() const { return static_cast<int>(m_Groups.size()); }

    // `priority` orders the clip's load; params.priority decides over agents.
    int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority = 0,
                  const PlaySoundParams& params = {}, std::any userData = {});
    // The same, the sound following `bindingEntity` (a null one binds nothing) and stopping with
    // it when that object is destroyed.
    int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                  const PlaySoundParams& params, Engine::GameObject* bindingEntity, std::any userData);
    // A loading sound is dropped; a playing one stops (after the fade). False when neither.
    bool StopSound(int serialId, float fadeOutSeconds = 0.0f);
    void StopAllLoadedSounds(float fadeOutSeconds = 0.0f);
    void StopAllLoadingSounds();
    bool PauseSound(int serialId, float fadeOutSeconds = 0.0f);
    bool ResumeSound(int serialId, float fadeInSeconds = 0.0f);
    bool IsLoadingSound(int serialId) const { return m_Loading.count(serialId) != 0; }
    std::vector<int> GetAllLoadingSoundSerialIds() const;
    // The agent playing (or paused on) that serial id, or null.
    SoundAgent* FindSoundAgent(int serialId) const;

    void Update() override;
    void OnDestroy() override;

  private:
    struct Loading {
        std::string assetName;
        std::string groupName;
        PlaySoundParams params;
        std::any userData;
        int resourceSerial = 0;
        Engine::Ref<Engine::GameObject> binding;
        bool bound = false;
    };
    void OnClipLoaded(int serialId, const AssetHandle& clip, float duration);
    void OnClipFailed(int serialId, const std::string& error);
    void FireFailure(int serialId, const Loading& request, PlaySoundErrorCode code, const std::string& error,
                     bool now);

    std::vector<std::unique_ptr<SoundGroup>> m_Groups;
    std::map<int, Loading> m_Loading;
    int m_Serial = 0;
};

}  // namespace Framework
