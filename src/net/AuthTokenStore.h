#pragma once
// The session token of the signed-in account, kept in a file of the persistent folder that only
// the player can read ("auth_token", mode 0600), never in the preferences or the setting store
// (whose dump shows them), and masked in every log once known.
#include <string>

namespace DrelkGame {

class AuthTokenStore {
  public:
    static constexpr const char* kFileName = "auth_token";

    // The held token; empty when signed out. Read from the file on first use of a folder.
    static std::string Token();
    // Stores a new token (replacing the file whole); an empty one clears it.
    static bool SetToken(const std::string& token);
    static void Clear() { SetToken({}); }
    // Forgets what was read (a new persistent folder, tests).
    static void Reset();
    static std::string FilePath();
};

}  // namespace DrelkGame
