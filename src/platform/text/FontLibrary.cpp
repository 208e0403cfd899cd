/*
 * Registers the bundled fonts with Fontconfig and turns a text format into the Pango font
 * description that layouts use. The constructor reads the face and fallback tables from an XML
 * file and sets up one Pango context, which everything laid out afterwards shares.
 */
#include "platform/text/FontLibrary.h"

#include "platform/core/Runtime.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pugixml.hpp>

namespace platform {

FontLibrary& FontLibrary::current() {
    // Made on first use and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static auto* library = new FontLibrary();
    return *library;
}

FontLibrary::FontLibrary() {
    FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(assetPath("fonts").c_str()));
    pugi::xml_document document;
    document.load_file(assetPath("fonts/fonts.xml").c_str());
    for (const pugi::xml_node font : document.child("fonts").children("font")) {
        _faces[font.attribute("name").value()] = {font.attribute("family").value(),
                                                  font.attribute("weight").as_int(400)};
    }
    for (const pugi::xml_node fallback : document.child("fonts").children("fallback")) {
        // Each family brings its own leading comma, so the string can be appended directly to a
        // face's family to form the list Pango expects.
        _fallbackFamilies += std::string(",") + fallback.attribute("family").value();
    }

    _context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(_context, options);
    // The context keeps its own copy of the options.
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(_context, false);
}

FontLibrary::Description FontLibrary::describe(const TextFormat& format) const {
    const auto bundled = _faces.find(format.font);
    // A name that is not bundled is taken as a system family, and an empty one as "sans".
    const Face face = bundled != _faces.end() ? bundled->second : Face{format.font.empty() ? "sans" : format.font};
    Description description(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(description.get(), (face.family + _fallbackFamilies).c_str());
    // Bold replaces the weight listed for the face instead of adding to it.
    pango_font_description_set_weight(description.get(), format.bold ? PANGO_WEIGHT_BOLD : PangoWeight(face.weight));
    pango_font_description_set_style(description.get(), format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // Sizes below 1 are raised to 1; a size of 20 becomes 20480 Pango units.
    pango_font_description_set_absolute_size(description.get(), std::max(1.0, format.size) * PANGO_SCALE);
    return description;
}

} // namespace platform
