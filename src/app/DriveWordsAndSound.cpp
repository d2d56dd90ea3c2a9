/*
 * Each handler fills the JSON reply and returns true, or writes a message to the error string and
 * returns false. Words and the language come from the localization manager, which may not exist
 * yet, so it is looked up again on each call. Sounds and haptics come from lists kept by the null
 * backends, and reading a list empties it, so a reply holds what was added since the one before.
 */
#include "app/DriveWordsAndSound.h"

#include "app/Drive.h"
#include "engine/NullBackends.h"
#include "engine/NullVibrator.h"
#include "engine/Runtime.h"
#include "profile/LanguageButton.h"
#include "profile/LocalizationManager.h"
#include "profile/UIFeedback.h"

namespace tessel::app {

using nlohmann::json;
using Tessel::Localization::LanguageButton;
using Tessel::Localization::LocalizationManager;

namespace {

// A missing key and a value of another type are refused alike; `out` is written only on success.
bool StringArg(const json& cmd, const char* key, std::string& out, std::string& error) {
    auto it = cmd.find(key);
    if (it == cmd.end() || !it->is_string()) {
        error = std::string("\"") + key + "\" must be a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Durations and strengths are added just for the kinds that carry them, so a reader must look at
// "call" first.
json VibratorCall(const engine::NullVibrator::Call& c) {
    json j = {{"call", c.KindName()}};
    if (c.kind == engine::NullVibrator::Call::Kind::OneShot) {
        j["milliseconds"] = c.milliseconds;
        j["amplitude"] = c.amplitude;
    } else if (c.kind == engine::NullVibrator::Call::Kind::Waveform) {
        j["timings"] = c.timings;
        j["amplitudes"] = c.amplitudes;
        j["repeat"] = c.repeat;
    }
    return j;
}

std::string ShippedCodes(const LocalizationManager& m) {
    std::string out;
    for (const auto& l : m.allLocalizedLanaguages) out += (out.empty() ? "" : ", ") + l.languageCode;
    return out;
}

}  // namespace

void AddWordsAndSoundCommands(Drive& drive) {
    // The handlers copy this pointer and outlive this function, so the runtime must last as long
    // as the commands can run.
    engine::Runtime* rt = &drive.runtime();
    drive.AddState("language", [](json& state) {
        LocalizationManager* m = LocalizationManager::Existing();
        // Null stands for both no manager and no valid current language.
        state["language"] = m && m->currentLanaguage.IsValid() ? json(m->currentLanaguage.languageCode) : json(nullptr);
    });
    drive.AddCommand("text", [](const json& c, json& r, std::string& e) {
        std::string tag;
        if (!StringArg(c, "tag", tag, e)) return false;
        LocalizationManager* m = LocalizationManager::Existing();
        // An unknown tag is no error: it replies with an empty text, and "exists" tells it from a
        // tag whose text is empty.
        const std::string* text = m ? m->FindText(tag) : nullptr;
        r["text"] = text ? *text : std::string();
        r["exists"] = text != nullptr;
        return true;
    });
    drive.AddCommand("sounds", [rt](const json&, json& r, std::string& e) {
        // The cast is also the test for a headless run, since only the null device keeps a list.
        auto* audio = dynamic_cast<engine::NullAudio*>(&rt->audio());
        if (!audio) {
            e = "this run plays real sound; sounds are recorded only headless";
            return false;
        }
        json names = json::array();
        for (const auto& p : audio->Plays()) names.push_back(p.clip);
        audio->ClearPlays();
        r["sounds"] = std::move(names);
        return true;
    });
    drive.AddCommand("haptics", [rt](const json&, json& r, std::string& e) {
        auto* vib = dynamic_cast<engine::NullVibrator*>(&rt->vibrator());
        if (!vib) {
            e = "this run has a real vibrator; haptic calls are recorded only headless";
            return false;
        }
        json calls = json::array();
        for (const auto& call : vib->Calls()) calls.push_back(VibratorCall(call));
        // Cleared only after the copy; a second call with no haptics in between replies with an
        // empty array.
        vib->ClearCalls();
        r["haptics"] = std::move(calls);
        return true;
    });
    drive.AddCommand("lang.set", [](const json& c, json& r, std::string& e) {
        std::string code;
        if (!StringArg(c, "code", code, e)) return false;
        LocalizationManager* m = LocalizationManager::Existing();
        if (!m || !m->hasInitialized) {
            e = "the languages are not loaded yet (they are 0.1 s after start)";
            return false;
        }
        const auto* lang = m->FindLanguage(code);
        if (!lang) {
            e = "no language \"" + code + "\" (shipped: " + ShippedCodes(*m) + ")";
            return false;
        }
        LanguageButton::PressLanguage(*lang, Tessel::UIFeedback::Existing(), m);
        // Read back from the manager after the press, so the reply shows the language now in
        // force, not the code asked for.
        r["language"] = m->currentLanaguage.languageCode;
        return true;
    });
}

}  // namespace tessel::app
