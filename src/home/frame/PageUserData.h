#pragma once
// A small record handed to the home tabs' page shows and hides and to the handlers that stand in
// for a page form's opening or closing.
#include <any>
#include <cstdint>
#include <vector>

namespace DrelkGame {

struct PageUserData {
    // Marks the record that carries the story directory's source type (an int in Data).
    static constexpr int32_t StorySourceUserDataId = 1;

    int32_t Id = 0;
    std::any Data;
    bool SendInShow = false;  // carried along; nothing reads it
    int32_t Priority = 0;     // among records of one id, the higher one wins
};

template <class T>
struct TypedPageUserData {
    int32_t Id = 0;
    T Data{};
    bool SendInShow = false;
    int32_t Priority = 0;

    operator PageUserData() const { return PageUserData{Id, std::any(Data), SendInShow, Priority}; }
};

using PageUserDatas = std::vector<PageUserData>;

}  // namespace DrelkGame
