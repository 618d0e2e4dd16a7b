/*
 * Turns the argument list into a DriverOptions in one pass from left to right. Plain flags set a
 * bool; the other options take the following argument through the value helper, and those with a
 * format are checked before they are stored. The first problem ends the pass with a message,
 * leaving earlier options already written, so the struct is of no use after a false return. When
 * an option is repeated, the last one wins.
 */
#include "app/driver/DriverOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/time/WallClock.h"

namespace DrelkGame {
namespace {
// The whole string must be used up, so "0.02s" fails. The empty string needs its own test because
// strtod then stops at the terminator, as it does after a good number. The finite test refuses
// "inf", "nan" and overflow such as 1e999.
bool ToDouble(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && !s.empty() && std::isfinite(v);
}
// Stricter than strtod: from_chars takes no leading space or plus sign, and a number too big for
// int comes back as an error.
bool ToInt(const std::string& s, int& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

// Nothing ties this text to the parser below, so a new option has to be added in both.
const char* DriverUsage() {
    return "usage: drelk [--data DIR] [--save DIR] [--headless] [--window WxH] [--safe-insets TOP,BOTTOM]\n"
           "             [--fixed-dt S]\n"
           "             [--clock ISO-8601] [--script FILE] [--frames N] [--screenshot FILE] [--log FILE]\n"
           "             [--log-stderr] [--editor] [--server URL]\n"
           "--editor opens the level editor (saves into DATA/TileNewLevel) in place of the game.\n"
           "--server URL talks to the game server there (e.g. http://127.0.0.1:8080); without it\n"
           "the game plays offline as a guest.\n"
           "--script - reads commands from standard input, running each as its line arrives and\n"
           "flushing its report before reading on; the end of input quits.\n"
           "script commands (one a line, # comments, \"quoted words\" are one argument):\n"
           "  frames N | seconds S | quit | until PATH [S] | until-text TEXT [S]\n"
           "  tap PATH | tap-text TEXT | tapxy X Y | key NAME\n"
           "    (tap aims at the middle of the object: UI through its canvas, world objects through\n"
           "     the camera that draws them)\n"
           "  scene | dump-tree [PATH] | dump-save | screenshot FILE | debug COMMAND...\n"
           "  buttons (every control a tap could press, its screen rect and whether a tap reaches it)\n"
           "  layout-check (controls covered, overlapping or off screen, texts cut or broken\n"
           "    mid-word, placeholder pictures, English left in another language: one JSON report;\n"
           "    scripts/layout-check sweeps it)\n"
           "  pause (the app goes to the background and comes back, as a phone's home button does)\n"
           "  background | resume (each half of a pause alone; both report the pending notifications)\n"
           "  net-idle [SECONDS] (frames until no server request is under way; wall-clock seconds)\n";
}

bool ParseDriverOptions(const std::vector<std::string>& args, DriverOptions& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value so that the loop does not read it as an option. The next argument
        // is taken whatever it looks like: "--save --headless" names a folder "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Parsing goes on after --help, so a bad argument beside it still ends in the error and
        // not the help text.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--editor") {
            o.editor = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--log-stderr") {
            o.logToStderr = true;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--save") {
            if (!value(o.saveDir)) return false;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotFile)) return false;
        } else if (a == "--server") {
            if (!value(o.serverUrl)) return false;
            // Searching backwards from position 0 can match only at the start, which makes rfind a
            // prefix test. It is case-sensitive.
            if (o.serverUrl.rfind("http://", 0) != 0 && o.serverUrl.rfind("https://", 0) != 0) {
                error = "--server wants an http:// or https:// address";
                return false;
            }
            while (!o.serverUrl.empty() && o.serverUrl.back() == '/') o.serverUrl.pop_back();
        } else if (a == "--log") {
            if (!value(o.logFile)) return false;
        } else if (a == "--window") {
            if (!value(v)) return false;
            // Splits at the first x: "450x975" gives 450 and 975, while "450x975x2" fails because
            // ToInt refuses "975x2". Both sizes are stored only after both pass, so 0 keeps
            // meaning that no size was given.
            auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) || w < 16 ||
                h < 16 || w > 8192 || h > 8192) {
                error = "--window wants WxH, e.g. 450x975";
                return false;
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (a == "--safe-insets") {
            if (!value(v)) return false;
            // The top inset comes first, and 0 is allowed. The screen's height is not known yet,
            // so insets that exceed it together pass here and Driver::Main limits the result.
            auto comma = v.find(',');
            int top = 0, bottom = 0;
            if (comma == std::string::npos || !ToInt(v.substr(0, comma), top) ||
                !ToInt(v.substr(comma + 1), bottom) || top < 0 || bottom < 0 || top > 4096 || bottom > 4096) {
                error = "--safe-insets wants TOP,BOTTOM pixels, e.g. 132,102";
                return false;
            }
            o.safeTop = top;
            o.safeBottom = bottom;
        } else if (a == "--fixed-dt") {
            if (!value(v)) return false;
            double d = 0;
            // Zero is refused, since time would stand still; exactly 1 is accepted.
            if (!ToDouble(v, d) || d <= 0 || d > 1) {
                error = "--fixed-dt wants seconds between 0 and 1";
                return false;
            }
            o.fixedDt = d;
        } else if (a == "--clock") {
            if (!value(v)) return false;
            int64_t t = 0;
            if (!Engine::WallClock::ParseIso8601(v, t)) {
                error = "--clock wants an ISO-8601 time, e.g. 2026-12-30T08:00:00Z";
                return false;
            }
            // Being optional, the field tells a start at second 0 of the epoch from no --clock at
            // all.
            o.clockUtc = t;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            int n = 0;
            // A count of 0 is valid and differs from leaving the option out: the driver then runs
            // no frames where it would otherwise pick a default mode.
            if (!ToInt(v, n) || n < 0) {
                error = "--frames wants a count";
                return false;
            }
            o.frames = n;
        } else {
            // Bare words end here too, since no option is positional.
            error = "unknown argument: " + a;
            return false;
        }
    }
    return true;
}

}  // namespace DrelkGame
