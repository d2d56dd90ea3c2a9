#include "app/InstallPaths.h"

#include <filesystem>
#include <system_error>

#include "engine/Resources.h"

namespace tessel::app {

std::string InstalledAssetsDir(const std::string& exe) {
    if (exe.empty()) return "";
    std::error_code ec;
    const std::filesystem::path dir =
        std::filesystem::path(exe).parent_path().parent_path() / "share" / "tessel" / "assets";
    // The settings folder is what every start needs; a bare share/tessel is not an install.
    if (!std::filesystem::is_directory(dir / "settings", ec)) return "";
    return dir.lexically_normal().string();
}

void UseInstalledAssets() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    const std::string dir = InstalledAssetsDir(exe.string());
    if (!dir.empty()) engine::Resources::SetAssetsDir(dir);
}

}  // namespace tessel::app
