/*
 * Moves the home camera and scales the background behind it to fit a requested view.
 * ChangeViewPortType turns the view into a target position and scale, from character rows,
 * constants or the caller's position, and passes them to ChangeViewPort, which applies them at
 * once or as a tween. A single viewSequence holds the current move, so a new one replaces the old.
 * Callers wait on the completion, so paths that cannot or need not move call it straight away.
 */
#include "makeover/CameraManager.h"

#include <exception>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Camera.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "ui/effects/EffectMoveManager.h"

namespace DrelkGame {

namespace {

constexpr Engine::Vector3 kNoPosition{1, 1, 1};
constexpr Engine::Vector3 kDressUpDefault{0, 0, -8.52f};
constexpr Engine::Vector3 kMakeUpDefault{-0.2f, 2.22f, -4};
constexpr Engine::Vector3 kRoomPosition{-0.25f, -0.85f, -17.6f};
constexpr float kCloseUpScale = 1.5f;

// Treats a vector shorter than about 0.00001 as zero. Zero stands for "not given" here, both in
// table rows and in RealPosition, so the exact origin cannot be requested as a target.
bool IsZero(Engine::Vector3 v) {
    return v.sqrMagnitude() < 1e-10f;
}
Engine::Vector3 OrDefault(Engine::Vector3 v, Engine::Vector3 fallback) {
    return IsZero(v) ? fallback : v;
}

// The flag travels as a bool inside std::any, so a listener has to cast it to exactly that type.
void RaiseTileCollectBubble(bool show) {
    EventManager::Instance().NotifyEvent(Constant::Event::RefreshTileCollectBubble, {std::any(show)});
}

// Runs the wrapped completion at most once, whoever asks first.
std::function<void()> Once(std::function<void()> completion, std::shared_ptr<bool> ran) {
    // The flag is shared, because std::function copies its target: the copy held by the tween and
    // the one held by the caller must see the same state. It is set before the call, so a
    // completion that throws or asks again is not run twice.
    return [completion = std::move(completion), ran] {
        if (*ran) return;
        *ran = true;
        if (completion) completion();
    };
}

}  // namespace

void CameraManager::OnDestroy() {
    if (viewSequence) viewSequence.Kill(false);
}

// An assigned camera takes precedence over the scene's main camera.
Engine::Camera* CameraManager::MainCamera() const {
    if (Engine::Camera* set = m_MainCamera.get()) return set;
    return Engine::Camera::main();
}

void CameraManager::ChangeViewPortType(CameraViewPortType type, std::function<void()> completion,
                                       Engine::Vector3 RealPosition, float duration) {
    auto ran = std::make_shared<bool>(false);
    std::function<void()> done = Once(std::move(completion), ran);
    try {
        // Looked up again on every change, and kept in the member because ChangeViewPort reads it
        // from there.
        homeBgCanvas = EffectMoveManager::FindWithTag(HomeBgCanvasTag);
        auto user = ProxyManager::userProxy();
        const DRCharacters* row = user ? user->GetCurrentDRCharacter() : nullptr;
        Engine::Camera* camera = MainCamera();
        if (!camera || !homeBgCanvas || !row) {
            // The home page's routing waits on this completion: a view that cannot move still ends.
            Engine::Log::Warning(Engine::Str("CameraManager: view ", static_cast<int>(type), " not shown (",
                                             !camera         ? "no camera"
                                             : !homeBgCanvas ? "no background"
                                                             : "no character row",
                                             "), completing at once"));
            done();
            return;
        }
        camera->SetFieldOfView(60);
        // Recorded before the switch, so the views that finish without moving still become the
        // current one.
        currentViewPortType = type;

        Engine::Vector3 target = kNoPosition;
        float scale = 1;
        // The manager is asked for only when it already exists; otherwise the wardrobe views work
        // without a row.
        const DRCharacters* wardrobeRow =
            WardrobeManager::HasInstance() ? WardrobeManager::Instance().GetCurrentDRCharacter() : nullptr;
        switch (type) {
            case CameraViewPortType::CameraViewPortTypeDressUp:
                // A row whose position is (0, 0, 0) gets the default, here (0, 0, -8.52). The
                // dress-up view also shows the tile-collect bubble and the make-up view hides it;
                // the other views leave it as it was.
                target = OrDefault(row->DressUpCamreraPos(), kDressUpDefault);
                scale = row->DressUpBgScale();
                RaiseTileCollectBubble(true);
                break;
            case CameraViewPortType::CameraViewPortTypeMakeUp:
                target = OrDefault(row->MakeUpCameraPos(), kMakeUpDefault);
                scale = row->MakeUpBgScale();
                RaiseTileCollectBubble(false);
                break;
            case CameraViewPortType::CameraViewPortBracelet:
                done();
                return;
            case CameraViewPortType::CameraViewPortLipMask:
            case CameraViewPortType::CameraViewPorNoseHair:
            case CameraViewPortType::CameraViewPorFaceCloseUp:
            case CameraViewPortType::CameraViewPorSunblock:
                // The close-ups have no position of their own, so without one from the caller the
                // view ends here and the camera stays where it is.
                if (IsZero(RealPosition)) {
                    done();
                    return;
                }
                target = RealPosition;
                scale = kCloseUpScale;
                break;
            case CameraViewPortType::CameraViewPortRoom:
                target = kRoomPosition;
                break;
            case CameraViewPortType::CameraWardrobeViewType:
                if (wardrobeRow) {
                    target = wardrobeRow->WardrobeCamreraPos();
                    scale = wardrobeRow->DressUpBgScale();
                }
                break;
            // The wardrobe views read the row of the character selected in the wardrobe, which may
            // differ from the player's current one used above.
            case CameraViewPortType::CameraWardrobeViewDressUpType:
                target = wardrobeRow ? OrDefault(wardrobeRow->DressUpCamreraPos(), kDressUpDefault)
                                     : kDressUpDefault;
                if (wardrobeRow) scale = wardrobeRow->DressUpBgScale();
                break;
            case CameraViewPortType::CameraWardrobeViewMakeUpType:
                target =
                    wardrobeRow ? OrDefault(wardrobeRow->MakeUpCameraPos(), kMakeUpDefault) : kMakeUpDefault;
                if (wardrobeRow) scale = wardrobeRow->MakeUpBgScale();
                break;
            default:  // the hair views and any other value
                break;
        }
        // A position from the caller overrides the one chosen in the switch, while the scale still
        // comes from the view. Dress-up with (0, 1, -6) goes to that point but keeps the row's
        // DressUpBgScale.
        ChangeViewPort(IsZero(RealPosition) ? target : RealPosition, scale, duration, done);
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("ChangeViewPortType Error, Error Message: ", e.what(),
                                       " , Error StackTrace : ", "(not available)"));
        // Not when the move already owns it: its end (or a later request) decides.
        if (!*ran && !viewSequence) done();
    }
}

void CameraManager::ChangeViewPort(Engine::Vector3 position, float scale, float duration,
                                   std::function<void()> completion) {
    if (viewSequence) viewSequence.Kill(false);
    // Emptied as well as killed, so after an immediate change the member tests false and does not
    // pass for a running move.
    viewSequence = Engine::Sequence();
    Engine::Camera* camera = MainCamera();
    Engine::Transform* cameraTransform = camera ? camera->transform() : nullptr;
    Engine::Transform* bg = homeBgCanvas ? homeBgCanvas->transform() : nullptr;
    const Engine::Vector3 bgScale{scale, scale, scale};
    if (duration > 0) {
        viewSequence = Engine::Sequence::Create();
        // Join runs the scaling alongside the camera move, so both take the same duration and the
        // completion follows once.
        viewSequence.Append(Engine::Tweens::Move(cameraTransform, position, duration));
        viewSequence.Join(Engine::Tweens::Scale(bg, bgScale, duration));
        viewSequence.OnComplete([completion] {
            if (completion) completion();
        });
        viewSequence.Play();
        return;
    }
    // A duration of zero or less lands here: position and scale apply at once and the completion
    // runs before the method returns.
    if (cameraTransform) cameraTransform->SetPosition(position);
    if (bg) bg->SetLocalScale(bgScale);
    if (completion) completion();
}

// Glides back to the current character's dress-up position in 0.3 s with the background at scale
// 1. It leaves currentViewPortType and the field of view unchanged, and does nothing without a
// character row.
void CameraManager::ResetView() {
    auto user = ProxyManager::userProxy();
    const DRCharacters* row = user ? user->GetCurrentDRCharacter() : nullptr;
    if (!row) return;
    homeBgCanvas = EffectMoveManager::FindWithTag(HomeBgCanvasTag);
    ChangeViewPort(row->DressUpCamreraPos(), 1, 0.3f, nullptr);
}

}  // namespace DrelkGame
