/*
 * Splits script text into words with a small state machine, then wraps the words of each non-blank
 * line as a command carrying its line number. Whole scripts and lines read one by one go through
 * the same per-line parser, so both follow the same quoting rules and error wording. Parsing stops
 * at the first line that cannot be split.
 */
#include "app/driver/ScriptReader.h"

#include <sstream>

namespace DrelkGame {

bool SplitCommandLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::string cur;
    bool inQuote = false, have = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuote) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                cur += line[++i];
            } else if (c == '"') {
                inQuote = false;
            } else {
                cur += c;
            }
        } else if (c == '"') {
            inQuote = true;
            // Marks a word as begun even if nothing follows, so "" yields an empty argument.
            have = true;
        } else if (c == '#' && !have && cur.empty()) {
            // A # inside a word is kept: a#b is one word.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (have || !cur.empty()) words.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (inQuote) {
        error = "unterminated quote";
        return false;
    }
    if (have || !cur.empty()) words.push_back(cur);
    return true;
}

bool ParseScriptLine(const std::string& line, int number, ScriptCommand& cmd, bool& isCommand,
                     std::string& error) {
    std::vector<std::string> words;
    std::string e;
    isCommand = false;
    if (!SplitCommandLine(line, words, e)) {
        error = "line " + std::to_string(number) + ": " + e;
        return false;
    }
    if (words.empty()) return true;
    isCommand = true;
    cmd.line = number;
    cmd.name = words[0];
    cmd.args.assign(words.begin() + 1, words.end());
    return true;
}

// Commands are appended to out without clearing it, and those before a bad line stay there on
// failure.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ScriptCommand cmd;
        bool isCommand = false;
        if (!ParseScriptLine(line, ++n, cmd, isCommand, error)) return false;
        if (isCommand) out.push_back(std::move(cmd));
    }
    return true;
}

}  // namespace DrelkGame
