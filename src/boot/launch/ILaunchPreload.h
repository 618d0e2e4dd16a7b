#pragma once
// What the launch page needs of the preload procedure. The preload opens the page with itself as
// the open data (as an ILaunchPreload*); the page starts the loads through BeginGame when it
// initialises, calls LaunchFinish once the player may enter, and reads the two flags (from the
// procedure machine's instance) to finish its progress bar.
namespace DrelkGame {

class ILaunchPreload {
  public:
    virtual ~ILaunchPreload() = default;

    // Starts every preload load.
    virtual void BeginGame() = 0;
    // The player may enter: raises the preload's agree flag.
    virtual void LaunchFinish() = 0;
    // The current chapter's characters have loaded.
    virtual bool HasRoleload() const = 0;
    // The chapter's story assets have loaded, or none are needed.
    virtual bool HasStoryload() const = 0;
};

}  // namespace DrelkGame
