/*
 * Holds the content type strings for web requests in one place.
 */
#pragma once

namespace vantor {

/// Content types of web requests.
struct MIMEType {
    static constexpr const char* APPLICATION_X_WWW_FORM_URLENCODED = "application/x-www-form-urlencoded";
    static constexpr const char* APPLICATION_JSON = "application/json";
    static constexpr const char* APPLICATION_XML = "application/xml";
    static constexpr const char* APPLICATION_OCTET_STREAM = "application/octet-stream";
    // Only the bare type: the header of a multipart body also needs a `boundary` parameter, which
    // the sender has to add.
    static constexpr const char* MULTIPART_FROM_DATA = "multipart/form-data";
    static constexpr const char* IMAGE_PNG = "image/png";
};

} // namespace vantor
