/*
 * Turns Graph API objects into list rows and chooses the image for each. A picture comes either
 * with the user object or later, from a request whose answer reaches `onAPIActionSucceeded`. Both
 * ways fill `_picture`, from which `source` works out the image at each call, so the listener only
 * has to be told of the change.
 */
#include "vantor/data/renderers/facebook/FacebookUserData.h"

#include "vantor/services/facebook/FacebookGraphicAPI.h"

namespace vantor {
namespace {

// Keeps a missing field apart from an empty one: null gives no value, an empty text gives an empty
// string.
std::optional<std::string> optionalText(const Value& value) {
    return value.isNull() ? std::nullopt : std::optional(value.toText());
}

} // namespace

FacebookProfilePicture::FacebookProfilePicture(const Value& data)
    : height(data["height"].toText()), width(data["width"].toText()), is_silhouette(data["is_silhouette"].toBool()),
      url(isWebAddress(data["url"].toText()) ? data["url"].toText() : "") {}

FacebookUserData::FacebookUserData(int index, Texture* defaultTexture, const Value& data, bool isInstalled,
                                   AccessoryFactory accessoryFactory, IListItemDataListener* listener)
    : SimpleListItemData(defaultTexture, verbatim(data["name"].toText()), std::move(accessoryFactory)),
      id(data["id"].toText()), name(data["name"].toText()), first_name(data["first_name"].toText()),
      last_name(data["last_name"].toText()), middle_name(data["middle_name"].toText()), index(index),
      _isInstalled(isInstalled), _listener(listener) {
    if (data["picture"]["data"].isMap()) {
        _picture.emplace(data["picture"]["data"]);
    }
}

ImageSource FacebookUserData::source() const {
    // A silhouette, or a picture without a usable address, gives way to the default texture.
    // Without that texture the address is returned all the same, and it may be empty.
    const bool hasOwnPicture = !isSilhouettePicture() && !pictureURL().empty();
    return hasOwnPicture || !_texture ? ImageSource(pictureURL()) : ImageSource(_texture);
}

void FacebookUserData::onAPIActionSucceeded(Object* action) {
    const auto* call = as<FacebookGraphicAPI>(action);
    if (!call) {
        throw ArgumentError();
    }
    // An answer without a picture object is treated as a failed request: the earlier picture stays
    // and the listener is not told.
    if (!call->responseData()["data"].isMap()) {
        onAPIActionFailed(action);
        return;
    }
    _picture.emplace(call->responseData()["data"]);
    if (_listener) {
        _listener->onListItemDataUpdated(this);
    }
}

void FacebookUserData::onAPIActionFailed(Object*) {
    trace("[WARNING]: Fail to load profile picture details.");
}

// The user's fields come from the nested "user" object, the rest from the object around it. A
// missing score becomes -1, so that a real score of 0 still counts for `hasScore`.
FacebookUserScoreData::FacebookUserScoreData(int index, Texture* defaultTexture, const Value& data, bool isInstalled,
                                             AccessoryFactory accessoryFactory, IListItemDataListener* listener)
    : FacebookUserData(index, defaultTexture, data["user"], isInstalled, std::move(accessoryFactory), listener),
      appName(optionalText(data["application"]["name"])), appid(optionalText(data["application"]["id"])),
      type(data["type"].toText()), score(data.has("score") ? data["score"].toInt() : -1) {}

} // namespace vantor
