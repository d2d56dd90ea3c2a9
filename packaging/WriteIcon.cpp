// Writes the game's icon (the art's "app-icon", 256 by 256) as a PNG for the desktop entry:
//   tessel-write-icon FILE
// The icon is drawn by code like every other picture of the game, so it is made at build time
// rather than kept as a file.
#include <cstdio>
#include <string>

#include "art/Art.h"
#include "engine/sdl/SdlPng.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessel-write-icon FILE.png\n");
        return 2;
    }
    const auto sprites = art::MakeSprites();
    const auto it = sprites.find("app-icon");
    if (it == sprites.end() || !it->second || !it->second->texture) {
        std::fprintf(stderr, "tessel-write-icon: the art has no \"app-icon\"\n");
        return 1;
    }
    std::string error;
    if (!engine::sdl::SavePng(*it->second->texture, argv[1], error)) {
        std::fprintf(stderr, "tessel-write-icon: cannot write %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
