/*
 * Keeps the services' saved state in one JSON file, read on first use and cached. Get returns a
 * copy of a service's object; Set replaces it in the cache and rewrites the whole file before
 * returning. Loaded ties the cache to the current path, and Reload makes the next access read the
 * disk again.
 */
#include "services/core/ServiceState.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "services/core/JsonLineFile.h"

namespace Services {
namespace fs = std::filesystem;
namespace {

struct Cache {
    bool loaded = false;
    std::string path;
    nlohmann::json root = nlohmann::json::object();
};

Cache& C() {
    static Cache c;
    return c;
}

Cache& Loaded() {
    Cache& c = C();
    std::string path = ServiceState::Path();
    // A changed persistent folder gives another path and so a fresh read, instead of mixing two
    // folders' state.
    if (c.loaded && c.path == path) return c;
    // Marked before reading, so a missing or unreadable file is not tried again at each call.
    c.loaded = true;
    c.path = path;
    c.root = nlohmann::json::object();
    if (path.empty()) return c;
    std::ifstream in(path, std::ios::binary);
    if (!in) return c;
    std::stringstream ss;
    ss << in.rdbuf();
    auto parsed = nlohmann::json::parse(ss.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        Engine::Log::Error(Engine::Str("service state ", path, " is unreadable; starting from empty"));
    else
        c.root = std::move(parsed);
    return c;
}

void Write(const Cache& c) {
    // Without a persistent folder the state lives in memory only.
    if (c.path.empty()) return;
    Engine::SafeFile::MakeFolders(fs::path(c.path).parent_path().string());
    std::string text = c.root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!Engine::SafeFile::WriteReplacing(c.path, text, ".tmp"))
        Engine::Log::Error(Engine::Str("service state: cannot write ", c.path, ": ", std::strerror(errno)));
}

}  // namespace

std::string ServiceState::Path() {
    std::string folder = JsonLineFile::Folder();
    return folder.empty() ? std::string() : (fs::path(folder) / "state.json").string();
}

nlohmann::json ServiceState::Get(const std::string& service) {
    auto& root = Loaded().root;
    auto it = root.find(service);
    if (it == root.end() || !it->is_object()) return nlohmann::json::object();
    return *it;
}

void ServiceState::Set(const std::string& service, nlohmann::json value) {
    Cache& c = Loaded();
    c.root[service] = std::move(value);
    Write(c);
}

void ServiceState::Reload() {
    C().loaded = false;
}

}  // namespace Services
