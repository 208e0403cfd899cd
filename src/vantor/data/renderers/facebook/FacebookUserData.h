#pragma once

#include "platform/ui/ImageLoader.h"
#include "vantor/data/lists/SimpleListItemData.h"
#include "vantor/services/api/BaseAPIAction.h"

namespace vantor {

/// What the Graph API says about a user's picture.
struct FacebookProfilePicture {
    explicit FacebookProfilePicture(const Value& data);

    std::string height;
    std::string width;
    bool is_silhouette;
    /// Empty unless it is an http(s) address.
    std::string url;
};

/// A Facebook user as the row of a list. As the listener of a picture request, it takes the picture from the answer.
class FacebookUserData : public SimpleListItemData, public IAPIActionListener {
public:
    /// `data` is the Graph API's user object. `listener` is told when the picture has changed.
    FacebookUserData(int index, Texture* defaultTexture, const Value& data, bool isInstalled,
                     AccessoryFactory accessoryFactory = {}, IListItemDataListener* listener = nullptr);

    bool isInstalled() const { return _isInstalled; }
    std::string pictureURL() const { return _picture ? _picture->url : ""; }
    bool isSilhouettePicture() const { return !_picture || _picture->is_silhouette; }
    /// What the row shows: the user's own picture, else the default one, else the silhouette.
    ImageSource source() const;

    void onAPIActionSucceeded(Object* action) override;
    void onAPIActionFailed(Object* action) override;

    std::string id;
    std::string name;
    std::string first_name;
    std::string last_name;
    std::string middle_name;
    bool isSelected = false;
    /// The rank that the row shows; -1 for none.
    int index;

private:
    std::optional<FacebookProfilePicture> _picture;
    bool _isInstalled;
    Weak<IListItemDataListener> _listener;
};

/// A user's score in this game. `data` is the Graph API's score object.
class FacebookUserScoreData : public FacebookUserData {
public:
    FacebookUserScoreData(int index, Texture* defaultTexture, const Value& data, bool isInstalled,
                          AccessoryFactory accessoryFactory = {}, IListItemDataListener* listener = nullptr);

    bool hasScore() const { return score >= 0; }

    std::optional<std::string> appName;
    std::optional<std::string> appid;
    std::string type;
    /// Wraps at 32 bits; negative for none.
    std::int32_t score;
};

} // namespace vantor
