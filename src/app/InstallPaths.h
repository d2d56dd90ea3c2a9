#pragma once
// Where an installed game keeps its designer data: beside the program, in the standard layout
// (PREFIX/bin/tessel and PREFIX/share/tessel/assets).
#include <string>

namespace tessel::app {

/// The assets folder of an installed program (`exe`'s ../share/tessel/assets), or empty when
/// there is none (a program run from its build tree uses the source tree's).
std::string InstalledAssetsDir(const std::string& exe);

/// Points the resources at the installed assets when the running program has them; the
/// TESSEL_ASSETS variable still wins over both.
void UseInstalledAssets();

}  // namespace tessel::app
