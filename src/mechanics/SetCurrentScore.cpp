/*
 * Polls the manager every LateUpdate and leaves the label alone when either reference is empty.
 */
#include "mechanics/SetCurrentScore.h"

#include <string>

#include "core/ScoreManager.h"

void SetCurrentScore::LateUpdate() {
    if (score && manager) score->text = std::to_string(manager->GetScore());
}
