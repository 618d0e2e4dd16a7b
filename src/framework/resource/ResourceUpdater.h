#pragma once
// Brings the read-write resource folder up to a remote version list: compare, download what
// changed (each file checked for length and digest before it replaces anything), then write the
// new local list (temporary name, then rename). InitResources afterwards serves the new files; in
// the updatable-while-playing mode, once initialised, they are served as soon as the update ends.
//
// A file counts as up to date when the read-write copy checks out against the remote entry, or
// the shipped copy has the same length and digest (by the shipped list or by the file itself).
// Names from the remote list that would leave the folder are refused with a log line when the
// list is read.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resource/VersionList.h"

namespace Framework {

class DownloadComponent;
class ResourceManager;
class WebRequestComponent;

struct VersionCheckResult {
    bool success = false;
    std::string error;
    int remoteVersion = 0;
    std::vector<VersionFile> files;  // to download
    int64_t totalLength = 0;
};

class ResourceUpdater {
  public:
    using CheckDone = std::function<void(const VersionCheckResult& result)>;
    using UpdateProgress =
        std::function<void(int filesDone, int filesTotal, int64_t bytesDone, int64_t bytesTotal)>;
    using UpdateDone = std::function<void(bool success, const std::string& error)>;

    explicit ResourceUpdater(ResourceManager& manager) : m_Manager(manager) {}

    // Compares a remote list (its JSON text) with the local state and keeps the result for Update.
    VersionCheckResult Compare(std::string_view remoteListJson);
    // Fetches the remote list with a GET and compares it; `done` runs on a later frame.
    bool Check(WebRequestComponent& web, const std::string& remoteListUri, CheckDone done);
    // Downloads the files of the last comparison from `baseUri` + "/" + name (or each entry's own
    // address). False when there is nothing compared or an update runs already.
    bool Update(DownloadComponent& downloads, const std::string& baseUri, UpdateDone done,
                UpdateProgress progress = {});

    bool IsChecking() const { return m_Checking; }
    bool IsUpdating() const { return m_Updating; }
    const std::vector<VersionFile>& PendingFiles() const { return m_Pending; }

  private:
    void FinishUpdate();

    ResourceManager& m_Manager;
    bool m_Checking = false;
    bool m_Updating = false;
    int m_RemoteVersion = 0;
    std::vector<VersionFile> m_Pending;
    std::vector<VersionFile> m_UpToDate;  // remote entries already good in the read-write folder
    // The update in flight.
    int m_Done = 0;
    int64_t m_BytesDone = 0;
    int64_t m_BytesTotal = 0;
    std::vector<VersionFile> m_Succeeded;
    std::string m_FirstError;
    UpdateDone m_UpdateDone;
    UpdateProgress m_Progress;
    // Callbacks that outlive the updater find this gone and do nothing.
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

}  // namespace Framework
