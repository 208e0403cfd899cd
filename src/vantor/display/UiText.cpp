/*
 * Turns English source texts into what the player reads; empty and verbatim UiTexts skip the
 * lookup and come back unchanged.
 */
#include "vantor/display/UiText.h"

#include "vantor/display/locale/LocaleManager.h"

namespace vantor {

std::string SharedText::operator()() const {
    return LocaleManager::convertLanguage(_source).append(_suffix);
}

std::string UiText::shown() const {
    return _isVerbatim || _text.empty() ? _text : LocaleManager::convertLanguage(_text);
}

} // namespace vantor
