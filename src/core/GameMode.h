#pragma once
// The modes are shared by every folder and live in utils; this name stays for the board and
// tray sources until they next change.
#include "utils/GameMode.h"
