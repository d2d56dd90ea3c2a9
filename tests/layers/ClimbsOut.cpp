// A file that reaches a higher folder beside its own: the include check refuses it.
#include "../ui/UIController.h"
