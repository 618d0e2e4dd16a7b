#pragma once
// Splits driver scripts into commands: one a line, "#" starts a comment, arguments split at spaces,
// double quotes make one argument of words with spaces (a backslash escapes a quote inside).
#include <string>
#include <vector>

namespace DrelkGame {

struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

// False with `error` ("line 3: unterminated quote") when a line cannot be split.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
// One line of a script numbered `number`; `isCommand` is false for blank and comment lines.
bool ParseScriptLine(const std::string& line, int number, ScriptCommand& cmd, bool& isCommand,
                     std::string& error);
bool SplitCommandLine(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace DrelkGame
