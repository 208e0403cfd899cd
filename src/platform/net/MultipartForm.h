#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Builds a "multipart/form-data" body, part by part.
class MultipartForm {
public:
    MultipartForm();

    void addField(std::string_view name, std::string_view value);
    void addFile(std::string_view name, std::string_view fileName, std::string_view type, std::string_view content);

    /// The request's content type, which names the boundary.
    std::string contentType() const;
    std::string body() const;

private:
    void addPart(std::string_view name, std::string_view restOfHead, std::string_view content);

    std::string _boundary;
    std::string _parts;
};

} // namespace platform
