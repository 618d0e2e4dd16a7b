#pragma once
// Packs files and folders into a zip archive (deflate level 6, optionally with the classic
// password protection) and unpacks archive bytes into a folder as a sequence on the shared
// CoroutineHelper host, pausing a frame after every fourth file so a big archive never freezes
// the screen.
//
// Entry names use "/" between levels and name each folder before its members: a folder "level"
// with a file "1" and a subfolder "pack" gives level/, level/1, level/pack/, ...
// Unpacking never writes outside the target folder: absolute names and names that climb out are
// skipped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "foundations/zip/UnzipCallback.h"
#include "foundations/zip/ZipCallback.h"

namespace DrelkGame {

class ZipUtility {
  public:
    static constexpr size_t kCopyBufferBytes = 8 * 1024 * 1024;
    static constexpr int kCompressionLevel = 6;
    static constexpr int kFilesPerFrame = 4;
    // An archive of more entries is refused before anything is unpacked: each costs a stat and a
    // file, and a forged one lists millions.
    static constexpr int64_t kMaxEntries = 20000;

    // True when every path was packed. A failed run leaves no archive behind. Runs to its end.
    static bool Zip(const std::vector<std::string>* fileOrDirectoryArray, const std::string& outputPathName,
                    const std::string& passward, ZipCallback* zipCallback);
    static bool Zip(const std::vector<std::string>& fileOrDirectoryArray, const std::string& outputPathName,
                    const std::string& passward, ZipCallback* zipCallback) {
        return Zip(&fileOrDirectoryArray, outputPathName, passward, zipCallback);
    }

    // True when the unpacking sequence started; the outcome comes through OnFinished, told once:
    // true when every file was written, false for an unreadable archive or any failed file.
    static bool UnzipFile(const std::vector<uint8_t>* fileBytes, const std::string& outputPath,
                          const std::string& password, std::shared_ptr<UnzipCallback> unzipCallback);
    static bool UnzipFile(std::vector<uint8_t> fileBytes, const std::string& outputPath,
                          const std::string& password, std::shared_ptr<UnzipCallback> unzipCallback);

  private:
    struct Writer;
    struct UnzipRun;

    static bool ZipDirectory(const std::string& folderPath, const std::string& parentPath, Writer& writer,
                             ZipCallback* callback);
    static bool ZipFile(const std::string& filePath, const std::string& parentPath, Writer& writer,
                        ZipCallback* callback);
    static bool StartUnzip(std::shared_ptr<UnzipRun> run);
    static Engine::Coroutine UnzipSequence(std::shared_ptr<UnzipRun> run);
    static bool ExtractFile(UnzipRun& run, uint64_t index, const std::string& target, const ZipEntry& entry);
};

}  // namespace DrelkGame
