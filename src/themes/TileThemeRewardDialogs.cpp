/*
 * Shows a tile set or background in one of two dialogs: a preview that may lead on to the lucky
 * spin, and a reward notice that may run a callback. In both, Awake finds the child objects by
 * panel path and wires the close button, then OnOpen decodes the untyped userData and picks the
 * picture. The preview reads its stored kind again on closing to decide where to go next. The
 * reward dialog holds its data from OnOpen until OnClose takes it.
 */
#include "themes/TileThemeRewardDialogs.h"

#include "engine/core/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "shell/ui/UIFormType.h"
#include "themes/ThemeSprites.h"
#include "themes/ThemeUi.h"

using DrelkGame::ThemeUi;
using DrelkGame::TileThemeRewardData;
using DrelkGame::TileThemeRewardKind;

void TileThemePreviewDialog::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("weddingSprite", weddingSprite);
    v.Field("luxurySprite", luxurySprite);
}

void TileThemePreviewDialog::Awake() {
    BaseDialog::Awake();
    image = ThemeUi::Get<Engine::Image>(transform(), "Panel/Image");
    ThemeUi::LocalizeLabels(transform(), {{"Panel/Title", "35081"}, {"Panel/Hint", "35080"}});
    Engine::Ref<TileThemePreviewDialog> self(this);
    ThemeUi::OnClick(transform(), "Panel/BtnClose", [self] {
        if (self) self->OnCloseClick();
    });
}

// The kind may arrive as the enum or as a plain int, so 1 becomes Luxury; with other data the
// wedding set is shown. The kind is assigned on every open, so none is carried over from the last
// one.
void TileThemePreviewDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (const auto* kind = std::any_cast<TileThemeRewardKind>(&userData))
        rewardKind = *kind;
    else if (const auto* number = std::any_cast<int>(&userData))
        rewardKind = static_cast<TileThemeRewardKind>(*number);
    else
        rewardKind = TileThemeRewardKind::Wedding;
    ThemeUi::SetSprite(image, rewardKind == TileThemeRewardKind::Luxury ? luxurySprite : weddingSprite);
}

// This dialog closes before the lucky spin form opens. Only the wedding kind leads there; a luxury
// preview just closes.
void TileThemePreviewDialog::OnCloseClick() {
    Close(true);
    if (rewardKind == TileThemeRewardKind::Wedding)
        ThemeUi::OpenForm(DrelkGame::ToFormId(DrelkGame::UIFormType::LuckySpinDialog),
                          LuckySpinSourceFromPreview);
}

void TileThemeRewardDialog::Awake() {
    BaseDialog::Awake();
    Engine::Transform* t = transform();
    weddingImg = ThemeUi::Find(t, "Panel/Wedding");
    luxuryImg = ThemeUi::Find(t, "Panel/Luxury");
    backgroundObj = ThemeUi::Find(t, "Panel/Background");
    bgImg = ThemeUi::Get<Engine::Image>(t, "Panel/Background/Img");
    ThemeUi::LocalizeLabels(t, {{"Panel/Title", "35083"}, {"Panel/Hint", "35082"}});
    Engine::Ref<TileThemeRewardDialog> self(this);
    ThemeUi::OnClick(t, "Panel/BtnClose", [self] {
        if (self) self->OnCloseClick();
    });
}

// Accepts shared data, which stays the caller's own object, or a plain value, which is copied. A
// null shared pointer fails both tests and ends in the default data, so openData is never null
// below.
void TileThemeRewardDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (const auto* shared = std::any_cast<std::shared_ptr<TileThemeRewardData>>(&userData);
        shared && *shared)
        openData = *shared;
    else if (const auto* value = std::any_cast<TileThemeRewardData>(&userData))
        openData = std::make_shared<TileThemeRewardData>(*value);
    else {
        Engine::Log::Warning("TileThemeRewardDialog: opened without its data; shows the wedding set");
        openData = std::make_shared<TileThemeRewardData>();
    }
    const TileThemeRewardKind kind = openData->rewardKind;
    if (weddingImg) weddingImg->SetActive(kind == TileThemeRewardKind::Wedding);
    if (luxuryImg) luxuryImg->SetActive(kind == TileThemeRewardKind::Luxury);
    if (backgroundObj) backgroundObj->SetActive(kind == TileThemeRewardKind::Background);
    if (kind == TileThemeRewardKind::Background)
        ThemeUi::SetSprite(bgImg, DrelkGame::ThemeSprites::Background(openData->backgroundId),
                           DrelkGame::ThemeSprites::BackgroundPath(openData->backgroundId));
}

void TileThemeRewardDialog::OnCloseClick() {
    Close(true);
}

void TileThemeRewardDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // Taken first: the callback runs once, however the dialog closed.
    std::shared_ptr<TileThemeRewardData> opened = std::move(openData);
    // The member is already empty here, so a second close finds nothing to run, and the local
    // pointer keeps the callback alive while it runs. At shutdown it is skipped.
    if (opened && opened->closeCallback && !isShutdown) opened->closeCallback();
}
