/*
 * Collects form parts as text, each introduced by the same random boundary, and closes them when
 * the body is asked for.
 */
#include "platform/net/MultipartForm.h"

#include <fmt/core.h>

#include "platform/net/RandomToken.h"
#include "platform/net/UrlText.h"

namespace platform {
namespace {

/// Escapes, as browsers do, what would end a quoted name or its header line.
std::string quoted(std::string_view name) {
    std::string text = "\"";
    for (const char c : name) {
        const std::string character(1, c);
        // The name a"b becomes "a%22b".
        text += c == '"' || c == '\r' || c == '\n' ? percentEncode(character) : character;
    }
    return text + "\"";
}

} // namespace

// The boundary is fixed from the start, because every part and the content type must carry the
// same one.
MultipartForm::MultipartForm() : _boundary(randomToken()) {}

void MultipartForm::addField(std::string_view name, std::string_view value) {
    addPart(name, "", value);
}

void MultipartForm::addFile(std::string_view name, std::string_view fileName, std::string_view type,
                            std::string_view content) {
    // The file name continues the disposition line, and the type follows on a line of its own.
    addPart(name, fmt::format("; filename={}\r\nContent-Type: {}", quoted(fileName), type), content);
}

std::string MultipartForm::contentType() const {
    return "multipart/form-data; boundary=" + _boundary;
}

std::string MultipartForm::body() const {
    // The closing line is not stored, so parts can still be added afterwards.
    return fmt::format("{}--{}--\r\n", _parts, _boundary);
}

void MultipartForm::addPart(std::string_view name, std::string_view restOfHead, std::string_view content) {
    // The empty line ends the head. The last line break belongs to the next boundary, not to the
    // content.
    _parts += fmt::format("--{}\r\nContent-Disposition: form-data; name={}{}\r\n\r\n{}\r\n", _boundary, quoted(name),
                          restOfHead, content);
}

} // namespace platform
