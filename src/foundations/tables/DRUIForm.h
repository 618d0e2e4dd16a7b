#pragma once
// Table "UIForm". One row per UI form; the id is the form id, also the form template's asset id.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRUIForm final : public DataRow<DRUIForm> {
  public:
    int32_t Id() const override { return m_Id; }
    // The form's asset name (opening a form reads the asset table instead).
    const std::string& AssetName() const { return m_AssetName; }
    // The form opens in the group "{UIGroupName}-{UIResolution}".
    const std::string& UIGroupName() const { return m_UIGroupName; }
    // Resolution tag of the group.
    int32_t UIResolution() const { return m_UIResolution; }
    // False: a form of the same asset that is open or loading is not opened again.
    bool AllowMultiInstance() const { return m_AllowMultiInstance; }
    // True: the forms this one covers pause while it shows.
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    // True: a mutually exclusive dialog, queued while another one shows.
    bool Mutex() const { return m_Mutex; }

  private:
    friend class DataRow<DRUIForm>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    std::string m_AssetName;
    std::string m_UIGroupName;
    int32_t m_UIResolution = 0;
    bool m_AllowMultiInstance = false;
    bool m_PauseCoveredUIForm = false;
    bool m_Mutex = false;
};

}  // namespace DrelkGame
