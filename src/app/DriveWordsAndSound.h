#pragma once
// The drive protocol's words and sound: the current language, texts by tag, the sounds played
// and the haptic calls made, and switching language as its button does.

namespace tessel::app {

/// Adds "language" to "state" and the commands "text", "sounds", "haptics" and "lang.set".
void RegisterWordsAndSoundDrive();

}  // namespace tessel::app
