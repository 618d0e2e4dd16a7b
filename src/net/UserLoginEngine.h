#pragma once
// Sign-in as the launch page uses it, in its small local form until the server connection exists:
// InitInstance prepares the social-network sign-in once (later calls only report an activation),
// and Login remembers who asked and how. With no game server the server login never succeeds, so
// the caller's action waits; the server connection runs it through OnServerLoginSucceeded. A
// failed login never runs the action.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace DrelkGame {

class UserLoginEngine {
  public:
    static constexpr int32_t LoginEngineAppleID = 0;
    static constexpr int32_t LoginEngineTypeFaceBook = 1;
    static constexpr int32_t LoginEngineGuest = -1;

    static void InitInstance() {
        if (!s_Initialized) {
            s_Initialized = true;
            Engine::Log::Info("UserLoginEngine: social sign-in prepared");
        } else {
            ++s_Activations;
        }
    }

    static void Login(int32_t type, int32_t sourceType, std::function<void()> action) {
        s_LoginType = type;
        s_SourceType = sourceType;
        s_PendingAction = std::move(action);
        ++s_LoginRequests;
        Engine::Log::Info(Engine::Str("UserLoginEngine: login of type ", type, " from source ", sourceType,
                                      " waits for the game server"));
    }

    // The server login succeeded: the waiting action runs once.
    static void OnServerLoginSucceeded() {
        auto action = std::exchange(s_PendingAction, nullptr);
        if (action) action();
    }
    // The server login failed: the action is dropped.
    static void OnServerLoginFailed() { s_PendingAction = nullptr; }

    static bool IsInitialized() { return s_Initialized; }
    static int Activations() { return s_Activations; }
    static int LoginRequests() { return s_LoginRequests; }
    static int32_t LoginType() { return s_LoginType; }
    static int32_t SourceType() { return s_SourceType; }
    static bool HasPendingLogin() { return static_cast<bool>(s_PendingAction); }

    // A new run (tests).
    static void ResetState() {
        s_Initialized = false;
        s_Activations = 0;
        s_LoginRequests = 0;
        s_LoginType = LoginEngineGuest;
        s_SourceType = 0;
        s_PendingAction = nullptr;
    }

  private:
    static inline bool s_Initialized = false;
    static inline int s_Activations = 0;
    static inline int s_LoginRequests = 0;
    static inline int32_t s_LoginType = LoginEngineGuest;
    static inline int32_t s_SourceType = 0;
    static inline std::function<void()> s_PendingAction;
};

}  // namespace DrelkGame
