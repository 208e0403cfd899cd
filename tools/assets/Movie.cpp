/*
 * Renders an animated SVG into numbered PNG frames and an XML index of them. For each frame the
 * animations are evaluated at the frame's progress and written into the drawing as plain
 * attributes, which is then rendered. The same document is posed again and again, so a pose has to
 * overwrite what the one before it left behind.
 */
#include "Movie.h"

#include "Svg.h"
#include "Xml.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <sstream>

namespace assets {

namespace {

using Numbers = std::vector<double>;

/// Reads "0 1; 2 3" as {{0, 1}, {2, 3}}.
std::vector<Numbers> parseKeys(const char* text) {
    std::vector<Numbers> keys;
    std::istringstream list(text);
    // A semicolon at the very end adds no key, as getline then finds nothing more to read.
    for (std::string key; std::getline(list, key, ';');) {
        std::istringstream numbers(key);
        keys.emplace_back(std::istream_iterator<double>(numbers), std::istream_iterator<double>());
    }
    return keys;
}

Numbers keyTimes(pugi::xml_node animation, size_t count) {
    const std::vector<Numbers> given = parseKeys(animation.attribute("keyTimes").value());
    Numbers times;
    for (size_t i = 0; i < count; ++i) {
        // Without given times the keys are spread evenly: five values lie at 0, 0.25, 0.5, 0.75
        // and 1. This needs a count of two or more, which valueAt checks first. Too few given
        // times make at() throw.
        times.push_back(given.empty() ? static_cast<double>(i) / static_cast<double>(count - 1) : given.at(i).at(0));
    }
    return times;
}

std::string valueAt(pugi::xml_node animation, double progress) {
    const std::vector<Numbers> values = parseKeys(animation.attribute("values").value());
    if (values.size() < 2) {
        throw std::runtime_error("An animation needs two values or more");
    }
    const Numbers times = keyTimes(animation, values.size());
    size_t next = 1;
    // Finds the first key at or after the progress, and stops at the last one so that next remains
    // a valid index.
    while (next + 1 < times.size() && times[next] < progress) {
        ++next;
    }
    // With times 0, 0.5 and 1, progress 0.75 lies between the last two keys, and the share is 0.25
    // / 0.5 = 0.5.
    const double share = (progress - times[next - 1]) / (times[next] - times[next - 1]);
    Numbers value;
    for (size_t i = 0; i < values[next].size(); ++i) {
        // The earlier key must have at least as many numbers as the later one, or at() throws.
        value.push_back(std::lerp(values[next - 1].at(i), values[next][i], share));
    }
    return fmt::format("{:.4f}", fmt::join(value, " "));
}

/// Sets every animated attribute to its value at `progress`, from 0 to 1.
void pose(pugi::xml_node movie, double progress) {
    for (const pugi::xpath_node& match : movie.select_nodes("//animate | //animateTransform")) {
        const pugi::xml_node animation = match.node();
        std::string value = valueAt(animation, progress);
        // Transforms need their function around the numbers, as in rotate(45.0000).
        if (const pugi::xml_attribute transform = animation.attribute("type")) {
            value = fmt::format("{}({})", transform.value(), value);
        }
        const char* name = animation.attribute("attributeName").value();
        // Removing first covers both a missing attribute and one set for an earlier frame. If two
        // animations name the same attribute, the later one wins.
        animation.parent().remove_attribute(name);
        animation.parent().append_attribute(name) = value.c_str();
    }
    for (const pugi::xpath_node& match : movie.select_nodes("//*[@data-percent]")) {
        match.node().text() = fmt::format("{:.0f}%", progress * 100).c_str();
    }
}

} // namespace

void writeMovie(const std::filesystem::path& source, const std::filesystem::path& folder) {
    const pugi::xml_document drawing = loadXml(source);
    const pugi::xml_node svg = drawing.document_element();
    const std::string name = source.stem();
    const int frames = svg.attribute("data-frames").as_int();
    if (frames < 2) {
        throw std::runtime_error(source.string() + " needs data-frames of two or more");
    }

    pugi::xml_document index;
    pugi::xml_node movie = appendElement(index, "movie",
                                         {{"width", svg.attribute("width").as_int()},
                                          {"height", svg.attribute("height").as_int()},
                                          {"frameRate", svg.attribute("data-frame-rate").as_int()}});
    // Clears earlier output, since a movie that now has fewer frames would otherwise keep old ones
    // at its end.
    std::filesystem::remove_all(folder / name);
    for (int frame = 0; frame < frames; ++frame) {
        const std::string file = fmt::format("{}/{:03}.png", name, frame + 1);
        // The first frame is at 0 and the last at exactly 1, so five frames advance by 0.25. A
        // single frame would divide by zero, hence the check above.
        pose(svg, static_cast<double>(frame) / (frames - 1));
        Bitmap bitmap = renderSvg(svg, svg.attribute("data-scale").as_double(1), source);
        bitmap.bleedColours();
        bitmap.savePng(folder / file);
        movie.append_child("frame").append_attribute("src") = file.c_str();
    }
    saveXml(index, folder / (name + ".xml"));
}

} // namespace assets
