#pragma once
// The two kinds of shared dialogue: one confirm button, or a yes/no pair.
namespace Tessel {

enum class CommonDialogueMessageType : int { Info = 0, Confirmation = 1 };

}  // namespace Tessel
