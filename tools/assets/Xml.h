/*
 * Loads, saves and extends pugixml documents, turning the library's failure results into
 * exceptions that name the file.
 */
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <stdexcept>

namespace assets {

// The returned document owns its nodes, so a caller must keep it for as long as it uses a node
// from it.
inline pugi::xml_document loadXml(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
        throw std::runtime_error(file.string() + ": " + result.description() + " at byte " +
                                 std::to_string(result.offset));
    }
    return document;
}

inline void saveXml(const pugi::xml_document& document, const std::filesystem::path& file) {
    // A bare name such as `a.xml` has an empty parent path; making it absolute first gives the
    // current folder instead.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!document.save_file(file.c_str(), "  ")) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

/// Appends an element whose attributes are all whole numbers.
inline pugi::xml_node appendElement(pugi::xml_node parent, const char* name,
                                    std::initializer_list<std::pair<const char*, int>> attributes) {
    pugi::xml_node element = parent.append_child(name);
    for (const auto& [attribute, value] : attributes) {
        element.append_attribute(attribute) = value;
    }
    return element;
}

} // namespace assets
