/*
 * Builds the messages that consist of several translatable texts. Each piece is looked up on its
 * own and joined afterwards, because the English pieces, not the finished message, are the keys of
 * the locale table. Labels are joined by a colon, sentences by a space or line break, and longer
 * messages go through paragraphs(). No result is kept, so each call translates and joins again.
 */
#include "cadenzo/data/Translation.h"

#include "platform/core/Strings.h"
#include "vantor/display/InterfaceTexts.h"

namespace cadenzo {

std::string paragraphs(std::initializer_list<const char*> texts) {
    std::vector<std::string> translated;
    for (const char* text : texts) {
        translated.push_back(UiText(text).shown());
    }
    // The separator stands between texts and not after the last one: "A" and "B" give "A\n\nB".
    return join(translated, "\n\n");
}

// Reads "Intensity: Auto" in English. The order and the colon are fixed here and are the same in
// all languages.
std::string Translation::_LOCALE_LABEL_INTENSITY_AUTO() {
    return _LOCALE_LABEL_INTENSITY() + ": " + _LOCALE_LABEL_AUTO();
}

std::string Translation::_LOCALE_LABEL_INTENSITY_HIGH() {
    return _LOCALE_LABEL_INTENSITY() + ": " + _LOCALE_LABEL_HIGH();
}

std::string Translation::_LOCALE_LABEL_INTENSITY_LOW() {
    return _LOCALE_LABEL_INTENSITY() + ": " + _LOCALE_LABEL_LOW();
}

// The second sentence is the vantor library's own text, so its wording is changed there.
std::string Translation::_LOCALE_MESSAGE_CANNOT_ANALYST() {
    return UiText("Music is not properly analyst.").shown() + " " + InterfaceTexts::_LOCALE_MESSAGE_ON_REPORT_TO_US();
}

// A single line break keeps the two sentences on adjacent lines, without the empty line that
// paragraphs() would leave.
std::string Translation::_LOCALE_MESSAGE_RETENTION() {
    return UiText("These are your rewards for today!").shown() + "\n" + UiText("Come Back Again Tomorrow!").shown();
}

std::string Translation::_LOCALE_MESSAGE_NO_SONGS() {
    return paragraphs({"This game can convert songs stored on your device into gameplay.",
                       "Please store at least 20 songs in your device."});
}

std::string Translation::_LOCALE_MESSAGE_REMOVE_NOTES() {
    return paragraphs({"Result of song analysis saved on this device will be removed.",
                       "The game will analyse this song again before play."});
}

std::string Translation::_LOCALE_MESSAGE_NOT_ENOUGH_NOTES() {
    return paragraphs({"Less than 250 notes were detected.",
                       "If you are ok with this, you can go on and start the gameplay.",
                       "Or you may go back to the song list (without consuming any energy)."});
}

std::string Translation::_LOCALE_MESSAGE_DRM_PROTECTED() {
    return paragraphs({"Sorry, DRM protected song is not supported.", "Please select another song."});
}

std::string Translation::_LOCALE_SELECT_A_SONG() {
    return paragraphs(
        {"A song must be selected before play!", "Or you may use the \"Random\" button to select randomly."});
}

} // namespace cadenzo
