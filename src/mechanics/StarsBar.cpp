/*
 * Swaps star pictures in place; RateTo never unlights a star, so lowering a rating needs Clear
 * first.
 */
#include "mechanics/StarsBar.h"

void StarsBar::RateTo(int number) {
    for (size_t i = 0; i < stars.size() && static_cast<int>(i) < number; ++i)
        if (stars[i]) stars[i]->sprite = star;
}

void StarsBar::Clear() {
    for (auto& s : stars)
        if (s) s->sprite = emptyStar;
}
