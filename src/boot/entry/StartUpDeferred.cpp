/*
 * Keeps a first-in, first-out queue of named pieces of work in one state shared by the whole
 * process. Add fills it, Step watches for the first scene to settle and then takes one piece from
 * the front at each quiet call, and Run pulls a named piece out of turn. There is no lock, so the
 * calls must come from one thread.
 */
#include "boot/entry/StartUpDeferred.h"

#include <deque>
#include <utility>

#include "boot/entry/GameEntry.h"
#include "boot/procedure/ProcedureSceneBase.h"
#include "boot/procedure/ProcedureStory.h"
#include "engine/log/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"

namespace DrelkGame {

namespace {

struct Piece {
    std::string name;
    std::function<void()> work;
};

struct State {
    std::deque<Piece> pieces;
    int quietFrames = 0;
};

// Built at first use, so Add works however early it is called.
State& S() {
    static State s;
    return s;
}

// With no current procedure both casts give null and the answer is no. A missing UI or resource
// component counts as having nothing to load.
bool FirstSceneStill() {
    ProcedureBase* current = ProcedureBase::Current();
    if (!dynamic_cast<ProcedureSceneBase*>(current) && !dynamic_cast<ProcedureStory*>(current)) return false;
    if (Framework::UIComponent* ui = GameEntry::UI(); ui && !ui->GetAllLoadingUIFormSerialIds().empty())
        return false;
    Framework::ResourceComponent* resource = GameEntry::Resource();
    return !resource || resource->Manager().LoadingAssetCount() == 0;
}

void RunPiece(Piece piece, const char* when) {
    Engine::Log::Info(Engine::Str("start-up: ", piece.name, " ", when));
    if (piece.work) piece.work();
}

void RunFront() {
    // Taken off first: a piece may add another.
    Piece piece = std::move(S().pieces.front());
    S().pieces.pop_front();
    RunPiece(std::move(piece), "after the first scene");
}

}  // namespace

void StartUpDeferred::Add(std::string name, std::function<void()> work) {
    for (const Piece& p : S().pieces)
        if (p.name == name) return;  // a start-up entered again waits for the same piece once
    S().pieces.push_back({std::move(name), std::move(work)});
}

void StartUpDeferred::Step() {
    State& s = S();
    if (s.pieces.empty()) return;
    // A piece's own loads (a preload) hold the next piece until they are in.
    if (!FirstSceneStill()) {
        // Loading restarts the count only before it is complete: at 40 still frames it falls back
        // to 0, but once it has reached 90 a load merely pauses the queue, and the next still
        // frame runs a piece.
        if (s.quietFrames < kQuietFrames) s.quietFrames = 0;
        return;
    }
    if (s.quietFrames < kQuietFrames) {
        ++s.quietFrames;
        return;
    }
    RunFront();
}

void StartUpDeferred::Run(const std::string& name) {
    auto& pieces = S().pieces;
    for (auto it = pieces.begin(); it != pieces.end(); ++it)
        if (it->name == name) {
            // Taken out before it runs, since the work may call Add or Run and change the queue.
            // The iterator is no longer valid after the erase, hence the return straight after the
            // piece.
            Piece piece = std::move(*it);
            pieces.erase(it);
            RunPiece(std::move(piece), "at once");
            return;
        }
}

void StartUpDeferred::Clear() {
    S().pieces.clear();
    S().quietFrames = 0;
}

}  // namespace DrelkGame
