#pragma once
// Loading the localization dictionary of a language by its name ("uiText_English") through the
// framework's localization component, at priority 100; the outcome is the component's dictionary
// load notice carrying `userData`.
#include <any>
#include <memory>
#include <string>
#include <utility>

#include "foundations/asset/AssetUtility.h"
#include "framework/localization/LocalizationComponent.h"
#include "settings/localization/CsvLocalizationHelper.h"
#include "shell/constant/Constant.h"

namespace DrelkGame {

class LocalizationExtension {
  public:
    static void LoadDictionary(Framework::LocalizationComponent& component, const std::string& dictionaryName,
                               bool fromBytes, std::any userData) {
        if (dictionaryName.empty()) return;
        // The game's reader (whole-file swap, repeated keys kept first) replaces the framework's.
        if (!dynamic_cast<CsvLocalizationHelper*>(&component.Manager().GetDictionaryParser()))
            component.SetDictionaryParser(std::make_unique<CsvLocalizationHelper>());
        component.LoadDictionary(dictionaryName, AssetUtility::GetDictionaryAsset(dictionaryName, fromBytes),
                                 Constant::AssetPriority::DictionaryAsset, std::move(userData));
    }
};

}  // namespace DrelkGame
