#pragma once
// The kinds of ads the game asks about, and the error codes of its own ad errors.
namespace DrelkGame {

enum class AdKind : int { None = 0, Reward = 1, FullScreen = 2, Banner = 3 };

// design names
enum class AdErrorCode : int {
    CTAD_ERROR_LOAD_UNKNOWN = 0,
    CTAD_ERROR_NO_CACHE = 1,
    CTAD_ERROR_LOAD_FAIL = 2,
};

}  // namespace DrelkGame
