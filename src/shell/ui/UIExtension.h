#pragma once
// Opening forms by id, with the queue for mutex dialogs; finding, testing and closing open forms
// by id; and the small fade, slider and scroll routines forms share.
//
// OpenUIForm returns none when nothing was opened or queued, -1 when the request went to the queue
// (or was dropped there as a duplicate), else the serial id the framework gave the opening form.
// A mutex dialog asked for with isEnQueue while another mutex form shows waits in the queue (at its
// head with jumpTheQueue) and opens when its turn comes at a form's close.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"
#include "framework/resource/Asset.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/ui/UIFormType.h"

namespace Engine {
class CanvasGroup;
class ScrollRect;
class Slider;
}  // namespace Engine

namespace Framework {
class UIComponent;
}

namespace DrelkGame {

class DRUIForm;
class UGuiForm;
struct DialogParams;

class UIExtension {
  public:
    static std::optional<int> OpenUIForm(Framework::UIComponent* uiComponent, int formId,
                                         std::any userData = {}, bool isEnQueue = true,
                                         bool jumpTheQueue = false);
    static std::optional<int> OpenUIForm(Framework::UIComponent* uiComponent, UIFormType formId,
                                         std::any userData = {}, bool isEnQueue = true,
                                         bool jumpTheQueue = false) {
        return OpenUIForm(uiComponent, ToFormId(formId), std::move(userData), isEnQueue, jumpTheQueue);
    }

    // Whether a showing form is a mutex dialog.
    static bool HasMutexUI(Framework::UIComponent* uiComponent);

    // The open form of that id, in the group of that full name ("Dialog-0") or in any group when
    // the name is empty.
    static UGuiForm* GetUIForm(Framework::UIComponent* uiComponent, int formId,
                               const std::string& uiGroupName = {});
    static UGuiForm* GetUIForm(Framework::UIComponent* uiComponent, UIFormType formId,
                               const std::string& uiGroupName = {}) {
        return GetUIForm(uiComponent, ToFormId(formId), uiGroupName);
    }
    static bool HasUIForm(Framework::UIComponent* uiComponent, int uiFormId,
                          const std::string& uiGroupName = {});
    static bool HasUIForm(Framework::UIComponent* uiComponent, UIFormType uiFormId,
                          const std::string& uiGroupName = {}) {
        return HasUIForm(uiComponent, ToFormId(uiFormId), uiGroupName);
    }

    static void CloseUIForm(Framework::UIComponent* uiComponent, UGuiForm* uiForm);
    static void CloseUIForm(Framework::UIComponent* uiComponent, int uiFormId);
    static void CloseUIForm(Framework::UIComponent* uiComponent, UIFormType uiFormId) {
        CloseUIForm(uiComponent, ToFormId(uiFormId));
    }

    // Native dialogs only while the current procedure asks for them; the native one runs the
    // confirm action with the params' user data and shows nothing.
    static void OpenDialog(Framework::UIComponent* uiComponent, const DialogParams& dialogParams);
    static void OpenNativeDialog(const DialogParams& dialogParams);

    // Frame-driven moves of a canvas group's alpha or a slider's value to the target over
    // `duration` seconds of game time; a duration of 0 or less sets the target at once.
    static Engine::Coroutine FadeToAlpha(Engine::CanvasGroup* canvasGroup, float alpha, float duration);
    static Engine::Coroutine SmoothValue(Engine::Slider* slider, float value, float duration);

    // The content position that brings `child` to the view's origin, on the axes the view scrolls.
    static Engine::Vector2 SnapToPosition(Engine::ScrollRect* scrollView, Engine::RectTransform* child);
    static void SnapTo(Engine::ScrollRect* scrollView, Engine::RectTransform* child);
    static void SnapToFixedPosition(Engine::ScrollRect* scrollView, float fixValue, bool isVertical);

    // Calls `action` with the T on `rect` (when it has one), then on each child rectangle, depth first.
    template <class T, class F>
    static void DoWithChildren(Engine::RectTransform* rect, F&& action) {
        if (!rect) return;
        if (T* t = rect->gameObject()->template GetComponent<T>()) action(t);
        for (size_t i = 0; i < rect->gameObject()->childCount(); ++i)
            if (auto* child = rect->gameObject()->child(i)->rectTransform()) DoWithChildren<T>(child, action);
    }

    // The asset of an asset id, loaded at once; none when the id is not listed or nothing loads.
    // An asset of another kind than T throws std::bad_cast.
    template <class T>
    static std::shared_ptr<const T> LoadAssetSync(Framework::ResourceComponent* resource, int assetId) {
        auto path = GetAssetPath(assetId);
        if (!resource || !path) return nullptr;
        Framework::AssetHandle asset = resource->LoadAssetSync(*path);
        if (!asset) return nullptr;
        std::shared_ptr<const T> value = AssetAs<T>(*asset);
        if (!value) throw std::bad_cast();
        return value;
    }

    // The form's row of the UI form table; none when the table is not loaded or has no such row.
    static const DRUIForm* GetUIFormRow(int formId);

    // The project path of an asset id in the asset table (a form's template for a form id); none
    // when the table does not list it.
    static std::optional<std::string> GetAssetPath(int assetId);

    // The testers' UI-testing mode (UITestingMode); while it is on, forms 10103, 10012 and 10075
    // do not open.
    static bool UITesting();

    // The framework's UI component (none outside a running framework).
    static Framework::UIComponent* UI();

  private:
    template <class T>
    static std::shared_ptr<const T> AssetAs(const Framework::Asset& asset) {
        if constexpr (std::is_same_v<T, Engine::Template>)
            return asset.Template();
        else if constexpr (std::is_same_v<T, Engine::Sprite>)
            return asset.Sprite();
        else if constexpr (std::is_same_v<T, Engine::Texture2D>)
            return asset.Texture();
        else if constexpr (std::is_same_v<T, Engine::SpriteAtlas>)
            return asset.Atlas();
        else if constexpr (std::is_same_v<T, Engine::Font>)
            return asset.Font();
        else if constexpr (std::is_same_v<T, Engine::AudioClip>)
            return asset.Clip();
        else if constexpr (std::is_same_v<T, Framework::SceneContent>)
            return asset.Scene();
        else
            static_assert(sizeof(T) == 0, "not an asset type");
    }
};

}  // namespace DrelkGame
