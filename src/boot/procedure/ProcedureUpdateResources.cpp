/*
 * Runs the update as rounds: OnEnter takes the bundle list and starts the first round, download
 * answers shrink the set of pending bundles, and CheckCompletion acts once that set is empty. It
 * then either stores the files as one set or sets m_RetryIn so that OnUpdate starts another round
 * after a pause. The change of state is left to OnUpdate, which reads m_Completed and m_GaveUp.
 * m_Visit ties each answer to the run that queued it, so it has to move on before downloads are
 * cancelled or the state is left.
 */
#include "boot/procedure/ProcedureUpdateResources.h"

#include <filesystem>
#include <system_error>

#include "boot/entry/GameEntry.h"
#include "boot/entry/GameStartUp.h"
#include "boot/procedure/DownloadBundleUI.h"
#include "boot/procedure/ProcedureCheckResources.h"
#include "boot/procedure/ProcedureInitResource.h"
#include "engine/log/Log.h"
#include "framework/download/DownloadComponent.h"
#include "framework/event/DownloadEventArgs.h"
#include "framework/event/EventComponent.h"
#include "net/NetworkErrorUI.h"
#include "net/ResBundleInfoStore.h"

namespace DrelkGame {

namespace {
// What a download notice carries, so a handler knows its own downloads of this visit.
struct BundleTag {
    const ProcedureUpdateResources* owner = nullptr;
    int32_t resourceId = 0;
    // Copy of m_Visit at queue time. The counter moves on at entry, at leave and after a failed
    // download, so a notice carrying an older number is ignored.
    int visit = 0;
};
}  // namespace

void ProcedureUpdateResources::OnEnter(Framework::ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    ++m_Visit;
    bundleInfoList.clear();
    // A missing entry, or one of another type, leaves the list empty, and the round then completes
    // with nothing to fetch.
    if (const std::any* data = owner.FindData(ProcedureCheckResources::kUpdatableList))
        if (auto* list = std::any_cast<std::vector<ResBundleInfo>>(data)) bundleInfoList = *list;
    // Removed once copied, so a later entry cannot pick up this visit's list again.
    owner.RemoveData(ProcedureCheckResources::kUpdatableList);
    m_Round = 0;
    m_GaveUp = false;
    m_Completed = false;
    if (Framework::EventComponent* events = GameEntry::Event()) {
        m_UpdateToken = events->Subscribe<Framework::DownloadUpdateEventArgs>(
            [this](const void*, const Framework::DownloadUpdateEventArgs& e) {
                const BundleTag* tag = std::any_cast<BundleTag>(&e.UserData);
                if (tag && tag->owner == this && tag->visit == m_Visit)
                    OnDownloadUpdate(tag->resourceId, e.CurrentLength);
            });
    }
    GameStartUp::MakeStartUpPanels();
    if (DownloadBundleUI* ui = DownloadBundleUI::Instance()) ui->Show();
    // Try again on the error panel starts the waiting round now.
    if (NetworkErrorUI* panel = NetworkErrorUI::Instance())
        panel->SetRetryAction([this] {
            // A negative value means no pause is running, so a press then changes nothing. Zero
            // lets the next OnUpdate with elapsed time take the value below zero and start the
            // round there.
            if (m_RetryIn >= 0.0f) m_RetryIn = 0.0f;
        });
    StartRound();
}

void ProcedureUpdateResources::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) {
    // Moves on first, so an answer that arrives during or after the leave no longer matches and
    // does not touch this state.
    ++m_Visit;
    ProcedureBase::OnLeave(owner, isShutdown);
    if (Framework::EventComponent* events = GameEntry::Event(); events && m_UpdateToken)
        events->Unsubscribe(Framework::DownloadUpdateEventArgs::EventId, m_UpdateToken);
    m_UpdateToken = 0;
    if (DownloadBundleUI* ui = DownloadBundleUI::Instance()) ui->Hide();
    if (NetworkErrorUI* panel = NetworkErrorUI::Instance()) {
        panel->Hide();
        // The action captures this procedure, so the panel must not keep it after the leave.
        panel->SetRetryAction(nullptr);
    }
}

void ProcedureUpdateResources::StartRound() {
    ++m_Round;
    downloadingBundleInfos.clear();
    downloadSucceedBundleInfos.clear();
    DownLoadProgressDic.clear();
    m_FailCount = 0;
    m_Checked = false;
    // Reset before anything is queued: a download that fails at once can set a new pause before
    // this method returns, and that value has to survive.
    m_RetryIn = -1.0f;
    totalSize = 0;
    const int count = static_cast<int>(bundleInfoList.size());
    for (int i = 0; i < count; ++i) {
        const ResBundleInfo& record = bundleInfoList[static_cast<size_t>(i)];
        if (downloadingBundleInfos.count(record.resource_id)) continue;
        // A refused bundle is left out of the pending set and of totalSize but is not counted as a
        // failure, so the other bundles can still complete the round.
        if (record.DownloadPath().empty()) {
            Engine::Log::Error(Engine::Str("ProcedureUpdateResources: bundle ", record.resource_id,
                                           " names the file '", record.resource_filename,
                                           "', which is not inside the resource folder; skipped"));
            continue;
        }
        downloadingBundleInfos[record.resource_id] = record;
        totalSize += record.resource_size;
        DownLoadProgressDic[record.resource_id] = 0;
    }
    // Queued only once the whole round is known, so an early answer cannot end the round.
    std::vector<ResBundleInfo> queue;
    for (const ResBundleInfo& record : bundleInfoList)
        if (downloadingBundleInfos.count(record.resource_id))
            queue.push_back(downloadingBundleInfos[record.resource_id]);
    // Earlier records get the larger number: a list of three gives priorities 3, 2 and 1.
    for (size_t i = 0; i < queue.size(); ++i) DownloadResource(queue[i], count - static_cast<int>(i));
    // Needed when nothing was queued, since no answer would ever come: the empty round succeeds
    // here. If the round has already been settled, m_Checked makes this return at once.
    CheckCompletion();
}

void ProcedureUpdateResources::DownloadResource(const ResBundleInfo& record, int priority) {
    Framework::DownloadComponent* downloads = GameEntry::Download();
    Framework::DownloadRequest request;
    request.downloadPath = GetTempDownloadPath(record.DownloadPath());
    request.uri = record.resource_url;
    request.priority = priority;
    // A size of zero or less counts as unknown, so no expected length is set for it.
    if (record.resource_size > 0) request.expectedLength = record.resource_size;
    request.expectedHash = record.resource_sha256;
    int32_t id = record.resource_id;
    int visit = m_Visit;
    int serial = 0;
    // The callback holds copies of the id and visit, because the record belongs to the caller's
    // queue, which is gone by the time a later answer comes.
    if (downloads && !record.resource_url.empty())
        serial = downloads->AddDownload(request, BundleTag{this, id, visit},
                                        [this, id, visit](const Framework::DownloadResult& r) {
                                            if (visit == m_Visit) OnDownloadDone(id, r.success, r.error);
                                        });
    // A serial of 0 covers a missing component, an empty address and a request that was not
    // accepted. Each takes the same path as a failed transfer, inside this call.
    if (serial == 0)
        OnDownloadDone(id, false, downloads ? "it could not be queued" : "there is no download component");
}

void ProcedureUpdateResources::OnDownloadUpdate(int32_t resourceId, int64_t length) {
    DownLoadProgressDic[resourceId] = length;
    int64_t sum = 0;
    for (auto& [id, bytes] : DownLoadProgressDic) sum += bytes;
    // The bar shows bytes over the whole round: with sizes 100 and 300, and 100 and 50 bytes
    // received, it gets 150 / 400 = 0.375. The guard avoids dividing by zero when no record gives
    // a size.
    if (DownloadBundleUI* ui = DownloadBundleUI::Instance(); ui && totalSize > 0)
        ui->UpdateProgress(static_cast<float>(static_cast<double>(sum) / static_cast<double>(totalSize)));
}

void ProcedureUpdateResources::OnDownloadDone(int32_t resourceId, bool success, const std::string& error) {
    auto it = downloadingBundleInfos.find(resourceId);
    if (it == downloadingBundleInfos.end()) return;
    // Copied because erasing the entry would leave a reference dangling, and the record is still
    // needed below.
    ResBundleInfo record = it->second;
    downloadingBundleInfos.erase(it);
    if (success) {
        downloadSucceedBundleInfos.push_back(record);
    } else {
        Engine::Log::Error(Engine::Str("ProcedureUpdateResources: bundle ", resourceId, " ('",
                                       record.resource_filename, "') failed to download: ", error));
        // One failure ends the round: the rest is cancelled and the round tried again.
        ++m_Visit;
        // The visit has already moved on, so answers set off by the cancelling are dropped.
        // Emptying the pending set afterwards lets CheckCompletion treat the round as over.
        if (Framework::DownloadComponent* downloads = GameEntry::Download()) downloads->RemoveAllDownloads();
        downloadingBundleInfos.clear();
        ++m_FailCount;
    }
    CheckCompletion();
}

void ProcedureUpdateResources::CheckCompletion() {
    // Settles a round once: m_Checked stays set until StartRound clears it, so later calls cannot
    // store the files or schedule a retry again.
    if (m_Checked || !downloadingBundleInfos.empty()) return;
    m_Checked = true;
    // Storing is tried only without a failed download. A failure while storing adds to m_FailCount
    // and takes the same retry path below.
    if (m_FailCount == 0 && StoreDownloads()) {
        m_Completed = true;
        if (NetworkErrorUI* panel = NetworkErrorUI::Instance()) panel->Hide();
        return;
    }
    DropTemporaryFiles();
    // Shown once while the rounds retry, not raised again by every failed round.
    if (NetworkErrorUI* panel = NetworkErrorUI::Instance(); panel && !panel->IsShown()) panel->Show();
    // With three rounds allowed, failures in rounds 1 and 2 set the pause, and a failure in round
    // 3 gives up.
    if (m_Round < kMaxRounds) {
        Engine::Log::Warning(Engine::Str("ProcedureUpdateResources: round ", m_Round, " of ", kMaxRounds,
                                         " failed; trying again in ", kRetryDelaySeconds, " s"));
        m_RetryIn = kRetryDelaySeconds;
        return;
    }
    Engine::Log::Error(Engine::Str("ProcedureUpdateResources: the bundles did not download in ", kMaxRounds,
                                   " rounds; going on with the installed resources"));
    m_GaveUp = true;
}

bool ProcedureUpdateResources::StoreDownloads() {
    // Every file is checked and in place under its temporary name; now they replace the old ones
    // as one set: the old files step aside first, and any failure puts every one of them back.
    namespace fs = std::filesystem;
    // One bundle's progress through the swap; the two flags tell the roll-back which steps were
    // really done.
    struct Move {
        std::string path;
        bool hadOld = false;
        bool placed = false;
    };
    std::vector<Move> moves;
    auto rollBack = [&](const ResBundleInfo& record, const std::string& why) {
        Engine::Log::Error(Engine::Str("ProcedureUpdateResources: bundle ", record.resource_id,
                                       " could not be moved into place (", why,
                                       "); the installed bundles stay as they were"));
        // Undoes the steps in reverse. A new file is removed before the old one is renamed back,
        // since both use the same path.
        for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
            std::error_code ec;
            if (it->placed) fs::remove(it->path, ec);
            if (it->hadOld) fs::rename(it->path + kOldSuffix, it->path, ec);
        }
        ++m_FailCount;
        return false;
    };
    for (const ResBundleInfo& record : downloadSucceedBundleInfos) {
        Move move{record.DownloadPath()};
        std::error_code ec;
        // First pass: "a.bundle" becomes "a.bundle.old". A bundle not installed before has nothing
        // to step aside.
        if (fs::exists(move.path, ec)) {
            fs::rename(move.path, move.path + kOldSuffix, ec);
            if (ec) return rollBack(record, ec.message());
            move.hadOld = true;
        }
        // Added only after the rename worked, so a bundle whose rename failed is not touched by
        // the roll-back. The order matches downloadSucceedBundleInfos, and the passes below rely
        // on equal indexes.
        moves.push_back(move);
    }
    // Second pass: "a.bundle.1" becomes "a.bundle", with the old file still kept for a roll-back.
    for (size_t i = 0; i < moves.size(); ++i) {
        std::error_code ec;
        fs::rename(GetTempDownloadPath(moves[i].path), moves[i].path, ec);
        if (ec) return rollBack(downloadSucceedBundleInfos[i], ec.message());
        moves[i].placed = true;
    }
    // From here there is no way back, so the old files are deleted and the records saved only
    // after the whole set is in place. An old file that cannot be deleted does not fail the
    // update.
    for (size_t i = 0; i < moves.size(); ++i) {
        std::error_code ec;
        if (moves[i].hadOld) fs::remove(moves[i].path + kOldSuffix, ec);
        ResBundleInfoStore::Instance().SaveBundleInfo(downloadSucceedBundleInfos[i]);
    }
    return true;
}

void ProcedureUpdateResources::DropTemporaryFiles() {
    // Errors are ignored: after a failed store some temporary files have already been moved, and
    // removing a missing file is no problem.
    for (const ResBundleInfo& record : downloadSucceedBundleInfos) {
        std::error_code ec;
        std::filesystem::remove(GetTempDownloadPath(record.DownloadPath()), ec);
    }
    downloadSucceedBundleInfos.clear();
}

void ProcedureUpdateResources::OnUpdate(Framework::ProcedureOwner& owner, float elapsed, float realElapsed) {
    ProcedureBase::OnUpdate(owner, elapsed, realElapsed);
    // Counts in real time, so the pause does not depend on the game's own time.
    if (m_RetryIn >= 0.0f) {
        m_RetryIn -= realElapsed;
        if (m_RetryIn < 0.0f) StartRound();
    }
    // Checked after the countdown, so a round that settles at once inside StartRound leaves in the
    // same update.
    if (m_Completed || m_GaveUp) ChangeState<ProcedureInitResource>(owner);
}

}  // namespace DrelkGame
