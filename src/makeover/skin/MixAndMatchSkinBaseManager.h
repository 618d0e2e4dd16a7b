#pragma once
// The skin composer on every makeover character object (and the decorated room): the character's
// look is built at run time as the skin "character-base" from a base body skin and one named skin
// per slot (shirt, trousers, hair, lipstick, wall, ...), plus the chapter's extra, default and
// carried-over skins. It keeps the current skin of every slot, loads them from the player's saved
// record of the character, rebuilds the skeleton's visible skin when a slot changes, and writes
// confirmed choices back through UserProxy. A trial changes only what is drawn; confirming saves.
//
// It is a pooled object: the template pool hands it out, and each hand-out redraws it from the
// saved record. Story copies (isStoryMode) are dressed with UpdateStorySkins and never reset
// themselves. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"
#include "foundations/pool/ActivatablePoolPrefabBase.h"
#include "makeover/skin/IMakeUpSteps.h"
#include "player/model/ChangeSectionType.h"
#include "player/model/UserModel.h"

namespace Engine {
class AnimationState;
class Skeleton;
class SkeletonAnimation;
class SkeletonGraphic;
class Skin;
class TrackEntry;
struct SkeletonEvent;
}  // namespace Engine

namespace DrelkGame {

class DRSkins;
class DRTasks;
struct DressUpTaskInfo;

class MixAndMatchSkinBaseManager : public ActivatablePoolPrefabBase {
  public:
    static constexpr const char* kCharacterBase = "character-base";
    static constexpr const char* kEyeClosedDefault = "eyeShadow/eyecloseddefault";
    static constexpr const char* kWink = "wink";
    static constexpr const char* WinkEyeShadow = "wink_eyeshadow";  // design name

    // A skin path in, the path to use out (loading slots from a record).
    using Replace = std::function<std::string(const std::string&)>;
    // Extra skins for one rebuild.
    using Additional = std::function<std::vector<std::string>()>;

    // Slots, in drawing order; the empty text is an empty slot. faceSkin is kept, never drawn.
    // design names
    std::string clothSkin, pantsSkin, shoesSkin, eyebrowSkin, eyeShadowSkin, hairSkin, blushSkin;
    std::string lipstickSkin, earringSkin, bagSkin, dressSkin, necklaceSkin, braceletSkin;
    std::string braceletRightSkin, coatSkin, glassSkin, sockSkin, tieSkin, eyeSkin, nailSkin;
    std::string eyelashSkin, hairBandSkin, scarfSkin, glovesSkin, tattooingSkin, hatSkin;
    std::string jewelrySkin, featherSkin, beltSkin, giftBoxSkin, gogglesSkin, wallSkin, floorSkin;
    std::string plantSkin, carpetSkin, chairSkin, lampSkin, paintingSkin, pendantSkin, tableSkin;
    std::string maskSkin, faceSkin;

    // design names
    int32_t characterID = 1;
    std::shared_ptr<Engine::Skin> characterSkin;
    std::vector<std::string> extraFaceSkins;
    std::vector<std::string> needToRemoveFaceExtraSkin;
    std::string InFaceSkinPath;
    int32_t dressChooseType = 0;
    int32_t dressDyeType = 0;
    int32_t dressFabricType = 0;
    bool isStoryMode = false;

    // The trial (last tried skin).
    // design names
    ChangeSectionType TempSceneType = ChangeSectionType::ChangeSectionTypeDressUp;
    int32_t TempSkinType = 0;
    std::string TempSkinPath;
    std::vector<std::string> TempSkinPathList;
    const DRTasks* TempTask = nullptr;
    bool isMultiChangeSkin = false;
    std::function<void()> animationCompletion;
    Engine::Vector3 TempCameraPoint;
    // Counts trials: a step animation remembers the trial that started it.
    uint64_t trialSerial = 0;
    // A trial is stored and not yet confirmed. Ending a step confirms only then: a composer that
    // tried nothing (a fresh spawn, the hero picture's wink reset) must not write its empty trial
    // over the saved look.
    bool trialToConfirm = false;

    // The animated skins of a trial and their queue.
    // design names
    std::deque<std::function<void()>> MultiChangeSkinActionQueue;
    std::string PlayingQueueAnimationName;
    std::vector<const DRSkins*> AnimationSkinModels;
    std::function<void()> PlayMakeUpCompletion;
    float winkCurrentFrame = 0;

    // The make-up steps of the game (one, registered at start-up); null for none.
    static void SetMakeUpSteps(IMakeUpSteps* steps) { s_Steps = steps; }
    static IMakeUpSteps* MakeUpSteps() { return s_Steps; }

    // --- lifecycle
    bool WantsUpdates() const override { return true; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void OnSpawn(PrefabPoolManager* ppm) override;

    // --- the skeleton
    Engine::Skeleton* skeleton() const;
    Engine::AnimationState* state() const;
    bool HasAnimation(const std::string& name) const;
    // Plays `name` on track 0 when the data has it; false otherwise.
    bool PlayAnimation(const std::string& name, bool loop);

    // --- composition
    void UpdataSkins(const std::vector<std::string>& AnimationToolSkinPath = {},
                     bool putUpHand = false,  // design name
                     const Additional& additional = {}, const std::string& baseSkin = {},
                     bool fromFinishStage = false);
    void UpdateSkinByModel(const CharacterModel& model, const Replace& replace);
    void ResetLastSkins();
    void ResetLastSkinsInner(const Replace& replace);
    void RedrawWithCharacterModel(CharacterRef model);
    void UpdateStorySkins(const Replace& replace, const Additional& additional, CharacterRef characterModel,
                          const std::string& baseSkin);
    void UpdateRoleInfo(bool fromReplay);
    virtual void showDefaultSkin(bool fromFinishStage);  // design name
    virtual std::string CurrentDefaultSkin(bool putUpHand);
    CharacterRef Character();
    void SetCharacter(CharacterRef model) { _Character = std::move(model); }
    void AddEyeCloseSkin();
    void RemoveEyeCloseSkin();

    // --- trial and confirmation
    // Whether the row is this character's: a person takes dress-up and make-up skins, a room room
    // and furniture ones, and a skin of a chapter only the character that chapter dresses (its
    // wardrobe figure too). The row-taking trials below refuse any other with a log line.
    bool SkinFitsCharacter(const DRSkins& row) const;
    virtual void SingleChangeSkin(const DRSkins& row, std::function<void()> completion, const DRTasks* task,
                                  const std::string& animationSkinPath);
    virtual void MultiChangeSkin(const DRSkins& row, const DRTasks* task);
    void ChangeSkin(const DRSkins& row, std::function<void()> completion, const DRTasks* task,
                    const std::string& animationSkinPath);
    void ChangeSkin(ChangeSectionType sceneType, int32_t skinType, const std::vector<std::string>& skinPaths,
                    std::function<void()> animationComletion, const DRTasks* task,  // design name
                    const std::string& animationSkinPath, bool isFromDebug, const DRSkins* skinData);
    void ConfirmSkin(int32_t characterId);
    void ConfirmWardrobeSkin(int32_t characterId);
    bool HasSkinPath(ChangeSectionType sceneType, int32_t skinType) const;
    bool HasSkinPath(const std::string& path) const;
    bool HasDressUpTypeShirtSkin() const { return !clothSkin.empty(); }
    bool HasDressUpTypeTrousersSkin() const { return !pantsSkin.empty(); }
    bool isDress() const;    // design name
    bool isShirt() const;    // design name
    bool isTrouser() const;  // design name
    // The rows a dress design task offers; empty (not a design task) as none.
    std::vector<const DRSkins*> GetMixResultDressSkin(const DRTasks& task) const;
    void UnderTakeSpecialClickTask(const DRTasks& task);
    void AfterSpecialSpineAction(const DressUpTaskInfo& entry);
    static CharacterRef CombineHeraHangModel(const CharacterModel& first, const CharacterModel& second,
                                             int32_t chapterId);
    void AddEquipSkin(const std::string* path);
    void RemoveDirtyOrExtraSkin(const std::vector<std::string>* paths,
                                bool invokeAminationCompletion);  // design name
    void AddAndRemoveSkin();

    // --- steps and the idle wink
    virtual void OneTimeAnimationAction(const DRTasks* task, bool putUpArm, bool skip, bool shouldEyeOpen);
    virtual void OneTimeAnimationAction(const DRSkins* row);
    void resetWinkAnimation(bool invokeAminationCompletion);  // design names
    bool IsEyeClose() const;
    virtual void SpineAnimationCompletion(Engine::TrackEntry* entry);
    void SpineAnimationCompleteAction(Engine::TrackEntry* entry);
    virtual void SpineEventHandle(Engine::TrackEntry* entry, const Engine::SkeletonEvent& e);
    // The home page ends the meditation pose when its show is over: the idle wink, a rebuild, the
    // dress-up end sparkle, and the kept-look sound in place of the last one.
    void MeditateAniamtionCompletion();  // design name
    void AddMultiSkinAction(std::function<void()> action);
    bool ShouldPlayMakeUpAnimation() const { return !AnimationSkinModels.empty(); }
    void PlayMakeUpAnimation(std::function<void()> completion);
    void MoveNextMultiSkinAction();
    void ClearAnimationQueue();

  protected:
    // The start-up step (EmmaSkinManager names its character here).
    virtual void StartUp() {}

  private:
    // The pieces of a rebuild.
    void AddSkin(Engine::Skin& into, const std::string& name, bool additional);
    void AddDefaultSkinType(Engine::Skin& into);
    void AddForceUnderTakeSkin(Engine::Skin& into, bool fromFinishStage);
    void ApplyWardrobeDefaults();
    void FallBackToSimilar(std::string& slot, const char* a, const char* b, const char* what);
    // The trial's per-scene steps.
    void ChangeDressUp(int32_t skinType, const std::string& path, const DRSkins* skinData);
    void ChangeMakeUp(int32_t skinType, const std::string& path, const std::string& animationSkinPath);
    void ChangeDressUpStep(int32_t skinType, const std::string& path);
    void PutOnDress(const std::string& path, const DRSkins* skinData);
    static std::string MixAndMatchSkinBaseManager::*PlainDressUpSlot(int32_t skinType);
    void AddFeather();
    void QueueAnimatedSkin(const DRSkins& row);
    void SetSlotAlpha(const std::string& skinName, float alpha);
    void Subscribe();
    void Unsubscribe();
    void PlayEffect(IMakeUpSteps::Effect effect);
    Engine::Coroutine DelayOneTimeAnimation(const DRTasks* task, bool putUpArm, bool shouldEyeOpen);

    CharacterRef _Character;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimation;
    Engine::Ref<Engine::SkeletonGraphic> m_SkeletonGraphic;
    Engine::AnimationState* m_SubscribedState = nullptr;
    Engine::Action<Engine::TrackEntry*>::Handle m_CompleteHandle = 0;
    Engine::Action<Engine::TrackEntry*, const Engine::SkeletonEvent&>::Handle m_EventHandle = 0;
    std::vector<std::string> m_HiddenQueueSkins;
    uint64_t m_StepAnimationTrial = 0;
    static inline IMakeUpSteps* s_Steps = nullptr;
};

}  // namespace DrelkGame
