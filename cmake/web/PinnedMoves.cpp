// The simulator's pinned moves played by the WebAssembly build (PinnedMoves.html beside it, in
// headless Chromium, from the browser test): the rules, the random mapping and the bots as the
// page's compiler builds them must play the moves the desktop plays. One line a case, then
// "N of M cases play their pinned moves"; the exit status is 0 when all do.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "scenarios/PinnedMoves.h"

int main() {
    engine::Resources::SetAssetsDir("/assets");
    int passed = 0, failed = 0;
    for (const pinned_moves::Case& c : pinned_moves::kCases) {
        const tessel::app::SimOptions o = pinned_moves::Options(c);
        std::vector<tessel::app::SimGameResult> results;
        std::string error, hash;
        if (tessel::app::Simulator::Run(o, results, error))
            hash = tessel::app::Simulator::Summarize(o, results, 1.0).value("movesHash", "");
        const bool same = hash == c.hash;
        ++(same ? passed : failed);
        std::printf("%s %s %s: %s%s%s\n", same ? "ok  " : "FAIL", GameModeName(c.mode).c_str(), tessel::app::Bot::Name(c.bot),
                    hash.empty() ? error.c_str() : hash.c_str(), same ? "" : ", pinned ", same ? "" : c.hash);
    }
    std::printf("%d of %d cases play their pinned moves\n", passed, passed + failed);
    return failed == 0 ? 0 : 1;
}
