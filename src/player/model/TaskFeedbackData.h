#pragma once
// The open data of the task feedback form (TaskFeedBack, 10103): the line it shows, the picture
// name under "Sprites/HomeUI/FeedBackIcon/" (its default picture when empty) and what runs when it
// closes. The home page and the wardrobe's purchase bubble open it, so it sits below both.
#include <functional>
#include <string>

namespace DrelkGame {

struct TaskFeedbackData {
    std::string text;
    std::function<void()> closeBlock;
    std::string SpriteName;  // design name
};

}  // namespace DrelkGame
