#include "engine/Statics.h"

#include <map>

namespace engine {

namespace {
std::map<int, std::function<void()>>& Registry() {
    // Never destroyed: statics of other translation units unregister during exit.
    static auto* r = new std::map<int, std::function<void()>>();
    return *r;
}
int gNextId = 1;
}  // namespace

int Statics::Register(std::function<void()> reset) {
    int id = gNextId++;
    Registry().emplace(id, std::move(reset));
    return id;
}

void Statics::Unregister(int id) { Registry().erase(id); }

void Statics::ResetAll() {
    // Copy: a reset may register or unregister others.
    auto copy = Registry();
    for (auto& [id, fn] : copy) fn();
}

}  // namespace engine
