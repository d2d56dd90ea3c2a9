// Compiled as a file of src/core: a folder below it is in reach.
#include "profile/ProfileManager.h"

int CoreSeesProfile() { return Tessel::ProfileManager::kFlag.highest; }
