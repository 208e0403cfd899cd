/*
 * Builds list rows whose accessory is a text filled from the description. The base constructor
 * gets no factory here, so its fallback ends in this class's `defaultAccessoryFactory`. The
 * accessory's property name and value are overridden as well, so those set through the base's
 * setters are not used.
 */
#include "vantor/data/lists/DescriptiveListItemData.h"

#include "vantor/display/GUIUtil.h"
#include "vantor/display/fonts/FontsManager.h"

namespace vantor {

DescriptiveListItemData::DescriptiveListItemData(Texture* texture, const UiText& label, std::string description,
                                                 Value storage)
    : SimpleListItemData(texture, label),
      textRendererAccessoryStyleName(FontsManager::DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT),
      _description(std::move(description)) {
    // Set in the body because the member belongs to the base, whose constructor takes no storage.
    _storage = std::move(storage);
}

DescriptiveListItemData* DescriptiveListItemData::setRendererAccessoryStyleName(std::string styleName) {
    textRendererAccessoryStyleName = std::move(styleName);
    return this;
}

Ref<DisplayObject> DescriptiveListItemData::defaultAccessoryFactory(IListItemData*) {
    const auto text = GUIUtil::createGUIRenderer({}, textRendererAccessoryStyleName);
    text->setWordWrap(true);
    return text;
}

} // namespace vantor
