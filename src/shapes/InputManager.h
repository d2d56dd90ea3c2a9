#pragma once
// The touch gate is asked by every button and lives in utils; this name stays for the board and
// tray sources until they next change.
#include "utils/InputManager.h"
