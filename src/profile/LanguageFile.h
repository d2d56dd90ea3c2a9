#pragma once
// Reading one language file: an XML document whose root holds <string name="txtOk" text="OK"/>
// elements. A file is taken whole or not at all, so that a broken translation never leaves
// half a screen in one language and half in another.
#include <string>
#include <unordered_map>

namespace Tessel::Localization {

class LanguageFile {
public:
    using TagMap = std::unordered_map<std::string, std::string>;

    /// Reads the tags of `xml` into `out` (replacing what it held). False, with `out` empty and
    /// `problem` saying what is wrong and on which line, when the text is not well-formed XML,
    /// a <string> element lacks "name" or "text", or a tag appears twice.
    static bool Parse(const std::string& xml, TagMap& out, std::string& problem);

    /// Reads the file at `relativePath` under the assets folder; false with `problem` set when
    /// it cannot be read or Parse refuses it.
    static bool Load(const std::string& relativePath, TagMap& out, std::string& problem);
};

}  // namespace Tessel::Localization
