#include "boot/procedure/ProcedureLaunch.h"

#include <algorithm>

#include "boot/entry/BuiltinDataComponent.h"
#include "boot/entry/GameEntry.h"
#include "boot/procedure/ProcedureCheckResources.h"
#include "boot/procedure/ProcedurePreload.h"
#include "engine/log/Log.h"
#include "foundations/sound/SoundExtension.h"
#include "framework/base/BaseComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SaveScope.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "services/ServiceLocator.h"
#include "services/device/DeviceInfo.h"
#include "shell/constant/Constant.h"
#include "ui/input/InputManager.h"

namespace DrelkGame {

using Framework::Language;

ProcedureLaunch::ProcedureLaunch()
    : supportLanguage{Language::English,
                      Language::Japanese,
                      Language::German,
                      Language::PortuguesePortugal,
                      Language::Spanish,
                      Language::Indonesian,
                      Language::Russian,
                      Language::Korean,
                      Language::French,
                      Language::Vietnamese,
                      Language::PortuguesePortugal,
                      Language::Turkish,
                      Language::Italian,
                      Language::Thai,
                      Language::ChineseTraditional,
                      Language::ChineseSimplified} {}

bool ProcedureLaunch::IsSupported(Language language) const {
    return std::find(supportLanguage.begin(), supportLanguage.end(), language) != supportLanguage.end();
}

void ProcedureLaunch::OnEnter(Framework::ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    m_InitResourcesComplete = false;
    m_NeedCheckResourceUpdate = false;
    m_WaitingForInit = false;
    m_InitWaited = 0.0f;
    if (BuiltinDataComponent* builtin = GameEntry::BuiltinData()) builtin->InitBuildInfo();
    {
        // The first settings of a new player reach the disk in one transaction.
        Framework::SaveScope together;
        InitLanguageSettings();
        InitCurrentVariant();
        InitQualitySettings();
        InitSoundSettings();
        together.Commit();
    }
    if (InputManager* input = InputManager::Instance()) input->Init();

    Framework::BaseComponent* base = GameEntry::Base();
    Framework::ResourceComponent* resource = GameEntry::Resource();
    if (base && base->IsBundleLoadMode() && resource) {
        switch (resource->GetResourceMode()) {
            case Framework::ResourceMode::Package:
                m_WaitingForInit = true;
                resource->InitResources([this] { OnInitResourcesComplete(); });
                break;
            case Framework::ResourceMode::Updatable:
            case Framework::ResourceMode::UpdatableWhilePlaying:
                m_NeedCheckResourceUpdate = true;
                break;
            case Framework::ResourceMode::Unspecified:
                // This would leave the launch standing for ever; the shipped files still serve.
                Engine::Log::Error(
                    "ProcedureLaunch: bundles with no resource mode; starting from the shipped files");
                m_InitResourcesComplete = true;
                break;
        }
    } else {
        m_InitResourcesComplete = true;
    }
}

void ProcedureLaunch::OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    if (m_WaitingForInit && !m_InitResourcesComplete) {
        m_InitWaited += realElapsed;
        if (m_InitWaited >= kInitResourcesTimeoutSeconds) {
            // An answer that never comes must not hold the launch for ever.
            Engine::Log::Error(Engine::Str("ProcedureLaunch: the resources did not initialise within ",
                                           kInitResourcesTimeoutSeconds,
                                           " s; starting from the shipped files"));
            m_InitResourcesComplete = true;
        }
    }
    if (m_InitResourcesComplete)
        ChangeState<ProcedurePreload>(owner);
    else if (m_NeedCheckResourceUpdate)
        ChangeState<ProcedureCheckResources>(owner);
}

Language ProcedureLaunch::DeviceLanguage(const std::string& name) {
    // The phone says only "Portuguese"; the game's Portuguese is Portugal's.
    if (name == "Portuguese") return Language::PortuguesePortugal;
    return Framework::ParseLanguage(name).value_or(Language::Unspecified);
}

void ProcedureLaunch::InitLanguageSettings() {
    Framework::BaseComponent* base = GameEntry::Base();
    Framework::LocalizationComponent* localization = GameEntry::Localization();
    Framework::SettingComponent* setting = GameEntry::Setting();
    if (!localization) return;
    if (base && !base->IsBundleLoadMode() && base->EditorLanguage() != Language::Unspecified) return;

    // A new player starts in the phone's language.
    if (localization->SystemLanguage() == Language::Unspecified)
        localization->SetSystemLanguage(DeviceLanguage(Services::ServiceLocator::Device().SystemLanguage()));
    Language language = localization->GetLanguage();
    if (setting && setting->HasSetting(Constant::Setting::Language)) {
        std::string stored = setting->GetString(Constant::Setting::Language);
        if (auto parsed = Framework::ParseLanguage(stored); parsed && *parsed != Language::Unspecified)
            language = *parsed;
        else
            Engine::Log::Warning(
                Engine::Str("ProcedureLaunch: the stored language '", stored, "' is not a language"));
    }
    if (!IsSupported(language)) language = Language::English;
    if (setting) {
        setting->SetString(Constant::Setting::Language, std::string(Framework::LanguageName(language)));
        setting->Save();
    }
    localization->SetLanguage(language);
}

std::string ProcedureLaunch::VariantOf(Language language) {
    switch (language) {
        case Language::ChineseSimplified:
            return "zh-cn";
        case Language::ChineseTraditional:
            return "zh-tw";
        case Language::English:
            return "en-us";
        case Language::Korean:
            return "ko-kr";
        default:
            return "zh-cn";
    }
}

void ProcedureLaunch::InitCurrentVariant() {
    Framework::BaseComponent* base = GameEntry::Base();
    Framework::ResourceComponent* resource = GameEntry::Resource();
    Framework::LocalizationComponent* localization = GameEntry::Localization();
    if (!base || !base->IsBundleLoadMode() || !resource || !localization) return;
    resource->SetCurrentVariant(VariantOf(localization->GetLanguage()));
}

void ProcedureLaunch::InitQualitySettings() {
    // The engine draws at one quality; the level is kept for the screens that read it.
    Framework::SettingComponent* setting = GameEntry::Setting();
    m_QualityLevel =
        setting ? setting->GetInt(Constant::Setting::QualityLevel, Constant::Setting::QualityLevelDefault)
                : Constant::Setting::QualityLevelDefault;
}

void ProcedureLaunch::InitSoundSettings() {
    Framework::SoundComponent* sound = GameEntry::Sound();
    Framework::SettingComponent* setting = GameEntry::Setting();
    if (!sound) return;
    auto muted = [setting](const char* key) { return setting && setting->GetBool(key, false); };
    SoundExtension::Mute(*sound, "Music", muted(Constant::Setting::MusicMuted));
    SoundExtension::SetVolume(*sound, "Music", 1.0f);
    SoundExtension::Mute(*sound, "Sound", muted(Constant::Setting::SoundMuted));
    SoundExtension::SetVolume(*sound, "Sound", 1.0f);
    SoundExtension::Mute(*sound, "UISound", true);
    SoundExtension::SetVolume(*sound, "UISound", 1.0f);
}

}  // namespace DrelkGame
