#pragma once

#include "platform/net/Http.h"
#include "vantor/data/records/ObjectRecord.h"

namespace vantor {

/// The client of the URL shortener. It writes a link into the holders that a caller names: the long form at once, the
/// short one when the service has delivered it. A link is shortened once per device.
class GooGlManager : public virtual Object {
public:
    /// Maps a field's name to the holder that gets the link there: `{{"game", record}}` for a `SharedRecord` or
    /// `Params`, `{{"mainURL", url}}` for a `Url`.
    using BindObject = Value::Map;

    /// The one manager, which lives until the app ends. In debug mode failures are thrown instead of traced.
    explicit GooGlManager(const std::string& key, bool isDebug = false);

    /// Every access is also a chance to `retry`.
    static GooGlManager* CURRENT_MANAGER();

    /// Gives `url` itself the first time, and its present form after that.
    std::string getShortenURL(const std::string& url, const std::vector<BindObject>& bindObjectList = {});
    bool isCompleted() const { return _pendingUrlList.empty(); }
    /// Takes up the pending links again, at most once a minute.
    void retry();

private:
    struct Link {
        std::string currentForm;
        std::vector<BindObject> bindObjects;
    };

    std::size_t positionOf(const std::string& longUrl) const;
    void insert(std::size_t index);
    void getUrlFromRecord(const std::string& longUrl);
    void request(const std::string& longUrl);
    void completeHandler(const std::string& longUrl, const HttpResponse& response);
    void errorHandler(const std::string& longUrl);
    void onComplete(const std::string& id, const std::string& longUrl);
    void refreshBindObjects(const std::string& id, const std::string& longUrl,
                            const std::vector<BindObject>& bindObjects) const;
    void reportFailure(const std::string& message) const;

    /// Empty while the service is off.
    std::string _url;
    bool _isDebug;
    bool _isRequesting = false;
    std::optional<Date> _last_retry_date;
    ObjectRecord _records{"LOCAL_GOO_GL"};
    /// By long URL.
    std::map<std::string, Link> _links;
    std::vector<std::string> _pendingUrlList;
};

} // namespace vantor
