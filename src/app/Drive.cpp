/*
 * Plays the game by text: each line is parsed as a JSON command, looked up by name and run by its
 * handler, and the outcome goes back as one line of JSON. Handlers for input turn positions into
 * window pixels, push events into the runtime and step it, so their effect is in place before the
 * reply is written. Commands and "state" members sit in tables that are filled when the drive is
 * built, the built-in ones first and the game's after them. RunDrive feeds the drive from standard
 * input until "quit", a signal or the end of input.
 */
#include "app/Drive.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/QuitSignals.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/ui/Layout.h"

namespace tessel::app {

using nlohmann::json;
using namespace engine;

namespace {

// A missing key and a value of the wrong type give the same error, worded for the reply. Handlers
// can return false straight after it, since `error` is already set.
bool NumberArg(const json& cmd, const char* key, double& out, std::string& error) {
    auto it = cmd.find(key);
    if (it == cmd.end() || !it->is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    out = it->get<double>();
    if (!std::isfinite(out)) {
        error = std::string("\"") + key + "\" must be finite";
        return false;
    }
    return true;
}

bool StringArg(const json& cmd, const char* key, std::string& out, std::string& error) {
    auto it = cmd.find(key);
    if (it == cmd.end() || !it->is_string()) {
        error = std::string("\"") + key + "\" must be a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

/// How deeply arrays and objects nest in a JSON text (brackets inside strings do not count).
int NestingDepth(const std::string& text) {
    // Works on the raw text so that Parse can refuse a deep line before the JSON library builds
    // anything from it. For {"a":[1,"]["]} the result is 2: the brackets inside the string are
    // passed over. Mismatched brackets are left for the parser to reject.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string.
            if (ch == '\\') ++i;
            else if (ch == '"') inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

void Drive::AddCommand(const std::string& name, Handler handler) { commands_[name] = std::move(handler); }

// Replacing a member keeps its place in the list, so the providers still run in the order in which
// the names were first added.
void Drive::AddState(const std::string& member, StateProvider provider) {
    for (auto& [m, p] : states_)
        if (m == member) {
            p = std::move(provider);
            return;
        }
    states_.emplace_back(member, std::move(provider));
}

// The checks run from cheap to costly: length, then depth, then the real parse. After true, `cmd`
// is an object whose "cmd" is a string, which HandleLine relies on when it reads the name without
// checking.
bool Drive::Parse(const std::string& line, json& cmd, std::string& error) {
    if (line.size() > kMaxLineBytes) {
        error = "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
        return false;
    }
    if (NestingDepth(line) > kMaxDepth) {
        error = "the line nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    // The last argument turns exceptions off: bad JSON comes back as a discarded value instead.
    cmd = json::parse(line, nullptr, false);
    if (cmd.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!cmd.is_object()) {
        error = "a command must be a JSON object";
        return false;
    }
    auto it = cmd.find("cmd");
    if (it == cmd.end() || !it->is_string()) {
        error = "missing \"cmd\" (a string)";
        return false;
    }
    return true;
}

// Screen points count y upwards from the bottom, window pixels downwards from the top, hence the
// flip: with a height of 960, a screen y of 200 becomes 760. Without a main camera it returns
// false and leaves the outputs alone.
bool Drive::WorldToWindow(Runtime& rt, const Vector3& world, float& wx, float& wy) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    const Vector3 screen = cam->WorldToScreenPoint(world);
    wx = screen.x;
    wy = static_cast<float>(rt.screenHeight()) - screen.y;
    return true;
}

bool Drive::CanvasToWindow(Runtime& rt, float x, float y, float& wx, float& wy) {
    Canvas* canvas = rt.scene().FindObjectOfType<Canvas>();
    if (!canvas) return false;
    const RectTransform* ct = canvas->rectTransform();
    const Rect r = ct->rect();
    // The canvas rect has its origin at the lower left with y going up, so y is taken off its top
    // edge. In a rect from (-270, -480) of size 540x960, the layout point (10, 20) becomes (-260,
    // 460).
    return WorldToWindow(rt, ct->TransformPoint({r.x + x, r.y + r.height - y, 0}), wx, wy);
}

bool Drive::CanvasToWindow(float x, float y, float& wx, float& wy) {
    Runtime* rt = Runtime::Current();
    return rt && CanvasToWindow(*rt, x, y, wx, wy);
}

bool Drive::ObjectCentre(Runtime& rt, const GameObject* go, float& wx, float& wy) {
    if (!go) return false;
    Vector3 world;
    // A box's position is its pivot, which need not be its middle, so the centre of the rect is
    // used where there is one.
    if (const RectTransform* r = go->rectTransform()) world = r->TransformPoint({r->rect().center().x, r->rect().center().y, 0});
    else world = go->transform()->position();
    return WorldToWindow(rt, world, wx, wy);
}

bool Drive::ObjectCentre(const GameObject* go, float& wx, float& wy) {
    Runtime* rt = Runtime::Current();
    return rt && ObjectCentre(*rt, go, wx, wy);
}

// The step between the two events puts press and release in different frames; the second step lets
// the release be handled before the caller goes on.
void Drive::TapAt(Runtime& rt, float wx, float wy) {
    rt.PushInput(InputEvent{InputEvent::Type::PointerDown, 0, wx, wy});
    rt.Step(1);
    rt.PushInput(InputEvent{InputEvent::Type::PointerUp, 0, wx, wy});
    rt.Step(1);
}

// The runtime is held by reference and must outlive the drive.
Drive::Drive(Runtime& runtime) : runtime_(runtime) { AddBuiltins(); }

void Drive::AddBuiltins() {
    AddCommand("advance", [this](const json& c, json&, std::string& e) {
        double s;
        if (!NumberArg(c, "seconds", s, e)) return false;
        // A longer wait is refused, not cut short; a caller splits it into several commands.
        if (s < 0 || s > 3600) {
            e = "\"seconds\" must be between 0 and 3600";
            return false;
        }
        runtime_.Advance(s);
        return true;
    });
    // Takes canvas layout units, not window pixels. Each command costs one frame, so a drag is a
    // "down", some "move"s and an "up" sent one by one.
    AddCommand("pointer", [this](const json& c, json&, std::string& e) {
        std::string phase;
        double x, y;
        if (!StringArg(c, "phase", phase, e) || !NumberArg(c, "x", x, e) || !NumberArg(c, "y", y, e)) return false;
        InputEvent ev;
        if (phase == "down") ev.type = InputEvent::Type::PointerDown;
        else if (phase == "move") ev.type = InputEvent::Type::PointerMove;
        else if (phase == "up") ev.type = InputEvent::Type::PointerUp;
        else {
            e = "\"phase\" must be down, move or up";
            return false;
        }
        if (!CanvasToWindow(runtime_, static_cast<float>(x), static_cast<float>(y), ev.x, ev.y)) {
            e = "the scene has no camera and canvas";
            return false;
        }
        runtime_.PushInput(ev);
        runtime_.Step(1);
        return true;
    });
    AddCommand("tap", [this](const json& c, json&, std::string& e) {
        std::string name;
        if (!StringArg(c, "object", name, e)) return false;
        GameObject* go = runtime_.scene().Find(name);
        float wx, wy;
        if (!go || !ObjectCentre(runtime_, go, wx, wy)) {
            e = "no active object named \"" + name + "\"";
            return false;
        }
        // The press goes to the point where the object's centre is now, as a player's finger
        // would, not to the object itself.
        TapAt(runtime_, wx, wy);
        return true;
    });
    AddCommand("key", [this](const json& c, json&, std::string& e) {
        std::string name;
        if (!StringArg(c, "name", name, e)) return false;
        if (name != "back") {
            e = "unknown key \"" + name + "\" (known: back)";
            return false;
        }
        runtime_.PushInput(InputEvent{InputEvent::Type::BackKey});
        runtime_.Step(1);
        return true;
    });
    AddCommand("objects", [this](const json&, json& r, std::string&) {
        json names = json::array();
        runtime_.scene().ForEachObject([&](GameObject* g) { names.push_back(g->name); }, false);
        r["objects"] = std::move(names);
        return true;
    });
    AddCommand("prefs.get", [](const json& c, json& r, std::string& e) {
        std::string key;
        if (!StringArg(c, "key", key, e)) return false;
        IPrefsStore& store = Prefs::Store();
        int iv;
        std::string sv;
        // "exists" is always in the reply. The value is tried as a whole number first and as a
        // string only if that fails, so a reply never holds both.
        r["exists"] = store.HasKey(key);
        if (store.GetInt(key, iv)) r["int"] = iv;
        else if (store.GetString(key, sv)) r["string"] = sv;
        return true;
    });
    AddCommand("prefs.set", [](const json& c, json&, std::string& e) {
        std::string key;
        if (!StringArg(c, "key", key, e)) return false;
        // When "int" is present it decides alone: a bad one is an error even if "string" is given
        // too. A number written as 2.0 is a float to the JSON library and is refused.
        if (auto it = c.find("int"); it != c.end()) {
            if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
                e = "\"int\" must be a 32-bit whole number";
                return false;
            }
            Prefs::SetInt(key, it->get<int>());
            return true;
        }
        if (auto it = c.find("string"); it != c.end() && it->is_string()) {
            Prefs::SetString(key, it->get<std::string>());
            return true;
        }
        e = "give \"int\" (a whole number) or \"string\"";
        return false;
    });
    AddCommand("prefs.delete", [](const json& c, json&, std::string& e) {
        std::string key;
        if (!StringArg(c, "key", key, e)) return false;
        Prefs::DeleteKey(key);
        return true;
    });
    AddCommand("state", [this](const json&, json& r, std::string&) {
        json st = json::object();
        for (auto& [member, provider] : states_) provider(st);
        r["state"] = std::move(st);
        return true;
    });
    AddCommand("quit", [this](const json&, json&, std::string&) {
        // Only sets the flag, so "quit" still gets its reply before RunDrive's loop ends.
        quit_ = true;
        return true;
    });
    // Comes last, so a game command with the name of a built-in one replaces it.
    AddGameCommands(*this);
}

// Returns a reply for whatever line it is given. A handler adds to `reply`, but on failure a fresh
// object is sent, so nothing it had half filled in gets out.
std::string Drive::HandleLine(const std::string& line) {
    json cmd;
    std::string error;
    json reply = {{"ok", true}};
    if (Parse(line, cmd, error)) {
        const std::string name = cmd["cmd"].get<std::string>();
        auto it = commands_.find(name);
        if (it == commands_.end()) {
            error = "unknown command \"" + name + "\"";
        } else if (it->second(cmd, reply, error)) {
            // Object names and echoed input may hold bytes that are not valid UTF-8. By default
            // dump throws on them; this setting writes a replacement character instead.
            return reply.dump(-1, ' ', false, json::error_handler_t::replace);
        }
    }
    if (error.empty()) error = "the command failed";
    return json{{"ok", false}, {"error", error}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool Drive::ReadLine(std::istream& in, std::string& line, int fd) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return false;
    for (;;) {
        // Waits only when the buffer is used up, so lines that have already arrived are served
        // first. With the default `fd` of -1 there is no waiting here and the read itself blocks.
        if (fd >= 0 && buffer->in_avail() == 0 && !WaitForInput(in, fd)) return false;
        const int ch = buffer->sbumpc();
        if (ch == std::char_traits<char>::eof()) {
            // Reading from the buffer directly bypasses the stream's own state, so the end is
            // marked by hand. A last line without a newline still counts.
            in.setstate(std::ios::eofbit);
            return !line.empty();
        }
        if (ch == '\n') return true;
        // The test allows one byte past the limit on purpose: a line cut at exactly the limit
        // would pass Parse's length check as if it were whole.
        if (line.size() <= kMaxLineBytes) line.push_back(static_cast<char>(ch));
    }
}

int RunDrive(Runtime& runtime) {
    Drive drive(runtime);
    std::string line;
    // Gives std::cin a buffer of its own, apart from C's stdio, which ReadLine then asks for
    // waiting bytes. It must come before the first read.
    std::ios::sync_with_stdio(false);
    // A signal ends the session as "quit" does (the program must not die with a move unsaved).
    CatchQuitSignals();
    while (!drive.quit() && Drive::ReadLine(std::cin, line, 0)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines are skipped without a reply, so a client must not wait for one.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // Flushed after each reply, because a client on a pipe usually waits for it before sending
        // its next command.
        std::cout << drive.HandleLine(line) << '\n' << std::flush;
    }
    engine::Application::Quit();  // every way out writes the last-access time
    return 0;
}

}  // namespace tessel::app
