/*
 * Turns the program's arguments into a CommandLine, or into one message saying what is wrong with
 * them. ParseCommandLine walks the arguments once, handing numbers and sizes to small strict
 * parsers that accept a text only when all of it is used up. Once every option is known, it checks
 * which of them may go together, so the order of the arguments does not matter there. The first
 * problem ends the parse, and fields set before it keep their new values, so the result is for use
 * only after true.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

#include "app/Bot.h"

namespace tessel::app {

namespace {
// Accepts plain decimal digits only: from_chars takes no leading space, plus sign or, for an
// unsigned type, minus sign. The pointer test refuses trailing text ("12a" stops at the "a"), and
// a number beyond 64 bits comes back as an error code.
bool ParseUnsigned(const std::string& s, uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
// std::stod throws when there is no number or it is out of range, and the catch turns that into
// false. `used` counts the characters read, so "1.5s" fails with 3 of 4 used. NaN fails too, since
// every comparison with it is false.
bool ParseSeconds(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && out >= 0 && out < 1e6;
    } catch (...) {
        return false;
    }
}
// Splits at the first "x": "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number. A missing side is an empty text, which ParseUnsigned refuses. Both outputs
// stay untouched unless the whole size is valid.
bool ParseSize(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    if (x == std::string::npos) return false;
    uint64_t a, b;
    if (!ParseUnsigned(s.substr(0, x), a) || !ParseUnsigned(s.substr(x + 1), b)) return false;
    // The range is tested while the values are still 64 bits wide, so the casts to int below
    // cannot cut a huge number down to one that looks valid.
    if (a < 160 || b < 160 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
}  // namespace

// The defaults are typed into this text, not read from CommandLine: a change to the size, the
// screenshot time, the pace, the jobs or the bot there must be repeated here.
std::string Usage() {
    return "Usage: tessel [options]\n"
           "  --headless             run with no window and no sound\n"
           "  --screenshot FILE      draw the game offscreen and write one frame as PNG, then quit\n"
           "  --after SECONDS        game time to run before the screenshot (default 1)\n"
           "  --size WxH             window or screenshot size in pixels (default 540x960)\n"
           "  --data-dir DIR         where saved games and settings live\n"
           "                         (default $XDG_DATA_HOME/tessel, else ~/.local/share/tessel)\n"
           "  --seed N               make a run repeat exactly\n"
           "  --lang CODE            interface language for this run (en, de, fr, es, pt, ru, ...)\n"
           "  --mode NAME            start a game of this mode (Mode_6X6, Mode_8X8, Mode_9X9,\n"
           "                         Mode_12X12, MetaGame); without it the home screen opens\n"
           "  --simulate N           play N games headless with a bot and print a JSON summary\n"
           "                         (needs --mode; takes --seed, default 1)\n"
           "  --bot NAME             the simulator's bot: greedy (the default), random, smart (plans the\n"
           "                         whole tray), expert (keeps many more plans at each step),\n"
           "                         novice[:SKILL] (a beginner who sees a line to clear with the\n"
           "                         chance SKILL, default 0.5) or careful[:SLIP] (the smart bot,\n"
           "                         taking a weaker move with the chance SLIP, default 0.1)\n"
           "  --through-scene        simulate through the real scene and pointer (default: the rules alone)\n"
           "  --pace SECONDS         game seconds one simulated move takes on the rules alone (default 0.7)\n"
           "  --jobs J               play the simulated games in J processes (default 1)\n"
           "  --accept-rescue        the simulator's bot accepts the rescue offer\n"
           "  --games-file FILE      also write one JSON line per simulated game to FILE\n"
           "  --drive                read JSON commands on standard input, answer on standard output\n"
           "  --replay CODE          check a replay's code (a damaged one, one of an unknown version or\n"
           "                         for other designer data is refused, exit status 2)\n"
           "  --version              print the version\n"
           "  --help                 print this text\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option as its value, whatever it looks like, even if it
        // starts with dashes. It advances the loop's own index: for "--seed 7 --drive" the index
        // goes from 0 to 1 here and the loop moves on to 2, so "7" is never read as an option. `a`
        // was bound before that and still names the option in messages.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--version") out.version = true;
        else if (a == "--headless") out.headless = true;
        else if (a == "--drive") out.drive = true;
        else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--after") {
            if (!value(v)) return false;
            if (!ParseSeconds(v, out.after)) {
                error = "--after takes a number of seconds, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!ParseSize(v, out.width, out.height)) {
                error = "--size takes WIDTHxHEIGHT in pixels (160 to 8192), not \"" + v + "\"";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            uint64_t s;
            if (!ParseUnsigned(v, s)) {
                error = "--seed takes a whole number, not \"" + v + "\"";
                return false;
            }
            out.seed = s;
        } else if (a == "--lang") {
            if (!value(out.lang)) return false;
        } else if (a == "--mode") {
            if (!value(out.mode)) return false;
        } else if (a == "--simulate" || a == "--jobs") {
            if (!value(v)) return false;
            uint64_t n;
            // Both limits fit in an int, so the cast below loses nothing. Zero is refused because
            // a `simulate` of 0 means that the simulator is off.
            const uint64_t top = a == "--jobs" ? 256 : 100000000;
            if (!ParseUnsigned(v, n) || n < 1 || n > top) {
                error = a + " takes a whole number from 1 to " + std::to_string(top) + ", not \"" + v + "\"";
                return false;
            }
            (a == "--jobs" ? out.jobs : out.simulate) = static_cast<int>(n);
        } else if (a == "--bot") {
            if (!value(out.bot)) return false;
            // The parsed kind is thrown away; this only checks the name early. `out.bot` keeps the
            // full text, including a suffix such as ":0.3", to be parsed again where the bot is
            // made.
            if (Bot::Kind kind; !Bot::ParseKind(out.bot, kind)) {
                error = std::string("--bot takes ") + Bot::KindNames() + ", not \"" + out.bot + "\"";
                return false;
            }
        } else if (a == "--through-scene") {
            out.throughScene = true;
        } else if (a == "--pace") {
            if (!value(v)) return false;
            char* end = nullptr;
            const double p = std::strtod(v.c_str(), &end);
            // The range is written as a negated "inside" test so that NaN, which strtod accepts,
            // is refused as well. The end pointer must reach the end of the text, so "0.7s" fails.
            if (v.empty() || end != v.c_str() + v.size() || !(p >= 0.01 && p <= 60)) {
                error = "--pace takes the game seconds of one move, from 0.01 to 60, not \"" + v + "\"";
                return false;
            }
            out.pace = p;
        } else if (a == "--accept-rescue") {
            out.acceptRescue = true;
        } else if (a == "--replay") {
            if (!value(v)) return false;
            out.replay = v;
        } else if (a == "--games-file") {
            if (!value(out.gamesFile)) return false;
            if (out.gamesFile.empty()) {
                error = "--games-file needs the path of a file to write";
                return false;
            }
        } else {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    // From here on the options are checked against each other. An empty `screenshot` or `mode`
    // counts as not given.
    if (out.simulate > 0 && (out.drive || !out.screenshot.empty())) {
        error = "--simulate cannot be combined with --drive or --screenshot";
        return false;
    }
    // There is no flag for "--pace was given": a value other than the default stands for it. The
    // 0.7 here and in the check further down must therefore stay equal to the initial value of
    // `pace` in CommandLine, or every plain start would be refused.
    if (out.simulate == 0 && (out.throughScene || out.pace != 0.7)) {
        error = "--through-scene and --pace go with --simulate";
        return false;
    }
    if (out.simulate == 0 && !out.gamesFile.empty()) {
        error = "--games-file goes with --simulate";
        return false;
    }
    if (out.simulate > 0 && out.throughScene && out.pace != 0.7) {
        error = "--pace sets the time of a move on the rules alone; through the scene the game's own clock runs";
        return false;
    }
    if (out.simulate > 0 && out.mode.empty()) {
        error = "--simulate needs --mode (Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12 or MetaGame)";
        return false;
    }
    // `replay` is an optional, so this asks whether the option was given at all; even an empty
    // code counts.
    if (out.replay && (out.simulate > 0 || out.drive || !out.screenshot.empty())) {
        error = "--replay cannot be combined with --simulate, --drive or --screenshot";
        return false;
    }
    if (out.drive && !out.screenshot.empty()) {
        error = "--drive and --screenshot cannot be combined";
        return false;
    }
    return true;
}

}  // namespace tessel::app
