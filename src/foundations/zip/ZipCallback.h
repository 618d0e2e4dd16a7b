#pragma once
// Follows a packing run; derive and override what you need.
#include "foundations/zip/ZipEntry.h"

namespace DrelkGame {

class ZipCallback {
  public:
    virtual ~ZipCallback() = default;
    // Asked before an entry is written; false leaves it out (a folder with everything under it).
    virtual bool OnPreZip(const ZipEntry& entry) {
        (void)entry;
        return true;
    }
    // After a file's data, or a folder with everything under it, has been written.
    virtual void OnPostZip(const ZipEntry& entry) { (void)entry; }
    // Once, at the end of the run.
    virtual void OnFinished(bool result) { (void)result; }
};

}  // namespace DrelkGame
