/*
 * Works out which remote files neither the shipped nor the read-write folder holds, downloads them
 * and records the outcome in the local list. Compare fills m_Pending and m_UpToDate; Check is the
 * same step behind a web request. Update queues one download per pending file, and its callbacks
 * count towards FinishUpdate, which writes the list and reports. m_Checking and m_Updating keep
 * Check and Update from overlapping, since both work on m_Pending.
 */
#include "framework/resource/ResourceUpdater.h"

#include "engine/log/Log.h"
#include "framework/download/DownloadComponent.h"
#include "framework/resource/ResourceManager.h"
#include "framework/webrequest/WebRequestComponent.h"

namespace Framework {

using Engine::Log;
using Engine::Str;

namespace {
std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}
// Name and version are left out on purpose: a file whose version number alone went up needs no
// download. Digests of different algorithms can't be compared, so such a pair counts as different
// and Compare goes on to hash the file itself.
bool SameContent(const VersionFile& a, const VersionFile& b) {
    return a.length == b.length && a.algorithm == b.algorithm && SameDigest(a.hash, b.hash);
}
}  // namespace

VersionCheckResult ResourceUpdater::Compare(std::string_view remoteListJson) {
    VersionCheckResult result;
    // Cleared before parsing, so an unusable remote list leaves nothing pending from an earlier
    // comparison.
    m_Pending.clear();
    m_UpToDate.clear();
    auto remote = VersionList::Parse(remoteListJson, "from the server", &result.error);
    if (!remote) return result;
    const VersionList* shipped = m_Manager.ShippedVersionList();
    std::string folder = m_Manager.ReadWritePath();
    std::string readOnly = m_Manager.ReadOnlyPath();
    for (const VersionFile& f : remote->Files()) {
        // The shipped copy may be this file already: by its list, or by the file itself.
        const VersionFile* s = shipped ? shipped->Find(f.name) : nullptr;
        // A shipped match goes into neither list: it is not downloaded, and the local list won't
        // name it, so loads use the read-only copy. Asking the shipped list first also spares
        // hashing the file.
        if (s && SameContent(*s, f)) continue;
        if (VersionList::Verify(f, Join(readOnly, f.name))) continue;
        if (VersionList::Verify(f, Join(folder, f.name))) {
            m_UpToDate.push_back(f);
            continue;
        }
        m_Pending.push_back(f);
        result.totalLength += f.length;
    }
    result.success = true;
    result.remoteVersion = remote->Version();
    result.files = m_Pending;
    m_RemoteVersion = remote->Version();
    return result;
}

bool ResourceUpdater::Check(WebRequestComponent& web, const std::string& remoteListUri, CheckDone done) {
    if (m_Checking || m_Updating) return false;
    m_Checking = true;
    WebRequestInfo request;
    request.uri = remoteListUri;
    int serial = web.AddWebRequest(
        std::move(request), {}, [this, done, life = std::weak_ptr<int>(m_Life)](const WebRequestResult& r) {
            if (!life.lock()) return;
            // Reset before done runs, because Update refuses to start while a check is on and done
            // may want to call it straight away.
            m_Checking = false;
            VersionCheckResult result;
            if (r.success) {
                result = Compare(r.body);
            } else {
                result.error = "the version list could not be fetched: " + r.error;
            }
            if (done) done(result);
        });
    // Serial 0 means the request was not taken and no answer will come, so the flag is released
    // here.
    if (serial == 0) m_Checking = false;
    return serial != 0;
}

bool ResourceUpdater::Update(DownloadComponent& downloads, const std::string& baseUri, UpdateDone done,
                             UpdateProgress progress) {
    if (m_Updating || m_Checking) return false;
    m_Updating = true;
    m_Done = 0;
    m_BytesDone = 0;
    m_BytesTotal = 0;
    m_Succeeded.clear();
    m_FirstError.clear();
    m_UpdateDone = std::move(done);
    m_Progress = std::move(progress);
    for (const VersionFile& f : m_Pending) m_BytesTotal += f.length;
    // With nothing to download the list is still written, and done runs inside this call, before
    // Update returns.
    if (m_Pending.empty()) {
        FinishUpdate();
        return true;
    }
    std::string folder = m_Manager.ReadWritePath();
    std::string base = baseUri;
    while (!base.empty() && base.back() == '/') base.pop_back();
    for (const VersionFile& f : m_Pending) {
        DownloadRequest request;
        request.downloadPath = Join(folder, f.name);
        request.uri = f.uri.empty() ? base + "/" + f.name : f.uri;
        request.expectedLength = f.length;
        request.expectedHash = f.hash;
        request.hashAlgorithm = f.algorithm;
        int serial = downloads.AddDownload(
            std::move(request), {}, [this, f, life = std::weak_ptr<int>(m_Life)](const DownloadResult& r) {
                // Tested before any member is touched: the download may finish after the updater
                // is destroyed, and `this` would then dangle.
                if (!life.lock()) return;
                ++m_Done;
                if (r.success) {
                    m_Succeeded.push_back(f);
                    // Bytes grow on success only, while m_Done counts failures too. With files of
                    // 100, 200 and 300 bytes where the second fails, the last progress call says 3
                    // of 3 files but 400 of 600 bytes.
                    m_BytesDone += f.length;
                } else if (m_FirstError.empty()) {
                    m_FirstError = "'" + f.name + "': " + r.error;
                }
                if (m_Progress)
                    m_Progress(m_Done, static_cast<int>(m_Pending.size()), m_BytesDone, m_BytesTotal);
                if (m_Done == static_cast<int>(m_Pending.size())) FinishUpdate();
            });
        if (serial == 0) {
            // A file that was not queued gets no callback, so it is counted here; otherwise m_Done
            // would never reach the total and the update would never end.
            ++m_Done;
            if (m_FirstError.empty()) m_FirstError = "'" + f.name + "' could not be queued";
        }
    }
    if (m_Done == static_cast<int>(m_Pending.size())) FinishUpdate();
    return true;
}

void ResourceUpdater::FinishUpdate() {
    // Both the last callback and the end of Update can get here; the flag lets one of them through
    // per update.
    if (!m_Updating) return;
    m_Updating = false;
    bool ok = m_FirstError.empty();
    // The local list names exactly the read-write files that check out, so nothing unchecked is
    // ever served; on a failure the old version number stays and a later check tries again.
    VersionList local;
    if (const VersionList* old = m_Manager.ReadWriteVersionList()) local.SetVersion(old->Version());
    for (const VersionFile& f : m_UpToDate) local.Add(f);
    for (const VersionFile& f : m_Succeeded) local.Add(f);
    if (ok) local.SetVersion(m_RemoteVersion);
    std::string error;
    std::string path = Join(m_Manager.ReadWritePath(), m_Manager.VersionListName());
    if (!local.SaveFile(path, &error)) {
        Log::Error(Str("resource update: the version list could not be written: ", error));
        // An earlier download error is kept, as it came first; a write error is reported only when
        // the downloads had all worked.
        if (ok) m_FirstError = error;
        ok = false;
    }
    // While playing, finished files are served at once; otherwise InitResources picks them up.
    if (m_Manager.Mode() == ResourceMode::UpdatableWhilePlaying && m_Manager.IsReady())
        for (const VersionFile& f : m_Succeeded) m_Manager.AddReadWriteFile(f);
    if (ok) {
        // After a failure m_Pending stays, so Update can be called again without a new comparison.
        m_Pending.clear();
    } else {
        Log::Warning(Str("resource update failed: ", m_FirstError));
    }
    // Moved out and emptied first, so done may start another Update and the callback stored by
    // that call is not wiped. The error goes out as a copy for the same reason: a new Update
    // clears m_FirstError.
    auto done = std::move(m_UpdateDone);
    m_UpdateDone = nullptr;
    if (done) done(ok, ok ? std::string() : m_FirstError);
}

}  // namespace Framework
