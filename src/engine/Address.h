#pragma once
// Which addresses the game hands to the system's handler. Anything but a web page or a mail
// address could start a program or read a local file, so it is never opened, and designer data
// that names one is refused at start-up with this same rule.
#include <string>

namespace engine {

enum class AddressKind {
    None,  ///< not opened: another scheme, nothing after the scheme, or white space or control characters
    Web,   ///< http:// or https://
    Mail,  ///< mailto:
};

/// What `url` is to the platform (the scheme in any letter case).
AddressKind KindOfAddress(const std::string& url);
/// The address as a message may show it, on one line: at most 200 characters, control
/// characters as '?'.
std::string PrintableAddress(const std::string& url);

}  // namespace engine
