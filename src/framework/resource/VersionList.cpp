/*
 * Reads, writes and compares lists of files with their length, digest and version, and checks
 * files on disk against an entry. Parse takes untrusted JSON: a broken document fails as a whole,
 * while a bad entry is logged and dropped by itself. LoadFile goes through Parse and SaveFile
 * through ToJson, so the keys written must be the ones ReadEntry looks for. Names stay unique
 * within a list, which Find relies on when it returns the first match.
 */
#include "framework/resource/VersionList.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonBounds.h"
#include "engine/core/JsonInteger.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "framework/resource/AssetPathRules.h"

namespace Framework {

namespace fs = std::filesystem;
using nlohmann::json;

// The pointer leads into m_Files, so it holds only until the list is changed or destroyed.
const VersionFile* VersionList::Find(std::string_view name) const {
    for (const auto& f : m_Files)
        if (f.name == name) return &f;
    return nullptr;
}

// A later entry replaces the earlier one of the same name and keeps its place, whereas Parse keeps
// the first of two.
void VersionList::Add(VersionFile file) {
    for (auto& f : m_Files)
        if (f.name == file.name) {
            f = std::move(file);
            return;
        }
    m_Files.push_back(std::move(file));
}

namespace {

bool IsHex(const std::string& s, size_t size) {
    if (s.size() != size) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// The entry, or nullopt with `why`.
std::optional<VersionFile> ReadEntry(const json& e, std::string& why) {
    if (!e.is_object()) {
        why = "an entry is not an object";
        return std::nullopt;
    }
    VersionFile f;
    auto name = e.find("name");
    if (name == e.end() || !name->is_string()) {
        why = "an entry has no name";
        return std::nullopt;
    }
    // The name is read and checked first because it becomes a path below the resource folders, and
    // because the later messages quote it.
    f.name = name->get<std::string>();
    std::string pathWhy;
    if (!IsSafeRelativePath(f.name, &pathWhy)) {
        why = "refused the file name '" + f.name + "': " + pathWhy;
        return std::nullopt;
    }
    auto length = e.find("length");
    // Fractions and strings are refused along with negative numbers. An unsigned value of 2^63 or
    // more turns negative in the conversion to int64_t, so it is refused as well.
    if (length == e.end() || !length->is_number_integer() || length->get<int64_t>() < 0) {
        why = "'" + f.name + "' has no length";
        return std::nullopt;
    }
    f.length = length->get<int64_t>();
    // SHA-256 is preferred, and a malformed one counts as absent: a 63-character sha256 beside a
    // valid md5 gives an MD5 entry. With neither usable the entry is refused, since the file could
    // not be verified.
    if (auto h = e.find("sha256"); h != e.end() && h->is_string() && IsHex(h->get<std::string>(), 64)) {
        f.algorithm = HashAlgorithm::Sha256;
        f.hash = h->get<std::string>();
    } else if (auto m = e.find("md5"); m != e.end() && m->is_string() && IsHex(m->get<std::string>(), 32)) {
        f.algorithm = HashAlgorithm::Md5;
        f.hash = m->get<std::string>();
    } else {
        why = "'" + f.name + "' has no sha256 or md5 digest";
        return std::nullopt;
    }
    // A missing version keeps the field's default, but one that is present and not a 32-bit
    // integer refuses the entry. A uri that is not a string is merely ignored.
    if (auto v = e.find("version"); v != e.end()) {
        if (!v->is_number_integer() || !Engine::JsonFits<int>(*v)) {
            why = "'" + f.name + "' has a version that is not an integer of 32 bits";
            return std::nullopt;
        }
        f.version = v->get<int>();
    }
    if (auto u = e.find("uri"); u != e.end() && u->is_string()) f.uri = u->get<std::string>();
    return f;
}

}  // namespace

std::optional<VersionList> VersionList::Parse(std::string_view text, const std::string& nameForMessages,
                                              std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<VersionList> {
        if (error) *error = why;
        Engine::Log::Error(Engine::Str("version list ", nameForMessages, ": ", why));
        return std::nullopt;
    };
    // A list names every updatable file once: a few thousand entries of a few fields.
    static const Engine::JsonBounds kBounds{16 << 20, 4, 1000000};
    std::string why;
    json doc = kBounds.Parse(text, &why);
    if (doc.is_discarded()) return fail(why);
    if (!doc.is_object()) return fail("is not a JSON object");
    auto files = doc.find("files");
    if (files == doc.end() || !files->is_array()) return fail("has no \"files\" list");
    VersionList list;
    // An absent or unfit list version does not fail the list; m_Version keeps its default.
    if (auto v = doc.find("version"); v != doc.end() && v->is_number_integer() && Engine::JsonFits<int>(*v))
        list.m_Version = v->get<int>();
    for (const json& e : *files) {
        std::string why;
        auto f = ReadEntry(e, why);
        if (!f) {
            Engine::Log::Error(Engine::Str("version list ", nameForMessages, ": ", why, "; entry left out"));
            // One bad entry costs only itself, so a list can parse successfully with fewer files
            // than it names, or with none.
            continue;
        }
        if (list.Find(f->name)) {
            Engine::Log::Error(Engine::Str("version list ", nameForMessages, ": '", f->name,
                                           "' is listed twice; the first entry is kept"));
            continue;
        }
        list.m_Files.push_back(std::move(*f));
    }
    return list;
}

std::optional<VersionList> VersionList::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A file that can't be opened is reported through `error` alone, without a log line; parse
        // failures are logged by Parse.
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path, error);
}

std::string VersionList::ToJson() const {
    json files = json::array();
    for (const auto& f : m_Files) {
        // The digest is stored under its algorithm's name, so the key itself tells a reader which
        // algorithm to use.
        json e = {{"name", f.name},
                  {"length", f.length},
                  {HashAlgorithmName(f.algorithm), f.hash},
                  {"version", f.version}};
        if (!f.uri.empty()) e["uri"] = f.uri;
        files.push_back(std::move(e));
    }
    json doc = {{"version", m_Version}, {"files", std::move(files)}};
    return doc.dump(1);
}

bool VersionList::SaveFile(const std::string& path, std::string* error) const {
    std::error_code ec;
    // A bare file name has no parent, and there is nothing to create. The result in ec is not
    // examined: if the folder could not be made, the write below fails and reports it.
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (!Engine::SafeFile::WriteReplacing(path, ToJson(), ".tmp")) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// Gives the remote entries that are new or differ; with no local list that is all of them. Files
// named only in the local list are not reported. A version change alone counts, so the same digest
// at version 3 locally and 4 remotely is returned.
std::vector<VersionFile> VersionList::Changed(const VersionList* local, const VersionList& remote) {
    std::vector<VersionFile> out;
    for (const auto& r : remote.m_Files) {
        const VersionFile* l = local ? local->Find(r.name) : nullptr;
        if (!l || l->version != r.version || l->length != r.length || l->algorithm != r.algorithm ||
            !SameDigest(l->hash, r.hash))
            out.push_back(r);
    }
    return out;
}

// The length is compared first because it is cheap, while the digest needs the whole file read. A
// file of 1199 bytes listed as 1200 is turned down without hashing.
bool VersionList::Verify(const VersionFile& file, const std::string& path, std::string* why) {
    int64_t length = FileLength(path);
    if (length < 0) {
        if (why) *why = "the file is missing";
        return false;
    }
    if (length != file.length) {
        if (why) *why = Engine::Str("its length ", length, " is not the listed ", file.length);
        return false;
    }
    std::string digest = HashFile(path, file.algorithm);
    if (!SameDigest(digest, file.hash)) {
        if (why) *why = Engine::Str("its ", HashAlgorithmName(file.algorithm), " does not match the list");
        return false;
    }
    return true;
}

}  // namespace Framework
