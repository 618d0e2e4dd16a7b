/*
 * Compares each frame time with a window of the three before it and counts the outliers until
 * EndRecord reports them. StartRecord clears the figures but not the window, so a record's first
 * frames are measured against those before it.
 */
#include "tracking/reports/FPSRecordManager.h"

#include "tracking/GameEventTracker.h"

namespace DrelkGame {

void FPSRecordManager::StartRecord(FpsRecordType type) {
    recordTime = 0;
    jank = 0;
    bigJank = 0;
    recordType = type;
}

void FPSRecordManager::OnUpdate(float d) {
    if (frameTimeQueue.size() > 2) {
        float sum = 0;
        for (float t : frameTimeQueue) sum += t;
        float average = sum / static_cast<float>(frameTimeQueue.size());
        // After three frames of 0.03 s the limit is 0.06 s: 0.07 s passes it but counts as
        // nothing, 0.09 s is jank and 0.13 s big jank.
        if (average != 0 && d > 2 * average) {
            if (d >= 0.125f)
                ++bigJank;
            else if (d >= 0.084f)
                ++jank;
        }
        frameTimeQueue.pop_front();
    }
    frameTimeQueue.push_back(d);
    recordTime += d;
}

void FPSRecordManager::EndRecord(FpsRecordType type, const std::vector<int32_t>& obj) {
    if (type != recordType || obj.empty()) return;
    if (type == FpsRecordType::Match)
        GameEventTracker::TrackFpsLevel(jank, bigJank, recordTime, obj[0]);
    else if (type == FpsRecordType::Story)
        GameEventTracker::TrackFpsPart(jank, bigJank, recordTime, obj[0]);
}

}  // namespace DrelkGame
