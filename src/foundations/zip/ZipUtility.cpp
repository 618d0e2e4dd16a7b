#include "foundations/zip/ZipUtility.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "foundations/io/CommandMessageLog.h"
#include "foundations/io/FileUtility.h"
#include "foundations/text/StringUtility.h"

namespace DrelkGame {

namespace fs = std::filesystem;

struct ZipUtility::Writer {
    zip_t* archive = nullptr;
    std::string password;
    int64_t stamp = 0;  // unix seconds every entry carries
    // Folders being packed, outermost first: a link back to one of them is not followed again.
    std::vector<fs::path> chain;
};

struct ZipUtility::UnzipRun {
    std::vector<uint8_t> bytes;
    std::string outputPath;
    std::vector<uint8_t> buffer;
    std::string password;
    std::shared_ptr<UnzipCallback> callback;
    int64_t startMicros = 0;
    zip_t* reader = nullptr;
    int fileCount = 0;
    bool failed = false;

    ~UnzipRun() {
        if (reader) zip_discard(reader);
    }
};

namespace {

// The folder's own name, also for "a/b/" with a trailing slash.
std::string OwnName(const std::string& path) {
    fs::path p(path);
    std::string name = p.filename().string();
    if (name.empty()) name = p.parent_path().filename().string();
    return name;
}

std::string JoinEntry(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

std::string ZipError(zip_t* archive) {
    const char* text = archive ? zip_strerror(archive) : nullptr;
    return text ? text : "unknown zip error";
}

// The bytes of one file to pack, held until the archive is written. The entry's time comes from
// here: changing it afterwards with zip_file_set_mtime breaks the password check of
// password-protected entries in the library version we ship with.
struct MemorySource {
    std::vector<uint8_t> data;
    size_t pos = 0;
    time_t mtime = 0;
    zip_error_t error;

    static zip_source_t* Create(zip_t* archive, std::vector<uint8_t> bytes, int64_t mtime) {
        auto* s = new MemorySource;
        s->data = std::move(bytes);
        s->mtime = static_cast<time_t>(mtime);
        zip_error_init(&s->error);
        zip_source_t* source = zip_source_function(archive, &Callback, s);
        if (!source) Free(s);
        return source;
    }

    static void Free(MemorySource* s) {
        zip_error_fini(&s->error);
        delete s;
    }

    static zip_int64_t Callback(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto* s = static_cast<MemorySource*>(userdata);
        switch (command) {
            case ZIP_SOURCE_OPEN:
                s->pos = 0;
                return 0;
            case ZIP_SOURCE_READ: {
                size_t n = std::min<size_t>(static_cast<size_t>(length), s->data.size() - s->pos);
                if (n) std::memcpy(data, s->data.data() + s->pos, n);
                s->pos += n;
                return static_cast<zip_int64_t>(n);
            }
            case ZIP_SOURCE_CLOSE:
                return 0;
            case ZIP_SOURCE_STAT: {
                if (length < sizeof(zip_stat_t)) {
                    zip_error_set(&s->error, ZIP_ER_INVAL, 0);
                    return -1;
                }
                auto* st = static_cast<zip_stat_t*>(data);
                zip_stat_init(st);
                st->size = s->data.size();
                st->mtime = s->mtime;
                st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_ERROR:
                return zip_error_to_data(&s->error, data, length);
            case ZIP_SOURCE_FREE:
                Free(s);
                return 0;
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                      ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
            default:
                zip_error_set(&s->error, ZIP_ER_OPNOTSUPP, 0);
                return -1;
        }
    }
};

// A zip archive with no entries: only the end-of-central-directory record.
bool WriteEmptyArchive(const std::string& path) {
    std::vector<uint8_t> record(22, 0);
    record[0] = 'P';
    record[1] = 'K';
    record[2] = 5;
    record[3] = 6;
    try {
        FileUtility::WriteAllBytes(path, record);
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("ZipUtility.Zip ", e.what()));
        return false;
    }
}

// The entry's path inside `root`, or nullopt when the name is absolute or climbs out of it.
std::optional<fs::path> SafeTarget(const fs::path& root, const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return std::nullopt;
    fs::path rel(name);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    fs::path base = root.lexically_normal();
    std::string b = base.string();
    while (b.size() > 1 && b.back() == '/') b.pop_back();
    base = fs::path(b);
    fs::path target = (base / rel).lexically_normal();
    fs::path inside = target.lexically_relative(base);
    if (inside.empty() || inside == "." || *inside.begin() == "..") return std::nullopt;
    return target;
}

// Whether `path`, with links resolved, still lies inside `root` (a link planted in the target
// folder must not carry a write elsewhere).
bool ResolvesInside(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) return false;
    fs::path real = fs::weakly_canonical(path, ec);
    if (ec) return false;
    fs::path inside = real.lexically_relative(realRoot);
    return !inside.empty() && inside != "." && *inside.begin() != "..";
}

void WriteDuration(int64_t startMicros) {
    double seconds = static_cast<double>(Engine::WallClock::UtcNowMicros() - startMicros) / 1e6;
    std::string text = StringUtility::ToRoundTripString(seconds);
    Engine::Log::Info("duration=" + text);
    CommandMessageLog::AppendMessage("解压文件时长为" + text + "s");
}

}  // namespace

// ---- packing ----

bool ZipUtility::Zip(const std::vector<std::string>* fileOrDirectoryArray, const std::string& outputPathName,
                     const std::string& passward, ZipCallback* zipCallback) {
    auto finish = [zipCallback](bool result) {
        if (zipCallback) zipCallback->OnFinished(result);
        return result;
    };
    if (!fileOrDirectoryArray || outputPathName.empty()) return finish(false);
    if (!passward.empty() && !zip_encryption_method_supported(ZIP_EM_TRAD_PKWARE, 1)) {
        Engine::Log::Error("ZipUtility.Zip password protection is not available");
        return finish(false);
    }
    int error = 0;
    zip_t* archive = zip_open(outputPathName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        Engine::Log::Error(
            Engine::Str("ZipUtility.Zip cannot create ", outputPathName, ": ", zip_error_strerror(&ze)));
        zip_error_fini(&ze);
        return finish(false);
    }
    Writer writer;
    writer.archive = archive;
    writer.password = passward;
    writer.stamp = Engine::WallClock::UtcNowSeconds();
    // Nothing reaches the disk before zip_close, so a failed run only has to drop the archive and
    // remove whatever an earlier run left under that name.
    auto fail = [&] {
        zip_discard(archive);
        std::error_code ec;
        fs::remove(outputPathName, ec);
        return finish(false);
    };
    for (const std::string& path : *fileOrDirectoryArray) {
        std::error_code ec;
        auto status = fs::status(path, ec);
        bool ok;
        if (!ec && fs::is_directory(status)) {
            ok = ZipDirectory(path, "", writer, zipCallback);
        } else if (!ec && fs::exists(status)) {
            ok = ZipFile(path, "", writer, zipCallback);
        } else {
            Engine::Log::Error(Engine::Str("ZipUtility.Zip no such file or folder: ", path));
            ok = false;
        }
        if (!ok) return fail();
    }
    if (zip_get_num_entries(archive, 0) == 0) {
        // The library writes no file for an empty archive; an empty list still makes one.
        zip_discard(archive);
        return finish(WriteEmptyArchive(outputPathName));
    }
    if (zip_close(archive) != 0) {
        Engine::Log::Error(
            Engine::Str("ZipUtility.Zip cannot write ", outputPathName, ": ", ZipError(archive)));
        return fail();
    }
    return finish(true);
}

bool ZipUtility::ZipDirectory(const std::string& folderPath, const std::string& parentPath, Writer& writer,
                              ZipCallback* callback) {
    std::string folderName = OwnName(folderPath);
    ZipEntry entry;
    entry.name = JoinEntry(parentPath, folderName) + "/";
    entry.dateTime = DateTime::FromUnixMicrosLocal(writer.stamp * 1'000'000);
    entry.isDirectory = true;
    if (callback && !callback->OnPreZip(entry)) return true;

    std::vector<std::string> files, folders;
    fs::path real;
    try {
        real = fs::canonical(folderPath);
        if (std::find(writer.chain.begin(), writer.chain.end(), real) != writer.chain.end()) {
            Engine::Log::Warning(Engine::Str("ZipUtility.ZipDirectory ", folderPath,
                                             " links back to a folder being packed; skipped"));
            return true;
        }
        zip_int64_t index = zip_dir_add(writer.archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        if (index < 0) throw std::runtime_error(entry.name + ": " + ZipError(writer.archive));
        zip_file_set_mtime(writer.archive, static_cast<zip_uint64_t>(index),
                           static_cast<time_t>(writer.stamp), 0);
        for (const fs::directory_entry& child : fs::directory_iterator(folderPath)) {
            std::error_code ec;
            if (child.is_directory(ec))
                folders.push_back(child.path().string());
            else
                files.push_back(child.path().string());
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("ZipUtility.ZipDirectory ", e.what()));
        return false;
    }
    // Sorted, so the same folder always packs into the same archive.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    std::string childParent = JoinEntry(parentPath, folderName);
    writer.chain.push_back(real);
    bool ok = true;
    for (const std::string& file : files)
        if (!(ok = ZipFile(file, childParent, writer, callback))) break;  // an unreadable file fails the run
    for (size_t i = 0; ok && i < folders.size(); ++i)
        ok = ZipDirectory(folders[i], childParent, writer, callback);
    writer.chain.pop_back();
    if (!ok) return false;
    if (callback) callback->OnPostZip(entry);
    return true;
}

bool ZipUtility::ZipFile(const std::string& filePath, const std::string& parentPath, Writer& writer,
                         ZipCallback* callback) {
    ZipEntry entry;
    entry.name = JoinEntry(parentPath, fs::path(filePath).filename().string());
    entry.dateTime = DateTime::FromUnixMicrosLocal(writer.stamp * 1'000'000);
    if (callback && !callback->OnPreZip(entry)) return true;
    try {
        std::vector<uint8_t> bytes = FileUtility::ReadAllBytes(filePath);
        entry.size = static_cast<int64_t>(bytes.size());
        zip_source_t* source = MemorySource::Create(writer.archive, std::move(bytes), writer.stamp);
        if (!source) throw std::runtime_error(entry.name + ": " + ZipError(writer.archive));
        zip_int64_t index = zip_file_add(writer.archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            throw std::runtime_error(entry.name + ": " + ZipError(writer.archive));
        }
        auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(writer.archive, at, ZIP_CM_DEFLATE, kCompressionLevel) != 0 ||
            (!writer.password.empty() &&
             zip_file_set_encryption(writer.archive, at, ZIP_EM_TRAD_PKWARE, writer.password.c_str()) != 0))
            throw std::runtime_error(entry.name + ": " + ZipError(writer.archive));
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("ZipUtility.ZipFile ", e.what()));
        return false;
    }
    if (callback) callback->OnPostZip(entry);
    return true;
}

// ---- unpacking ----

bool ZipUtility::UnzipFile(const std::vector<uint8_t>* fileBytes, const std::string& outputPath,
                           const std::string& password, std::shared_ptr<UnzipCallback> unzipCallback) {
    if (!fileBytes || outputPath.empty()) {
        if (unzipCallback) unzipCallback->OnFinished(false);
        return false;
    }
    return UnzipFile(std::vector<uint8_t>(*fileBytes), outputPath, password, std::move(unzipCallback));
}

bool ZipUtility::UnzipFile(std::vector<uint8_t> fileBytes, const std::string& outputPath,
                           const std::string& password, std::shared_ptr<UnzipCallback> unzipCallback) {
    if (outputPath.empty()) {
        if (unzipCallback) unzipCallback->OnFinished(false);
        return false;
    }
    auto run = std::make_shared<UnzipRun>();
    run->bytes = std::move(fileBytes);
    run->outputPath = outputPath;
    run->buffer.resize(kCopyBufferBytes);
    run->password = password;
    run->callback = std::move(unzipCallback);
    return StartUnzip(std::move(run));
}

bool ZipUtility::StartUnzip(std::shared_ptr<UnzipRun> run) {
    CoroutineHelper* host = CoroutineHelper::Instance();
    if (!host) {
        Engine::Log::Error("[ZipUtility.UnzipFile]: no sequence host this frame");
        if (run->callback) run->callback->OnFinished(false);
        return false;
    }
    host->StartCoroutine(UnzipSequence(std::move(run)));
    return true;
}

bool ZipUtility::ExtractFile(UnzipRun& run, uint64_t index, const std::string& target,
                             const ZipEntry& entry) {
    std::string temp = target + ".unzipping";
    std::FILE* out = nullptr;
    zip_file_t* in = nullptr;
    try {
        // A file listed before (or without) its folder's entry still gets its folder.
        if (!ResolvesInside(run.outputPath, target))
            throw std::runtime_error(entry.name + ": resolves outside the target folder");
        fs::create_directories(fs::path(target).parent_path());
        in = zip_fopen_index(run.reader, index, 0);
        if (!in) throw std::runtime_error(entry.name + ": " + ZipError(run.reader));
        // Created fresh: a link planted at the temporary name is removed, never written through.
        out = Engine::SafeFile::CreateFreshStream(temp);
        if (!out) throw std::runtime_error(temp + ": " + std::strerror(errno));
        for (;;) {
            zip_int64_t got = zip_fread(in, run.buffer.data(), run.buffer.size());
            if (got < 0) throw std::runtime_error(entry.name + ": " + zip_file_strerror(in));
            if (got == 0) break;
            if (std::fwrite(run.buffer.data(), 1, static_cast<size_t>(got), out) != static_cast<size_t>(got))
                throw std::runtime_error(temp + ": " + std::strerror(errno));
        }
        int closed = zip_fclose(in);
        in = nullptr;
        if (closed != 0) throw std::runtime_error(entry.name + ": the entry's data is damaged");
        bool flushed = std::fflush(out) == 0;
        if (std::fclose(out) != 0 || !flushed) {
            out = nullptr;
            throw std::runtime_error(temp + ": write failed");
        }
        out = nullptr;
        fs::rename(temp, target);  // replaces an existing file in one step
    } catch (const std::exception& e) {
        if (in) zip_fclose(in);
        if (out) std::fclose(out);
        std::error_code ec;
        fs::remove(temp, ec);
        Engine::Log::Error(Engine::Str("[ZipUtility.UnzipFile]: ", e.what()));
        return false;
    }
    if (run.callback) run.callback->OnPostUnzip(entry);
    return true;
}

Engine::Coroutine ZipUtility::UnzipSequence(std::shared_ptr<UnzipRun> run) {
    run->startMicros = Engine::WallClock::UtcNowMicros();
    auto finish = [&run](bool result) {
        if (run->reader) {
            zip_discard(run->reader);  // also releases the in-memory source
            run->reader = nullptr;
        }
        if (run->callback) run->callback->OnFinished(result);
        WriteDuration(run->startMicros);
    };
    if (run->outputPath.empty()) {
        finish(false);
        co_return;
    }
    try {
        fs::create_directories(run->outputPath);
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("[ZipUtility.UnzipFile]: ", e.what()));
        finish(false);
        co_return;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = nullptr;
    if (run->bytes.size() < 22)  // shorter than any archive (the library would take it for an empty one)
        zip_error_set(&error, ZIP_ER_NOZIP, 0);
    else
        source = zip_source_buffer_create(run->bytes.data(), run->bytes.size(), 0, &error);
    if (source) {
        run->reader = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!run->reader) zip_source_free(source);
    }
    if (!run->reader) {
        // An unreadable archive ends with a failure notice rather than silence.
        Engine::Log::Error(
            Engine::Str("[ZipUtility.UnzipFile]: not a readable archive: ", zip_error_strerror(&error)));
        zip_error_fini(&error);
        finish(false);
        co_return;
    }
    zip_error_fini(&error);
    if (!run->password.empty()) zip_set_default_password(run->reader, run->password.c_str());
    run->fileCount = 0;

    const fs::path root(run->outputPath);
    zip_int64_t count = zip_get_num_entries(run->reader, 0);
    if (count > kMaxEntries) {
        Engine::Log::Error(Engine::Str("[ZipUtility.UnzipFile]: the archive lists ", count,
                                       " entries, more than ", kMaxEntries, "; nothing is unpacked"));
        finish(false);
        co_return;
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(run->reader, static_cast<zip_uint64_t>(i), 0, &st) != 0) {
            Engine::Log::Error(
                Engine::Str("[ZipUtility.UnzipFile]: damaged entry ", i, ": ", ZipError(run->reader)));
            finish(false);
            co_return;
        }
        ZipEntry entry;
        entry.name = (st.valid & ZIP_STAT_NAME) && st.name ? st.name : "";
        if (entry.name.empty()) continue;
        entry.isDirectory = entry.name.back() == '/';
        entry.size = (st.valid & ZIP_STAT_SIZE) ? static_cast<int64_t>(st.size) : 0;
        if (st.valid & ZIP_STAT_MTIME)
            entry.dateTime = DateTime::FromUnixMicrosLocal(static_cast<int64_t>(st.mtime) * 1'000'000);
        if (run->callback && !run->callback->OnPreUnzip(entry)) continue;
        std::optional<fs::path> target = SafeTarget(root, entry.name);
        if (!target) {
            Engine::Log::Warning(
                Engine::Str("[ZipUtility.UnzipFile]: entry outside the target folder skipped: ", entry.name));
            continue;
        }
        if (entry.isDirectory) {
            std::error_code ec;
            bool inside = ResolvesInside(root, *target);
            if (inside) fs::create_directories(*target, ec);
            if (ec || !inside) {
                Engine::Log::Error(Engine::Str("[ZipUtility.UnzipFile]: cannot create folder ", entry.name,
                                               ec ? ": " + ec.message() : std::string()));
                run->failed = true;
            }
            continue;
        }
        // Resource-fork side entries of archives packed on some desktops; never game data.
        if (entry.name.find("MACOSX") != std::string::npos) continue;
        if (!ExtractFile(*run, static_cast<uint64_t>(i), target->string(), entry)) run->failed = true;
        if (++run->fileCount % kFilesPerFrame == 0) co_await Engine::NextFrame();
    }
    finish(!run->failed);
}

}  // namespace DrelkGame
