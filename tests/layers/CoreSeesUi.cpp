// Compiled as a file of src/core: the screen controller sits above it, out of reach.
#include "ui/UIController.h"

int CoreSeesUi() { return 0; }
