// Any bytes as a language file: the reader must refuse or accept them whole, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "profile/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Tessel::Localization::LanguageFile::TagMap tags{{"stale", "value"}};
    std::string problem;
    const bool ok = Tessel::Localization::LanguageFile::Parse(text, tags, problem);
    // A refused file leaves nothing behind and says why; an accepted one has no complaint
    // (what it holds replaced what the map held: a file may well define "stale" itself).
    if (!ok && (!tags.empty() || problem.empty())) std::abort();
    if (ok && !problem.empty()) std::abort();
    return 0;
}
