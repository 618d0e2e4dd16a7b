#pragma once
// Follows an unpacking run; derive and override what you need. Held by the run until it ends.
#include "foundations/zip/ZipEntry.h"

namespace DrelkGame {

class UnzipCallback {
  public:
    virtual ~UnzipCallback() = default;
    // Asked before an entry is extracted; false skips it.
    virtual bool OnPreUnzip(const ZipEntry& entry) {
        (void)entry;
        return true;
    }
    // After a file has been written completely.
    virtual void OnPostUnzip(const ZipEntry& entry) { (void)entry; }
    // Once per started run: true when every file was written, false otherwise.
    virtual void OnFinished(bool result) { (void)result; }
};

}  // namespace DrelkGame
