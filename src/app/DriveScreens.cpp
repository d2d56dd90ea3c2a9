/*
 * Tells which screens and pop-ups are open, and presses buttons and the back key as a player
 * would. A press goes through three gates: the name must lead to one active, interactable button,
 * its centre must lie on the screen, and a raycast at that centre must hit the button itself. Only
 * then is a tap sent, so a button that a finger could not reach gives an error instead of a silent
 * miss.
 */
#include "app/DriveScreens.h"

#include <string>
#include <vector>

#include "app/Drive.h"
#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Pointer.h"
#include "ui/UIController.h"
#include "utils/InputManager.h"

namespace tessel::app {

using nlohmann::json;
using namespace engine;

namespace {

json Stack() {
    Tessel::UIController* ui = Tessel::UIController::Existing();
    return ui ? json(ui->screenStack) : json::array();
}

json Popups() {
    Tessel::UIController* ui = Tessel::UIController::Existing();
    return ui ? json(ui->orderedPopupStack) : json::array();
}

/// "Canvas/GameOver/Holder/Card/BtnReplay": enough to tell two buttons of one name apart.
std::string PathOf(const GameObject* go) {
    // Built from the object up to its root, each parent's name being put in front.
    std::string path = go->name;
    for (const GameObject* p = go->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// Climbs from `hit` to the root, so a hit on a button's label or icon counts as a hit on the
// button. A null `hit` gives false.
bool IsSelfOrChild(const GameObject* hit, const GameObject* of) {
    for (const GameObject* p = hit; p; p = p->parent())
        if (p == of) return true;
    return false;
}

/// The one button `name` (or the index-th active one) that a tap would reach, or an error.
Button* FindPressable(Scene& scene, const json& cmd, std::string& error) {
    auto it = cmd.find("name");
    if (it == cmd.end() || !it->is_string()) {
        error = "\"name\" must be a string (the button's object name)";
        return nullptr;
    }
    const std::string name = it->get<std::string>();
    // Two lists, so that a name that does not exist and a button whose screen is closed give
    // different errors.
    std::vector<Button*> all, active;
    scene.ForEachObject([&](GameObject* g) {
        if (g->name != name) return;
        if (Button* b = g->GetComponent<Button>()) {
            all.push_back(b);
            if (g->activeInHierarchy()) active.push_back(b);
        }
    });
    if (all.empty()) {
        error = "no button named \"" + name + "\"";
        return nullptr;
    }
    if (active.empty()) {
        error = "the button \"" + name + "\" is not active (its screen is closed)";
        return nullptr;
    }
    Button* chosen = active.front();
    if (auto idx = cmd.find("index"); idx != cmd.end()) {
        // "index" counts the active buttons only, in the order the scene visits them. With three
        // buttons of one name and one of them inactive, 0 and 1 are accepted and 2 is refused.
        if (!idx->is_number_integer() || idx->get<int64_t>() < 0 || idx->get<int64_t>() >= static_cast<int64_t>(active.size())) {
            error = "\"index\" must be a whole number from 0 to " + std::to_string(active.size() - 1);
            return nullptr;
        }
        chosen = active[static_cast<size_t>(idx->get<int64_t>())];
    } else if (active.size() > 1) {
        // Without "index" the press is refused rather than guessed; the error lists each
        // candidate's path beside the index that picks it.
        error = "several active buttons are named \"" + name + "\"; give \"index\":";
        for (size_t i = 0; i < active.size(); ++i)
            error += (i ? ", " : " ") + std::to_string(i) + " = " + PathOf(active[i]->gameObject());
        return nullptr;
    }
    if (!chosen->IsInteractable()) {
        error = "the button \"" + name + "\" is not interactable";
        return nullptr;
    }
    // Tested last, since this is the one refusal that passes by itself as the clock advances.
    if (!Tessel::InputManager::IsTouchAvailable() || !EventSystem::current()) {
        error = "input is closed for a moment after the last press (touch gate); advance the clock and press again";
        return nullptr;
    }
    return chosen;
}

}  // namespace

void AddScreensCommands(Drive& drive) {
    // The lambdas below keep this pointer, so the runtime must live as long as the commands can be
    // called.
    Runtime* rt = &drive.runtime();
    drive.AddState("screens", [](json& st) { st["screens"] = Stack(); });
    drive.AddState("popups", [](json& st) { st["popups"] = Popups(); });
    drive.AddCommand("screens", [](const json&, json& r, std::string&) {
        Tessel::UIController* ui = Tessel::UIController::Existing();
        r["stack"] = Stack();
        r["popups"] = Popups();
        r["top"] = ui ? ui->Peek() : std::string();
        return true;
    });
    drive.AddCommand("press", [rt](const json& c, json&, std::string& e) {
        Button* button = FindPressable(rt->scene(), c, e);
        if (!button) return false;
        float wx, wy;
        if (!Drive::ObjectCentre(*rt, button->gameObject(), wx, wy)) {
            e = "the button \"" + button->gameObject()->name + "\" has no place on the screen";
            return false;
        }
        // Window y runs down from the top while the raycast's y runs up from the bottom: on a
        // screen 1000 high, a centre at window y 200 is cast at 800. The tap below takes the
        // window point unflipped.
        const Vector2 screen{wx, static_cast<float>(rt->screenHeight()) - wy};
        GameObject* top = EventSystem::RaycastTop(screen);
        if (!IsSelfOrChild(top, button->gameObject())) {
            e = "the button \"" + button->gameObject()->name + "\" is covered by \"" + (top ? PathOf(top) : "nothing") + "\"";
            return false;
        }
        Drive::TapAt(*rt, wx, wy);
        return true;
    });
    drive.AddCommand("back", [rt](const json&, json&, std::string&) {
        rt->PushInput(InputEvent{InputEvent::Type::BackKey});
        // The key is only queued until a frame runs; this step lets it take effect before the
        // reply.
        rt->Step(1);
        return true;
    });
}

}  // namespace tessel::app
