/*
 * Classifies an address by its scheme, refusing unlisted ones, and prepares one for display.
 */
#include "engine/Address.h"

#include <cctype>

namespace engine {

namespace {

// Only `s` is lowered, so `prefix` must be given in lower case; an `s` shorter than it fails.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

AddressKind KindOfAddress(const std::string& url) {
    size_t schemeEnd = 0;
    AddressKind kind = AddressKind::None;
    if (StartsWithNoCase(url, "http://")) schemeEnd = 7, kind = AddressKind::Web;
    else if (StartsWithNoCase(url, "https://")) schemeEnd = 8, kind = AddressKind::Web;
    else if (StartsWithNoCase(url, "mailto:")) schemeEnd = 7, kind = AddressKind::Mail;
    else return AddressKind::None;
    if (url.size() == schemeEnd) return AddressKind::None;
    // The unsigned cast lets bytes from 0x80 up pass; as negative signed chars they would count as
    // below 0x20.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return AddressKind::None;
    return kind;
}

std::string PrintableAddress(const std::string& url) {
    std::string out = url.substr(0, 200);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

}  // namespace engine
