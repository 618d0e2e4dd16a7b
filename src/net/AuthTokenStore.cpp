/*
 * Holds one session token in memory and mirrors it in a file. Token and SetToken both begin with
 * LoadIfNeeded, which reads the file once per persistent folder, so a changed folder brings its
 * own token. Text from the file and text from a caller pass the same check before it is held.
 */
#include "net/AuthTokenStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/io/Application.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "foundations/io/LogSecretFilter.h"

namespace DrelkGame {
namespace {

struct Held {
    std::string folder;
    std::string token;
    bool loaded = false;
};

Held& State() {
    static Held held;
    return held;
}

// Accepts 1 to 512 bytes of printable ASCII without space, ';' or ','. The token becomes a pair of
// the cookie header, where ';' would end it early. Bytes above 127 fail whether char is signed
// (negative, so below ' ') or unsigned (above '~').
bool Usable(const std::string& token) {
    if (token.empty() || token.size() > 512) return false;
    for (char c : token)
        if (c <= ' ' || c == ';' || c == ',' || c > '~') return false;
    return true;
}

void LoadIfNeeded() {
    Held& h = State();
    const std::string folder = Engine::Application::persistentDataPath();
    if (h.loaded && h.folder == folder) return;
    // Marked as loaded before the file is opened, so a missing or refused file counts as signed
    // out and is not read again on each call.
    h = Held{folder, {}, true};
    std::ifstream in(AuthTokenStore::FilePath());
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    std::string token = text.str();
    while (!token.empty() && (token.back() == '\n' || token.back() == '\r')) token.pop_back();
    if (!Usable(token)) {
        Engine::Log::Warning(
            "AuthTokenStore: the stored session token does not read; signed out of the server");
        return;
    }
    h.token = token;
    LogSecretFilter::AddSecret(token);
}

}  // namespace

std::string AuthTokenStore::FilePath() {
    return Engine::Application::persistentDataPath() + "/" + kFileName;
}

std::string AuthTokenStore::Token() {
    LoadIfNeeded();
    return State().token;
}

bool AuthTokenStore::SetToken(const std::string& token) {
    LoadIfNeeded();
    Held& h = State();
    if (!token.empty() && !Usable(token)) {
        Engine::Log::Warning("AuthTokenStore: a session token of unusable characters is refused");
        return false;
    }
    // An old token stays masked for the rest of the run.
    h.token = token;
    const std::string path = FilePath();
    if (token.empty()) {
        // ENOENT means there was no file, which is already the cleared state.
        if (std::remove(path.c_str()) != 0 && errno != ENOENT)
            Engine::Log::Warning(
                Engine::Str("AuthTokenStore: cannot remove the token file: ", std::strerror(errno)));
        return true;
    }
    LogSecretFilter::AddSecret(token);
    // Written whole under a temporary name and renamed, readable by the player alone.
    const std::string temp = path + ".tmp";
    int fd = Engine::SafeFile::CreateFresh(temp, 0600);
    bool ok = fd >= 0;
    if (ok) {
        // A short write counts as a failure. fsync comes before the rename so that the final name
        // does not point at contents still unwritten.
        ok =
            ::write(fd, token.data(), token.size()) == static_cast<ssize_t>(token.size()) && ::fsync(fd) == 0;
        ::close(fd);
        ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
        if (!ok) std::remove(temp.c_str());
    }
    if (!ok)
        Engine::Log::Warning(
            Engine::Str("AuthTokenStore: the session token could not be stored: ", std::strerror(errno)));
    return ok;
}

// Only the memory is dropped; the file stays and the next call reads it again.
void AuthTokenStore::Reset() {
    State() = Held{};
}

}  // namespace DrelkGame
