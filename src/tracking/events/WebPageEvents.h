#pragma once
// The web page's "event_record" message: an event named by the page, sent on the string path.
// The page is outside input: a name that is not an identifier, or properties that are not a JSON
// object of texts, are logged and dropped.
#include <string>

namespace DrelkGame {

class WebPageEvents {
  public:
    static constexpr size_t kMaxNameLength = 64;

    // `path` the event name, `dic` the properties as JSON text ("" for none). False when dropped.
    static bool RecordWebPageEvent(const std::string& path, const std::string& dic);
};

}  // namespace DrelkGame
