/*
 * Loads the FFmpeg libraries at run time and fills a table of their functions, so a system without
 * them loses only video playback. Get runs Open once; Open first opens the five files, then looks
 * up each listed function. If a file or function is missing, the result is nullptr, which callers
 * must check for.
 */
#include "engine/video/FfmpegLibrary.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

extern "C" {
#include <libavcodec/version.h>
#include <libavformat/version.h>
#include <libavutil/version.h>
#include <libswresample/version.h>
#include <libswscale/version.h>
}

#include "engine/log/Log.h"

namespace Engine {

namespace {

// The versions the headers were built against: another major version is another interface.
const std::map<std::string, std::string>& LibraryFiles() {
    static const std::map<std::string, std::string> files = {
        {"avformat", "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)},
        {"avcodec", "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)},
        {"avutil", "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)},
        {"swscale", "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)},
        {"swresample", "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)},
    };
    return files;
}

std::unique_ptr<FfmpegLibrary> Open() {
    std::map<std::string, void*> handles;
    for (const auto& [library, file] : LibraryFiles()) {
        // Kept open for the whole run: decoders made from it may live until the end.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // dlerror clears its message when read, so it is called once and the result kept; it
            // may be null.
            const char* why = dlerror();
            Log::Error(
                Str("video: cannot open ", file, " (", why ? why : "unknown", "); videos do not play"));
            return nullptr;
        }
        handles[library] = handle;
    }
    auto lib = std::make_unique<FfmpegLibrary>();
    // A flag rather than an early return, so one run logs every missing function.
    bool complete = true;
// The pointer type comes from the FFmpeg header's own declaration. The library name must be a key
// of LibraryFiles, or at() throws.
#define DRELK_FFMPEG_LOOKUP(library, name)                                                                  \
    lib->name = reinterpret_cast<decltype(&::name)>(dlsym(handles.at(#library), #name));                    \
    if (!lib->name) {                                                                                       \
        Log::Error(Str("video: ", LibraryFiles().at(#library), " has no ", #name, "; videos do not play")); \
        complete = false;                                                                                   \
    }
    DRELK_FFMPEG_FUNCTIONS(DRELK_FFMPEG_LOOKUP)
#undef DRELK_FFMPEG_LOOKUP
    return complete ? std::move(lib) : nullptr;
}

}  // namespace

const FfmpegLibrary* FfmpegLibrary::Get() {
    static std::once_flag once;
    static std::unique_ptr<FfmpegLibrary> lib;
    // Threads that arrive during the first call wait for it. A failed load counts as done too, so
    // null stays for the whole run and the errors are not logged again.
    std::call_once(once, [] { lib = Open(); });
    return lib.get();
}

}  // namespace Engine
