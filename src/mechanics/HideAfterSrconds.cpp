/*
 * Every enable starts a coroutine that waits, then deactivates its own object.
 */
#include "mechanics/HideAfterSrconds.h"

using namespace engine;

void HideAfterSrconds::OnEnable() { StartCoroutine(HideLater()); }

Coroutine HideAfterSrconds::HideLater() {
    co_await Seconds(seconds);
    gameObject()->SetActive(false);
}
