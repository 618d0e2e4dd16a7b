#pragma once
// The entrance procedure: reads the build information, settles the language and the resource
// variant for it, the quality level, the sound groups and the input, then goes to the preload (or,
// with updatable bundles, through the resource check).
#include <string>
#include <vector>

#include "boot/procedure/ProcedureBase.h"
#include "framework/localization/Language.h"

namespace DrelkGame {

class ProcedureLaunch : public ProcedureBase {
  public:
    ProcedureLaunch();

    bool UseNativeDialog() const override { return true; }

    void InitLanguageSettings();
    void InitCurrentVariant();
    void InitQualitySettings();
    void InitSoundSettings();
    void OnInitResourcesComplete() { m_InitResourcesComplete = true; }
    // Real seconds the package resources may take to initialise before the launch goes on with
    // the shipped files.
    static constexpr float kInitResourcesTimeoutSeconds = 20.0f;

    // The resource variant folder of a language: "zh-cn", "zh-tw", "en-us", "ko-kr".
    static std::string VariantOf(Framework::Language language);
    bool IsSupported(Framework::Language language) const;
    // The language of the phone service's name for it ("German", "Portuguese"); Unspecified for
    // a name that is no language.
    static Framework::Language DeviceLanguage(const std::string& name);
    // The quality level the launch applied.
    int QualityLevel() const { return m_QualityLevel; }

  protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) override;

  private:
    bool m_InitResourcesComplete = false;
    bool m_WaitingForInit = false;
    float m_InitWaited = 0.0f;
    bool m_NeedCheckResourceUpdate = false;
    int m_QualityLevel = 0;
    std::vector<Framework::Language> supportLanguage;  // design name
};

}  // namespace DrelkGame
