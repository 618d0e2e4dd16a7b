/*
 * Spawns the opener without waiting for it and remembers its pid in one process-wide list. Open
 * and Running both call Reap first, which drops the entries that have ended, so finished children
 * do not stay behind as zombies.
 */
#include "services/device/BrowserOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

extern char** environ;

namespace Services {
namespace {
// Allocated once and never freed, so the list stays usable while other statics are destroyed at
// exit.
std::vector<pid_t>& Children() {
    static auto* children = new std::vector<pid_t>();
    return *children;
}
}  // namespace

bool BrowserOpener::Open(const std::string& program, const std::string& url, std::string& error) {
    Reap();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The driver keeps standard output for its reports; the opener must not write there.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // argv takes writable, null-terminated text, hence the copies; they must live until the spawn
    // call returns.
    std::vector<char> prog(program.begin(), program.end());
    prog.push_back('\0');
    std::vector<char> arg(url.begin(), url.end());
    arg.push_back('\0');
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, prog.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        error = std::string("cannot start ") + program + ": " + std::strerror(rc);
        return false;
    }
    Children().push_back(pid);
    return true;
}

void BrowserOpener::Reap() {
    auto& kids = Children();
    for (size_t i = 0; i < kids.size();) {
        int status = 0;
        pid_t r = waitpid(kids[i], &status, WNOHANG);
        // 0 means still running. Otherwise the last entry fills the gap and i stays: if 7 ended in
        // {7, 8, 9}, the list becomes {9, 8} and 9 is checked next.
        if (r == 0) {
            ++i;
        } else {
            // Exited, or no longer ours to wait for: either way forget it.
            kids[i] = kids.back();
            kids.pop_back();
        }
    }
}

size_t BrowserOpener::Running() {
    Reap();
    return Children().size();
}

}  // namespace Services
