// The talk screen's foregrounds: how a talk's character, phone screen, close-ups or video come on
// screen and leave, the undertake skins, the video file and the background move of each talk.
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "foundations/io/Sha1Hex.h"
#include "framework/core/Components.h"
#include "framework/resource/AssetPathRules.h"
#include "framework/setting/SettingComponent.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProxyManager.h"
#include "story/StoryAssets.h"
#include "story/StoryCharacterCatalog.h"
#include "story/StoryCharacterUI.h"
#include "story/StoryCloseUpUI.h"
#include "story/StoryDialogUI.h"
#include "story/StoryLineManager.h"
#include "story/StoryPrefabUI.h"
#include "story/StoryTalkUI.h"
#include "story/StoryUndertake.h"
#include "story/StoryVideoPlayer.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;
using FT = StoryForeground::StoryForegroundType;

namespace {
// Slightly over 0.1 s, so the dialog starts just after the character's entry frame.
constexpr float kDialogAfterEntry = 0.10000001f;

// Compares by characterID, not by pointer. Two foregrounds without a character count as the same,
// while one with and one without are different.
bool SameCharacter(const StoryForeground& a, const StoryForeground& b) {
    if (!a.character && !b.character) return true;
    return a.character && b.character && a.character->characterID == b.character->characterID;
}
}  // namespace

std::string StoryTalkUI::SpeakerName(const StoryTalk* talk) const {
    return talk->foreground && talk->foreground->character
               ? talk->foreground->character->LocalizationCharacterName()
               : std::string();
}

// Plays the entry of one talk: the background move starts first, then the foreground's own delay
// passes, then the type picks the entry method. The talk must have a foreground. The character and
// close-up methods start their dialog themselves, the phone screen's dialog is started here, and a
// video gets none from this method.
Engine::Coroutine StoryTalkUI::ShowForegroundSequence(const StoryTalk* talk, const StoryTalk* lastTalk) {
    if (m_MoveBgAction) m_MoveBgAction();
    const StoryForeground& f = *talk->foreground;
    if (f.delay != 0) co_await Engine::WaitForSeconds(f.delay);
    switch (f.type) {
        case FT::Character:
            ShowByCharacter(talk, lastTalk);
            break;
        case FT::Prefab: {
            // ShowByPrefab may call Hide before it returns, when the phone screen cannot be
            // created. Comparing m_ShowSerial before and after keeps the dialog from starting if
            // the show has moved on in that time.
            const unsigned serial = m_ShowSerial;
            ShowByPrefab(talk, lastTalk);
            if (serial == m_ShowSerial && f.hasDialogue && talk->dialog)
                StartTalkSequence(ShowDialogContentDelay(talk, talk->dialog->delay));
            break;
        }
        case FT::CloseUp:
            ShowByCloseUp(talk, lastTalk);
            break;
        case FT::Video:
            ShowByVideo(talk);
            break;
    }
}

// The common path for a dialog that comes in with an entry; talks that carry on from the last one
// call ShowContent directly with false as the fourth argument. The talk is held as a plain pointer
// across the wait and in the callback, so the story data has to outlive both.
Engine::Coroutine StoryTalkUI::ShowDialogContentDelay(const StoryTalk* talk, float delay) {
    if (!talk->dialog || !m_Dialog) co_return;
    if (delay > 0) co_await Engine::WaitForSeconds(delay);
    Engine::Ref<StoryTalkUI> self(this);
    m_Dialog->ShowContent(&*talk->dialog, SpeakerName(talk), talk->position, true, talk->hasSelection,
                          [self, talk] {
                              if (self) self->AfterDialogContentShowCompleted(talk);
                          });
}

// Plays the entry unless the last talk already showed the same character at the same size type;
// then only the content is swapped. For example, two talks in a row by character 7 with one size
// type give animation = false, and a change of size alone brings the entry back. The first talk,
// with no lastTalk, is animated too.
void StoryTalkUI::ShowByCharacter(const StoryTalk* talk, const StoryTalk* lastTalk) {
    const StoryForeground& f = *talk->foreground;
    bool animation = true;
    if (lastTalk) {
        if (talk->Replay) {
            // Replay works once: it forces the entry for this showing and is cleared here, so the
            // next showing compares with the last talk again.
            talk->Replay = false;
        } else if (lastTalk->foreground && lastTalk->foreground->type == FT::Character &&
                   lastTalk->foreground->characterSizeType == f.characterSizeType &&
                   SameCharacter(*lastTalk->foreground, f)) {
            animation = false;
        }
    }
    // Has to come before Show, because it can change f.setUndertakeSucceed and dress the live
    // figure, and f is handed to Show right after.
    UpdateUndertake(talk);
    const StoryDialog* dialog = talk->dialog ? &*talk->dialog : nullptr;
    if (animation) {
        if (m_Character) m_Character->Show(f, dialog, talk->position, nullptr, f.character != nullptr);
        // With a dialog delay of 0.5 and a character the text starts after about 0.6 s; without a
        // character there is no entry to wait for, so it starts after 0.5 s. A talk without a
        // dialog is turned away inside ShowDialogContentDelay.
        float delay = (dialog ? dialog->delay : 0.0f) + (f.character ? kDialogAfterEntry : 0.0f);
        StartTalkSequence(ShowDialogContentDelay(talk, delay));
    } else {
        if (m_Character) m_Character->Show(f, dialog, talk->position, nullptr, false);
        if (m_Dialog && dialog) {
            Engine::Ref<StoryTalkUI> self(this);
            m_Dialog->ShowContent(dialog, SpeakerName(talk), talk->position, false, talk->hasSelection,
                                  [self, talk] {
                                      if (self) self->AfterDialogContentShowCompleted(talk);
                                  });
        }
    }
}

// Decides whether anything has to leave at all. If the next talk in the same scene continues with
// the same character and size type, RunEnd is called at once and the picture stays, which fits the
// unanimated branch of ShowByCharacter. A replayed next talk takes the full exit, because it will
// play its entry again.
void StoryTalkUI::HideByCharacter(const StoryTalk* talk, const StoryTalk* next) {
    const StoryForeground& f = *talk->foreground;
    if (next && !next->Replay && next->TheScene == talk->TheScene && next->foreground &&
        next->foreground->type == FT::Character) {
        const StoryForeground& n = *next->foreground;
        // Two talks without a character stay whatever their size types are; with characters both
        // the id and the size type must match.
        bool stays = (!f.character && !n.character) ||
                     (f.character && n.character && f.character->characterID == n.character->characterID &&
                      f.characterSizeType == n.characterSizeType);
        if (stays) {
            RunEnd(next);
            return;
        }
    }
    StartTalkSequence(CharacterHideSequence(talk, next));
}

// The dialog leaves first and the character 0.2 s later. RunEnd is reached either from the
// character's hide callback or directly when there is no character to hide, so the next talk waits
// for the exit.
Engine::Coroutine StoryTalkUI::CharacterHideSequence(const StoryTalk* talk, const StoryTalk* next) {
    if (m_Dialog) m_Dialog->HideContent(nullptr);
    co_await Engine::WaitForSeconds(0.2f);
    const StoryForeground& f = *talk->foreground;
    if (f.character && m_Character) {
        Engine::Ref<StoryTalkUI> self(this);
        m_Character->Hide(talk->position, [self, talk, next] {
            if (!self) return;
            // Done in the callback and not before Hide, so the live figure stays visible while the
            // character is leaving.
            if (talk->foreground->useUndertake() && self->m_StoryUndertake) self->m_StoryUndertake->HideAll();
            self->RunEnd(next);
        });
    } else {
        RunEnd(next);
    }
}

void StoryTalkUI::ShowByPrefab(const StoryTalk* talk, const StoryTalk* lastTalk) {
    const StoryForeground& f = *talk->foreground;
    Engine::GameObject* go = f.prefab.empty() ? nullptr : StoryAssets::Instantiate(f.prefab, transform());
    auto* view = go ? go->GetComponent<StoryPrefabUI>() : nullptr;
    if (!view) {
        // Nothing could ever end such a talk: it ends at once.
        Log::Error(Str("StoryTalkUI: the talk '", talk->objectId, "' has no phone screen in '", f.prefab,
                       "'; the talk ends"));
        if (go) Engine::Object::Destroy(go);
        // Cleared before Hide, so that HideByPrefab finds no screen to close and goes straight to
        // RunEnd.
        m_PhoneScreenObject.reset();
        Hide(talk, m_NextTalk);
        return;
    }
    go->SetActive(true);
    // The screen is stored and joined to the tap walk before StartPrefab, so an end reported
    // during that call already finds everything in place.
    m_PhoneScreenObject = go;
    AddChild(view);
    view->SetTalkUI(this);
    Engine::Ref<StoryTalkUI> self(this);
    // Once per talk, and only while that talk is the one showing.
    auto ended = std::make_shared<bool>(false);
    // The flag is shared through a pointer, so copies of this callback see the same value and a
    // second report does nothing. The serial is taken now; a report that arrives after another
    // show has begun no longer matches it.
    view->StartPrefab(talk, lastTalk, [self, talk, ended, serial = m_ShowSerial] {
        if (!self || *ended || self->m_ShowSerial != serial) return;
        *ended = true;
        // m_NextTalk is read when the screen ends, not when it starts, so a change made while it
        // was open counts.
        self->Hide(talk, self->m_NextTalk);
    });
}

// Closes the phone screen and then calls RunEnd. Without a screen, or with an object that has no
// StoryPrefabUI on it, there is no exit to wait for and RunEnd follows directly.
void StoryTalkUI::HideByPrefab(const StoryTalk* talk, const StoryTalk* next) {
    if (Engine::GameObject* go = m_PhoneScreenObject.get()) {
        if (auto* view = go->GetComponent<StoryPrefabUI>()) {
            // Removed before the exit starts, so taps no longer reach a screen that is closing.
            RemoveChild(view);
            Engine::Ref<StoryTalkUI> self(this);
            Engine::Ref<Engine::GameObject> screen(go);
            view->EndPrefab(talk, next, [self, next, screen, serial = m_ShowSerial] {
                // The object is destroyed before the guard below, through its own reference: it
                // has to go even if this screen is gone or another show has begun. The member and
                // RunEnd come after the guard, since by then m_PhoneScreenObject may hold the
                // screen of a newer talk.
                if (Engine::GameObject* obj = screen.get()) Engine::Object::Destroy(obj);
                if (!self || self->m_ShowSerial != serial) return;
                self->m_PhoneScreenObject.reset();
                self->RunEnd(next);
            });
            return;
        }
        Engine::Object::Destroy(go);
        m_PhoneScreenObject.reset();
    }
    RunEnd(next);
}

// Works out the two animations separately. The close-up enters only if its character has no record
// in m_CloseUps, while the dialog enters only if the speaker changed since the last talk. So when
// 7 speaks, then 3, then 7 again with its close-up still up, the third talk animates the dialog
// but not the close-up.
void StoryTalkUI::ShowByCloseUp(const StoryTalk* talk, const StoryTalk* lastTalk) {
    const StoryForeground& f = *talk->foreground;
    bool closeUpAnimation = true, dialogAnimation = true;
    if (talk->Replay) {
        talk->Replay = false;
    } else {
        closeUpAnimation = !f.character || !m_CloseUps.count(f.character->characterID);
        if (lastTalk && lastTalk->foreground && lastTalk->foreground->type == FT::CloseUp) {
            const StoryForeground& l = *lastTalk->foreground;
            // Without a speaker now, the dialog is animated only if the last talk had one. If only
            // the current talk has a speaker, the default of true stands.
            if (!f.character)
                dialogAnimation = l.character != nullptr;
            else if (l.character)
                dialogAnimation = l.character->characterID != f.character->characterID;
        }
    }
    ShowByCloseUp(talk, closeUpAnimation, dialogAnimation);
}

// Either makes a new close-up and records it under the character's id, or shows the new foreground
// in the one already recorded. Then it sorts the stacking order and starts the dialog.
void StoryTalkUI::ShowByCloseUp(const StoryTalk* talk, bool closeUpAnimation, bool dialogAnimation) {
    const StoryForeground& f = *talk->foreground;
    UpdateUndertake(talk);
    const int key = f.character ? f.character->characterID : kNoCharacterKey;
    if (closeUpAnimation) {
        if (m_CloseUpTemplate) {
            Engine::GameObject* go = Engine::Instantiate(m_CloseUpTemplate, transform());
            go->SetActive(true);
            if (auto* view = go->GetComponent<StoryCloseUpUI>()) {
                AddChild(view);
                if (f.character && (f.useUndertake() || !f.closeUp.empty())) {
                    view->Show(&f, true);
                    if (f.closeUpOrder > 0) view->SetOrder(f.closeUpOrder);
                    // The record keeps a pointer to this talk's foreground until the close-up is
                    // cleaned up, and CloseUpHideSequence reads closeUpExitAnim through it, so the
                    // talk data must live that long.
                    m_CloseUps[key] = CloseUpRecord{&f, view, f.closeUpLiveTime, f.closeUpOrder};
                } else {
                    go->SetActive(false);
                }
            }
        }
    } else if (auto it = m_CloseUps.find(key); it != m_CloseUps.end() && it->second.closeUpUI) {
        // Only the view gets the new foreground. The record keeps the live time, order and exit
        // choice of the talk that created it.
        it->second.closeUpUI->Show(&f, false);
    }
    // Close-ups with no order of their own are restacked on each talk: the speaker goes to 10 and
    // the others to 1. With 3 and 7 on screen and 7 speaking, 7 lies over 3. A record with an
    // order other than 0 is left alone.
    for (auto& [id, record] : m_CloseUps)
        if (record.order == 0 && record.closeUpUI) record.closeUpUI->SetOrder(id == key ? 10 : 1);
    if (!talk->dialog || !m_Dialog) return;
    Engine::Ref<StoryTalkUI> self(this);
    if (!dialogAnimation) {
        m_Dialog->ShowContent(&*talk->dialog, SpeakerName(talk), talk->position, false, talk->hasSelection,
                              [self, talk] {
                                  if (self) self->AfterDialogContentShowCompleted(talk);
                              });
    } else if (talk->dialog->type != StoryDialog::StoryDialogType::None) {
        // The extra wait is added only when a new close-up comes in: a dialog delay of 0.3 gives
        // about 0.4 s then, and 0.3 s when the close-up was already there.
        StartTalkSequence(ShowDialogContentDelay(
            talk, talk->dialog->delay + (closeUpAnimation ? kDialogAfterEntry : 0.0f)));
    }
}

// Chooses which close-ups leave. If the next talk is not a close-up in the same scene, or is a
// replay, all of them go and the dialog with them; otherwise each one's live time counts down.
void StoryTalkUI::HideByCloseUp(const StoryTalk* talk, const StoryTalk* next) {
    const StoryForeground& f = *talk->foreground;
    bool cleanAll = !(next && !next->Replay && next->TheScene == talk->TheScene && next->foreground &&
                      next->foreground->type == FT::CloseUp);
    std::vector<int> clean;
    bool hideDialog = true;
    if (cleanAll) {
        for (auto& [id, record] : m_CloseUps) clean.push_back(id);
    } else {
        // A live time of 2 lasts for two talks: leaving the first makes it 1 and the close-up
        // stays, leaving the second makes it 0 and it goes. Values of 0 and 1 both end with the
        // first talk.
        for (auto& [id, record] : m_CloseUps)
            if (--record.liveTime <= 0) clean.push_back(id);
        // The dialog stays up when the speaker does not change, which matches the case where
        // ShowByCloseUp leaves out the dialog animation.
        hideDialog = !SameCharacter(f, *next->foreground);
    }
    // This sequence still has work after RunEnd, as it hides the kept close-ups only then; it runs
    // on m_AfterRunner and not through StartTalkSequence.
    m_AfterRunner->StartCoroutine(CloseUpHideSequence(std::move(clean), hideDialog, next));
}

// Close-ups with an exit animation leave before RunEnd; the rest stay up until the next talk or
// scene has been started. The list is taken by value because a coroutine goes on after its caller
// returns, when a reference to the caller's vector would dangle.
Engine::Coroutine StoryTalkUI::CloseUpHideSequence(std::vector<int> cleanList, bool hideDialog,
                                                   const StoryTalk* next) {
    if (hideDialog && m_Dialog) {
        m_Dialog->HideContent(nullptr);
        co_await Engine::WaitForSeconds(0.2f);
    }
    std::vector<Engine::Ref<StoryCloseUpUI>> kept;
    if (cleanList.empty()) {
        co_await Engine::WaitForSeconds(0.2f);
    } else {
        bool animated = false;
        for (int id : cleanList) {
            auto it = m_CloseUps.find(id);
            if (it == m_CloseUps.end()) continue;
            Engine::Ref<StoryCloseUpUI> view = it->second.closeUpUI;
            if (view && it->second.foreground && it->second.foreground->closeUpExitAnim) {
                Engine::Ref<StoryTalkUI> self(this);
                view->Hide([self, view] {
                    if (self && view) self->RemoveChild(view.get());
                    if (view) Engine::Object::Destroy(view->gameObject());
                });
                animated = true;
            } else if (view) {
                kept.push_back(view);
            }
            // Erased at once, not when the exit finishes, so the next ShowByCloseUp treats the
            // character as absent and makes a new close-up. The view was copied out above because
            // this ends the record.
            m_CloseUps.erase(it);
        }
        // One wait is enough for all of them, since their exits were started together.
        if (animated) co_await Engine::WaitForSeconds(StoryCharacter::CLOSEUP_HIDE_TIME);
    }
    // Must come before RunEnd: the next talk may switch its own figure on, and hiding afterwards
    // would switch that off again.
    if (m_CloseUps.empty() && m_StoryUndertake) m_StoryUndertake->HideAll();
    // Both are copied before RunEnd, which may move the members on, so the wait below is worked
    // out for the change that is happening now.
    const StoryTalk* following = m_NextTalk;
    const StoryScene* followingScene = m_NextScene;
    RunEnd(following);
    float wait = GetSceneTransitionWait(followingScene, following);
    if (wait > 0) co_await Engine::WaitForSeconds(wait);
    for (Engine::Ref<StoryCloseUpUI>& view : kept) {
        if (!view) continue;
        Engine::Ref<StoryTalkUI> self(this);
        view->Hide([self, view] {
            if (self && view) self->RemoveChild(view.get());
            if (view) Engine::Object::Destroy(view->gameObject());
        });
    }
    (void)next;
}

// Writes a packed clip out as a file and returns its path, or an empty string with the reason in
// error. The name is the hash of the content, so the same clip is written once and found again
// later, and a changed clip gets a new file.
std::string StoryTalkUI::ExtractVideo(const std::string& clipPath, std::string* error) {
    std::string why;
    if (!Framework::IsSafeRelativePath(clipPath, &why)) {
        if (error) *error = "the clip path '" + clipPath + "' is refused: " + why;
        return {};
    }
    Framework::AssetHandle asset = StoryAssets::Bytes("Story/" + clipPath);
    if (!asset) {
        if (error) *error = "要加载的视频的名字为空, path:" + clipPath;
        return {};
    }
    // The span only points into the asset, so the handle has to stay alive until the write is
    // done.
    std::span<const uint8_t> bytes = asset->Bytes();
    namespace fs = std::filesystem;
    fs::path folder = fs::path(Engine::Application::persistentDataPath()) / "StoryVideo";
    fs::path path = folder / (Sha1Hex::Compute(bytes.data(), bytes.size()) + ".mp4");
    std::error_code ec;
    if (fs::exists(path, ec)) return path.string();
    Engine::SafeFile::MakeFolders(folder.string());
    // Through a fresh "<name>.part": a link planted there is replaced, never written through.
    if (!Engine::SafeFile::WriteReplacing(path.string(), bytes.data(), bytes.size(), ".part")) {
        if (error) *error = "the clip '" + clipPath + "' could not be written to " + path.string();
        return {};
    }
    return path.string();
}

void StoryTalkUI::ShowByVideo(const StoryTalk* talk) {
    std::string error;
    std::string path = ExtractVideo(talk->foreground->videoClipPath, &error);
    if (path.empty()) {
        Log::Error(Str("StoryTalkUI: ", error));
        return;
    }
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    // Sound needs a clear yes: test mode, or a stored music setting that says not muted. With no
    // setting component or no stored value the video plays silently.
    bool sound = m_TestMode || (settings && settings->HasSetting(Constant::Setting::MusicMuted) &&
                                !settings->GetBool(Constant::Setting::MusicMuted, true));
    if (m_Video) m_Video->Play(path, sound);
}

// The video is hidden last, after RunEnd and the transition wait, so its picture stays up while a
// scene fade comes in.
Engine::Coroutine StoryTalkUI::HideByVideoSequence(const StoryTalk* next) {
    const StoryScene* followingScene = m_NextScene;
    RunEnd(next);
    float wait = GetSceneTransitionWait(followingScene, next);
    if (wait > 0) co_await Engine::WaitForSeconds(wait);
    if (m_Video) m_Video->Hide();
}

// Only a change to a new scene with a black or white fade needs a wait. If another talk follows in
// this scene, or the next scene uses some other transition, the result is 0.
float StoryTalkUI::GetSceneTransitionWait(const StoryScene* nextScene, const StoryTalk* nextTalk) {
    using TT = StoryScene::StorySceneTransitionType;
    if (!nextTalk && nextScene &&
        (nextScene->transition == TT::BlackFade || nextScene->transition == TT::WhiteFade))
        return 0.3f;
    return 0;
}

// Picks the model and base skin for the live figure, then switches it on and dresses it. The look
// comes from the default skin, from the chapter being replayed, or from the chapter the foreground
// names. A request without a model stands for the current character.
void StoryTalkUI::UpdateUndertake(const StoryTalk* talk) {
    const StoryForeground& f = *talk->foreground;
    if (!f.character || !f.needUndertake) return;
    const StoryCharacter::Status* status = f.character->GetStatus(f.status);
    StoryUndertake::SkinRequest request;
    auto user = ProxyManager::userProxy();
    if (f.useDefaultSkin) {
        request.baseSkin = status ? status->undertakeBaseSkin : std::string();
        // The loop does not stop at a match: with several entries for one character the last one
        // gives the model, while the first non-empty default skin is kept. The status's own base
        // skin comes before both.
        if (m_UndertakeTestData)
            for (const UndertakeTestData& d : *m_UndertakeTestData)
                if (d.character && d.character->characterID == f.character->characterID) {
                    request.model = d.characterModel;
                    if (request.baseSkin.empty()) request.baseSkin = d.defaultSkin;
                }
        f.setUndertakeSucceed = true;
    } else if (f.undertakeChapterId < 1) {
        int32_t replay = StoryCharacterCatalog::ReplayChapterId;
        if (replay == -1) {
            f.setUndertakeSucceed = true;
        } else if (StoryLineManager::GetChapterIndex(replay) % 2 == 1) {
            if (user) request.model = user->GetCharacterModelInChapter(replay);
        } else {
            f.setUndertakeSucceed = true;
        }
        request.baseSkin = status ? status->undertakeBaseSkin : std::string();
    } else {
        if (user) {
            request.model = user->GetCharacterModelInChapter(f.undertakeChapterId);
            // The backups are tried in list order, and only until one of them gives a model.
            for (size_t i = 0; !request.model && i < f.backupUndertakeChapterIdList.size(); ++i)
                request.model = user->GetCharacterModelInChapter(f.backupUndertakeChapterIdList[i]);
        }
        // Returns before the figure is switched on, so a failed look leaves the figures as they
        // were.
        if (!request.model) {
            f.setUndertakeSucceed = false;
            return;
        }
        f.setUndertakeSucceed = true;
        request.baseSkin = status ? status->undertakeBaseSkin : std::string();
    }
    if (!m_StoryUndertake) return;
    m_StoryUndertake->ShowByCharacterId(f.character->characterID);
    // The first pair whose originSkin matches wins, and a path without a pair, or a missing
    // status, comes back unchanged.
    request.replace = [status](const std::string& path) {
        if (status)
            for (const auto& pair : status->undertakeReplaceSkins)
                if (pair.originSkin == path) return pair.replaceSkin;
        return path;
    };
    if (status) request.additional = status->undertakeAdditionalSkins;
    StoryUndertake::Dress(m_StoryUndertake->GetByCharacterId(f.character->characterID), request);
}

// Moves and scales the background to the talk's framing. With w 2000, sceneWidth 1600, scale 1 and
// ratio 1, a is 200, so Left ends at x 200 and Right at -200, which brings that side of a centred
// picture to the screen's edge.
void StoryTalkUI::MoveBackground(const StoryTalk* talk, Engine::Image* background, float sceneWidth) {
    if (!talk || !background) return;
    Engine::RectTransform* rt = background->rectTransform();
    const float w = rt->sizeDelta().x, h = rt->sizeDelta().y;
    // The scale divides: 2 shows the picture at half size, and 0 counts as unset and gives 1. With
    // s 0.5, a pivot x of 0.25 and w 2000, baseX is 0.5 * 0.25 * 2000 = 250; a pivot of 0.5 gives
    // no shift.
    const float s = talk->backgroundScale != 0 ? 1.0f / talk->backgroundScale : 1.0f;
    const float a = (w - sceneWidth) * 0.5f;
    const float baseX = (1 - s) * (0.5f - talk->backgroundPivot.x) * w;
    const float y = (1 - s) * (0.5f - talk->backgroundPivot.y) * h;
    using BP = StoryTalk::TalkBackgroundPosition;
    BP where = talk->backgroundPosition;
    if (where == BP::Follow) where = talk->position == StoryTalk::TalkPosition::Left ? BP::Left : BP::Right;
    float x = baseX;
    if (where == BP::Left) x = baseX + a * talk->backgroundOffsetRatio;
    if (where == BP::Right) x = baseX - a * talk->backgroundOffsetRatio;
    const float duration = talk->hasCustomBackgroundMoveDuration ? talk->backgroundMoveDuration : 0.2f;
    // Stops the move of an earlier talk, which is found by the target set at the end of this
    // sequence. Otherwise two moves would write the same position and scale.
    Engine::Tween::KillTarget(rt);
    Engine::Sequence sequence = Engine::Sequence::Create();
    sequence.AppendInterval(talk->backgroundMoveDelay)
        .Append(Engine::Tweens::AnchorPosX(rt, x, duration).SetEase(Engine::Ease::Linear))
        .Join(Engine::Tweens::AnchorPosY(rt, y, duration).SetEase(Engine::Ease::Linear))
        .Join(Engine::Tweens::Scale(rt, Engine::Vector3{s, s, 1}, duration).SetEase(Engine::Ease::Linear))
        .SetTarget(Engine::Ref<Engine::Object>(rt));
}

}  // namespace DrelkGame
