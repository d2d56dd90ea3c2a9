/*
 * Requests the main scene on Start, if a runtime is current.
 */
#include "mechanics/Loader.h"

#include "engine/Runtime.h"

void Loader::Start() {
    if (engine::Runtime* rt = engine::Runtime::Current()) rt->LoadScene(kMainScene);
}
