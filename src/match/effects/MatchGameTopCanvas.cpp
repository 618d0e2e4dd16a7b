/*
 * Runs the match scene's settings button and the small page it opens. Awake builds the children if
 * needed, looks them up by path and binds the clicks, then Start sets the markers from the stored
 * settings. From then on an active "close" marker means its feature is off, and the toggle
 * handlers flip the marker first and store its new state. The page and its blocker open and close
 * together.
 */
#include "match/effects/MatchGameTopCanvas.h"

#include "engine/core/Transform.h"
#include "foundations/sound/SoundExtension.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "match/board/TileGameScene.h"
#include "match/dialogs/ExitGameDialog.h"
#include "match/effects/MatchUiBuild.h"
#include "shell/constant/Constant.h"

namespace DrelkGame {

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

// The fallback also answers when there is no settings component, so callers need no check of their
// own.
bool SettingBool(const char* key, bool fallback) {
    auto* s = Settings();
    return s ? s->GetBool(key, fallback) : fallback;
}

std::string Sprite(const char* name) {
    return std::string(MatchGameTopCanvas::kAtlas) + name;
}

}  // namespace

void MatchGameTopCanvas::Awake() {
    Engine::Transform* t = transform();
    auto find = [t](const char* path) -> Engine::GameObject* {
        auto* c = t->Find(path);
        return c ? c->gameObject() : nullptr;
    };
    // The settings button stands for the whole layout: if it exists, nothing is built, and other
    // children that are absent stay null.
    if (!find("settingBtn")) Build();
    valueArea = find("valueArea");
    backBtn = find("backBtn");
    settingBtn = find("settingBtn");
    settingPage = find("settingPage");
    settingBlocker = find("settingBlocker");
    musicClose = find("settingPage/music/close");
    soundClose = find("settingPage/sound/close");
    vibrateClose = find("settingPage/vibrate/close");
    // A path with no object or no Button is skipped quietly, so a layout may leave out a control.
    auto bind = [&](const char* path, void (MatchGameTopCanvas::*method)()) {
        if (auto* go = find(path))
            if (auto* b = go->GetComponent<Engine::Button>())
                b->onClick() += [this, method] { (this->*method)(); };
    };
    bind("settingBtn", &MatchGameTopCanvas::OnSettingBtnClick);
    bind("settingPage/music", &MatchGameTopCanvas::OnMusicClick);
    bind("settingPage/sound", &MatchGameTopCanvas::OnSoundClick);
    bind("settingPage/vibrate", &MatchGameTopCanvas::OnVibrateClick);
    bind("settingPage/quit", &MatchGameTopCanvas::OnQuitClick);
    bind("settingBlocker", &MatchGameTopCanvas::CloseSettingPage);
    // The dialog's callback can outlive this canvas, so it holds a Ref and does nothing once the
    // canvas is gone. A canvas that awakens later replaces the callback with its own.
    Engine::Ref<MatchGameTopCanvas> self(this);
    ExitGameDialog::hideSettingPage = [self] {
        if (self) self->CloseSettingPage();
    };
}

void MatchGameTopCanvas::Build() {
    using namespace MatchUiBuild;
    Engine::Transform* t = transform();
    Engine::GameObject* value = Rect(t, "valueArea", {0.5f, 1}, {0, -90}, {420, 90});
    AddImage(value, Sprite("value_bg"), true);
    // Both buttons share one place. Start hides the back button and shows the settings button, so
    // they do not overlap on screen.
    ImageButton(t, "backBtn", Sprite("btn_back"), {0, 1}, {110, -190}, {140, 140});
    ImageButton(t, "settingBtn", Sprite("btn_setting"), {0, 1}, {110, -190}, {140, 140});
    // Behind the page, over everything else: a tap outside the page closes it.
    Engine::GameObject* blocker = Stretch(t, "settingBlocker");
    // Nearly invisible at alpha 0.01, the image is there to receive presses for the button. The
    // blocker is made before the page so that the page lies above it and its rows can still be
    // pressed.
    AddImage(blocker, "", false, true)->SetColor({0, 0, 0, 0.01f});
    blocker->AddComponent<Engine::Button>();
    blocker->SetActive(false);
    // Below the gear, which stays in sight and closes the page again.
    Engine::GameObject* page = Rect(t, "settingPage", {0, 1}, {110, -640}, {200, 730});
    AddImage(page, Sprite("page_bg"), true, true);  // presses on the page stay on it
    struct Row {
        const char* name;
        const char* icon;
    };
    const Row rows[] = {{"music", "toggle_music"},
                        {"sound", "toggle_sound"},
                        {"vibrate", "toggle_vibrate"},
                        {"quit", "toggle_quit"}};
    // Rows are 170 apart, at y -100, -270, -440 and -610, which leaves 30 between buttons 140
    // high. The row names are part of the paths that Awake looks up, so both must change together.
    for (int i = 0; i < 4; ++i) {
        Engine::Button* b = ImageButton(page->transform(), rows[i].name, Sprite(rows[i].icon), {0.5f, 1},
                                        {0, -100.0f - 170 * i}, {140, 140});
        if (i == 3) break;  // the quit row is a plain button
        Picture(b->transform(), "close", Sprite("closed"), {0.5f, 0.5f}, {0, 0}, {140, 140})
            ->gameObject()
            ->SetActive(false);
    }
    page->SetActive(false);
}

void MatchGameTopCanvas::Start() {
    if (valueArea) valueArea->SetActive(false);
    if (backBtn) backBtn->SetActive(false);
    if (settingBtn) settingBtn->SetActive(true);
    // The defaults differ: without a settings component, sound and music are marked as off, while
    // vibration is shown as on.
    if (soundClose) soundClose->SetActive(SettingBool(Constant::Setting::SoundMuted, true));
    if (musicClose) musicClose->SetActive(SettingBool(Constant::Setting::MusicMuted, true));
    if (vibrateClose) vibrateClose->SetActive(SettingBool(Constant::Setting::VibrateMuted, false));
}

void MatchGameTopCanvas::OnSettingBtnClick() {
    if (!settingPage) return;
    // The page's own state decides, and the blocker is given the same value, so the two cannot
    // drift apart here even if one was changed elsewhere.
    const bool open = !settingPage->activeSelf();
    settingPage->SetActive(open);
    if (settingBlocker) settingBlocker->SetActive(open);
}

void MatchGameTopCanvas::CloseSettingPage() {
    if (settingPage) settingPage->SetActive(false);
    if (settingBlocker) settingBlocker->SetActive(false);
}

void MatchGameTopCanvas::OnQuitClick() {
    // With no running scene there is nothing to quit, and the press has no effect.
    if (TileGameScene* scene = TileGameScene::Instance()) scene->QuitGame();
}

void MatchGameTopCanvas::ToggleGroup(Engine::GameObject* marker, const char* group) {
    // The marker holds the current state, so without it there is nothing to flip and the group is
    // left alone.
    if (!marker) return;
    marker->SetActive(!marker->activeSelf());
    // Through the sound groups, which store the muted state and save the setting store.
    if (auto* sound = Framework::Components::Get<Framework::SoundComponent>())
        SoundExtension::Mute(*sound, group, marker->activeSelf());
}

void MatchGameTopCanvas::OnMusicClick() {
    ToggleGroup(musicClose, "Music");
}

void MatchGameTopCanvas::OnSoundClick() {
    ToggleGroup(soundClose, "Sound");
}

void MatchGameTopCanvas::OnVibrateClick() {
    if (!vibrateClose) return;
    vibrateClose->SetActive(!vibrateClose->activeSelf());
    // Saved at once, as the mute toggles are, so the choice survives the game being killed.
    if (auto* s = Settings()) {
        // The marker was flipped above, so the value stored is the new state, with true meaning
        // vibration is off.
        s->SetBool(Constant::Setting::VibrateMuted, vibrateClose->activeSelf());
        s->Save();
    }
}

}  // namespace DrelkGame
