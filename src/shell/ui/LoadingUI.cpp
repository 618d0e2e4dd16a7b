/*
 * Drives one overlay through its openings: Awake resolves the three pictures by path, OnOpen picks
 * the picture, arms the time-out and starts the spin, and OnClose stops both. The timer leads to
 * OnLoadingTimeOut, which closes the form and then calls back. Because the same object can be
 * opened again, OnOpen clears what an earlier opening left running.
 */
#include "shell/ui/LoadingUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void LoadingUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("dog", m_DogPath);
    v.Field("circle", m_CirclePath);
    v.Field("loading", m_LoadingPath);
}

void LoadingUI::Awake() {
    FindParts();
}

void LoadingUI::FindParts() {
    auto find = [this](const std::string& path) -> Engine::GameObject* {
        Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        if (!t) Engine::Log::Warning(Engine::Str("LoadingUI: no object '", path, "' in the overlay"));
        return t ? t->gameObject() : nullptr;
    };
    dog = find(m_DogPath);
    circle = find(m_CirclePath);
    loading = find(m_LoadingPath);
}

void LoadingUI::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    auto* data = std::any_cast<std::shared_ptr<LoadingDialogData>>(&userData);
    if (!data || !*data) {
        // Only ShowLoading opens the overlay, and it always brings its data.
        Engine::Log::Error(
            "LoadingUI: opened without its loading data; it shows the circle and never times out");
        loadingData = std::make_shared<LoadingDialogData>();
    } else {
        loadingData = *data;
    }
    if (dog) dog->SetActive(loadingData->dog);
    // Read after the dog was switched, so one picture stays off while the other is on. If the
    // overlay has no dog object, the circle shows even when the data asks for the dog.
    if (circle) circle->SetActive(!(dog && dog->activeSelf()));

    // A timer left from an earlier opening would close this one too soon.
    closeTimer.Cancel();
    Engine::Ref<LoadingUI> self(this);
    closeTimer = Engine::Timer::Start(loadingData->duration,
                                      [self] {
                                          if (self) self->OnLoadingTimeOut();
                                      },
                                      {.owner = this});

    m_Spin.Kill();
    if (loading) {
        Engine::Transform* sign = loading->transform();
        // The tween adds to the current rotation, so each opening starts the sign from the same
        // upright angle.
        sign->SetRotation(Engine::Quaternion::identity());
        // One full turn in 5 seconds is a steady 72 degrees a second. It ends at the angle where
        // it began, so the linear restart loop shows no jump.
        m_Spin = Engine::Tweens::Rotate(sign, {0.0f, 0.0f, -360.0f}, SpinSeconds,
                                        Engine::RotateMode::WorldAxisAdd);
        m_Spin.SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Restart);
    }
}

void LoadingUI::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    closeTimer.Cancel();
    closeTimer = {};
    m_Spin.Kill();
}

void LoadingUI::OnLoadingTimeOut() {
    // Kept before the close: the form may reopen with other data while it closes.
    std::shared_ptr<LoadingDialogData> data = loadingData;
    Close(true);
    if (data && data->timeOutBlock) data->timeOutBlock();
}

}  // namespace DrelkGame
