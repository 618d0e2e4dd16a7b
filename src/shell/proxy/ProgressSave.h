#pragma once
// Writes the player's progress to the device now: every pending change of the framework's settings
// (the proxies' models, owed rewards) and of the engine's preferences (level progress, booster
// stock, counters) in one transaction, so a kill right after never keeps one half without the
// other. Inside a Batch the writes wait for the batch's end and go as one: a grant of coins,
// money and diamonds is stored whole or not at all.
namespace DrelkGame {

class ProgressSave {
  public:
    // False when the write failed (the changes then stay pending for the next save). Inside a
    // batch it writes nothing and returns true; the batch's end writes.
    static bool Now();

    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

  private:
    static bool Write();
    static inline int s_BatchDepth = 0;
    static inline bool s_BatchPending = false;
};

}  // namespace DrelkGame
