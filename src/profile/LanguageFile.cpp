/*
 * Turns an XML language file into a tag-to-text map, or into a message saying what is wrong and
 * where. Load reads the text and hands it to Parse, which collects the tags in a local map and
 * moves it to the caller only after the last element has passed. Since the output is cleared
 * first, a failure at any point leaves it empty.
 */
#include "profile/LanguageFile.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/Resources.h"

namespace Tessel::Localization {

namespace {

/// 1-based line number of a byte offset into `text`.
int LineAt(const std::string& text, ptrdiff_t offset) {
    if (offset < 0) return 1;
    const auto end = text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

std::string AtLine(const std::string& text, ptrdiff_t offset) { return "line " + std::to_string(LineAt(text, offset)); }

}  // namespace

bool LanguageFile::Parse(const std::string& xml, TagMap& out, std::string& problem) {
    out.clear();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        problem = std::string("not well-formed XML at ") + AtLine(xml, parsed.offset) + ": " + parsed.description();
        return false;
    }
    const pugi::xml_node root = doc.document_element();
    if (!root) {
        problem = "no root element";
        return false;
    }
    TagMap tags;
    std::unordered_map<std::string, ptrdiff_t> firstSeen;
    // Only direct children of the root named "string" are read; other elements are passed over.
    for (const pugi::xml_node node : root.children("string")) {
        const pugi::xml_attribute name = node.attribute("name");
        const pugi::xml_attribute text = node.attribute("text");
        // This tests that the attributes exist, not that they hold anything, so text="" is
        // accepted as an empty text.
        if (!name || !text) {
            problem = AtLine(xml, node.offset_debug()) + ": a <string> element lacks the \"" +
                      std::string(!name ? "name" : "text") + "\" attribute";
            return false;
        }
        const std::string tag = name.value();
        if (auto seen = firstSeen.find(tag); seen != firstSeen.end()) {
            problem = AtLine(xml, node.offset_debug()) + ": the tag \"" + tag + "\" is repeated (first on " +
                      AtLine(xml, seen->second) + ")";
            return false;
        }
        firstSeen.emplace(tag, node.offset_debug());
        tags.emplace(tag, text.value());
    }
    out = std::move(tags);
    return true;
}

bool LanguageFile::Load(const std::string& relativePath, TagMap& out, std::string& problem) {
    out.clear();
    std::string xml;
    if (!engine::Resources::ReadText(relativePath, xml)) {
        problem = "cannot be read";
        return false;
    }
    return Parse(xml, out, problem);
}

}  // namespace Tessel::Localization
