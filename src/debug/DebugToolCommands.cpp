/*
 * Recognises a driver command by its first word, runs it through the debug dialog or reads the
 * automatic story test, and answers with JSON text. For the commands that run something, Handle
 * copies the command log first and NewEntries compares that copy with the log afterwards, which is
 * why the first read must come before the run.
 */
#include "debug/DebugToolCommands.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "debug/AutoTestStory.h"
#include "debug/DebugDialog.h"
#include "foundations/io/CommandMessageLog.h"
#include "tracking/TestModeFlag.h"

namespace DrelkGame {
namespace {

// The entries written since `before` (the log may have dropped old ones meanwhile).
std::vector<std::string> NewEntries(const std::vector<std::string>& before) {
    std::vector<std::string> after = CommandMessageLog::ReadEntries();
    size_t from = 0;
    // A log read as one empty string holds nothing yet, so there is no last entry to look for and
    // the search starts at 0.
    const bool wasEmpty = before.size() == 1 && before[0].empty();
    if (!wasEmpty) {
        from = after.size();
        for (size_t i = after.size(); i-- > 0;)
            if (after[i] == before.back()) {
                from = i + 1;
                break;
            }
    }
    std::vector<std::string> out;
    for (size_t i = from; i < after.size(); ++i)
        if (!after[i].empty()) out.push_back(after[i]);
    return out;
}

}  // namespace

bool DebugToolCommands::Handle(const std::string& command, std::string& reply) {
    const bool order = command.rfind("order ", 0) == 0 || command == "order";
    const bool op = command.rfind("op ", 0) == 0 || command == "op";
    const bool story = command == "autostory";
    // Leaves reply untouched, and comes before the test mode check so that commands meant for
    // others are not refused here.
    if (!order && !op && !story) return false;
    if (!TestModeFlag::IsTestMode()) {
        reply = "test mode is off: the debug dialog's commands are refused";
        return false;
    }
    if (story) {
        AutoTestStory* test = AutoTestStory::Instance();
        reply = nlohmann::json{{"running", test->IsLoopRunning()},
                               {"lastStep", AutoTestStepName(test->mLastStep)},
                               {"finished", test->mIsFinished}}
                    .dump();
        return true;
    }
    const std::vector<std::string> before = CommandMessageLog::ReadEntries();
    nlohmann::json result;
    if (order) {
        const std::string text = command.size() > 6 ? command.substr(6) : std::string();
        result["order"] = text;
        result["ran"] = DebugDialog::RunCommand(text);
    } else {
        const std::string rest = command.size() > 3 ? command.substr(3) : std::string();
        // "op SkipLevel 12" gives the name SkipLevel and the text 12; without a space, find
        // returns npos and the whole rest becomes the name.
        const size_t space = rest.find(' ');
        const std::string name = rest.substr(0, space);
        const std::string text = space == std::string::npos ? std::string() : rest.substr(space + 1);
        if (!DebugDialog::RunOperation(name, text)) {
            reply = "no debug operation named '" + name + "'";
            return false;
        }
        result["op"] = name;
        result["input"] = text;
    }
    result["entries"] = NewEntries(before);
    reply = result.dump();
    return true;
}

}  // namespace DrelkGame
