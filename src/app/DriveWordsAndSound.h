#pragma once
// The drive protocol's words and sound: the current language, texts by tag, the sounds played
// and the haptic calls made, and switching language as its button does.

namespace tessel::app {

class Drive;

/// Adds to `drive` the member "language" of "state" and the commands "text", "sounds", "haptics"
/// and "lang.set".
void AddWordsAndSoundCommands(Drive& drive);

}  // namespace tessel::app
