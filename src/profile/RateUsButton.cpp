#include "profile/RateUsButton.h"

#include "engine/Runtime.h"
#include "profile/ReviewAppScreen.h"

namespace Tessel {

using namespace engine;

void RateUsButton::RateUs() {
    StopAllCoroutines();
    StartCoroutine(RateUsSequence());
}

void RateUsButton::NoThanks() {
    StopAllCoroutines();
    Hide();
}

Coroutine RateUsButton::RateUsSequence() {
    co_await RealSeconds(kStoreDelay);
    // The page first: hiding the popup may end this sequence when it sits on the popup.
    const std::string url = ReviewAppScreen::GameStorePageURL();
    if (Runtime* rt = Runtime::Current(); rt && !url.empty()) rt->platform().OpenURL(url);
    Hide();
}

void RateUsButton::Hide() {
    if (onHide) onHide();
    if (RateUsPanel) RateUsPanel->SetActive(false);
}

}  // namespace Tessel
