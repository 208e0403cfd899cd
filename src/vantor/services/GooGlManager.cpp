/*
 * Shortens links through a web service and keeps the holders that carry them up to date.
 * getShortenURL files a link under its long form, writes the present form into the given holders
 * and queues a new link. insert settles a queued link from the stored records or sends a request
 * for it, one at a time. Both ways lead to onComplete, which rewrites the link's holders, takes it
 * off the queue and goes on to the next. A link that fails stays queued for a later retry, which
 * CURRENT_MANAGER sets off.
 */
#include "vantor/services/GooGlManager.h"

#include "platform/net/UrlText.h"
#include "platform/storage/Json.h"
#include "vantor/constants/ServiceSettings.h"
#include "vantor/util/Params.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr double RETRY_PAUSE_MS = 60'000;

Ref<GooGlManager> currentManager;

enum class Binding { WRITTEN, NO_SUCH_FIELD, REFUSED };

/// A link has no other field than its main address; an object of any other kind takes no link at all.
Binding writeLink(Object* holder, const std::string& field, const std::string& link) {
    if (auto* url = as<Url>(holder)) {
        if (field != "mainURL") {
            return Binding::NO_SUCH_FIELD;
        }
        url->mainURL = link;
    } else if (auto* params = as<Params>(holder)) {
        params->addParam(field, link);
    } else if (auto* record = as<SharedRecord>(holder)) {
        record->fields[field] = link;
    } else {
        return Binding::REFUSED;
    }
    return Binding::WRITTEN;
}

std::string bindingFailure(const Object* holder, Binding result, const std::string& field) {
    // Tested before the result, so that a missing holder is reported as such and not as an object
    // of the wrong kind.
    if (!holder) {
        return " without an object.";
    }
    return result == Binding::NO_SUCH_FIELD ? " without the key: " + field + "." : " to an object.";
}

} // namespace

GooGlManager::GooGlManager(const std::string& key, bool isDebug)
    : _url(ServiceSettings::SHORTENER_URL("urlshortener/v1/url?key=" + percentEncode(key))), _isDebug(isDebug) {
    if (currentManager) {
        throw Error("Duplicate shorten url manager.");
    }
    currentManager = this;
}

GooGlManager* GooGlManager::CURRENT_MANAGER() {
    if (!currentManager) {
        throw Error("Not declare shorten url manager.");
    }
    currentManager->retry();
    return currentManager;
}

std::string GooGlManager::getShortenURL(const std::string& url, const std::vector<BindObject>& bindObjectList) {
    const auto [entry, isNew] = _links.try_emplace(url, Link{url, {}});
    Link& link = entry->second;
    link.bindObjects.insert(link.bindObjects.end(), bindObjectList.begin(), bindObjectList.end());
    // Copied before insert runs, since a link with a stored record is completed inside that call.
    // The first call for such a link thus returns the long form, while its holders already have
    // the short one.
    const std::string form = link.currentForm;
    refreshBindObjects(form, url, bindObjectList);
    if (isNew && !url.empty()) {
        _pendingUrlList.push_back(url);
        insert(positionOf(url));
    }
    return form;
}

void GooGlManager::retry() {
    const Date now = Date::now();
    // A pause of exactly 60'000 ms is still too short, 60'001 ms is enough. The first call has no
    // earlier date to wait for.
    if (isCompleted() || _isRequesting || (_last_retry_date && now.time - _last_retry_date->time <= RETRY_PAUSE_MS)) {
        return;
    }
    _last_retry_date = now;
    // Runs backwards because insert can remove the entry at its index: of A, B and C, settling C
    // at 2 leaves A and B at 0 and 1, still to be visited.
    for (std::size_t index = _pendingUrlList.size(); index-- > 0;) {
        insert(index);
    }
}

std::size_t GooGlManager::positionOf(const std::string& longUrl) const {
    return std::ranges::find(_pendingUrlList, longUrl) - _pendingUrlList.begin();
}

void GooGlManager::insert(std::size_t index) {
    if (index >= _pendingUrlList.size()) {
        return;
    }
    // A copy, because onComplete erases this entry from the list while it still holds a reference
    // to the text.
    const std::string longUrl = _pendingUrlList[index];
    if (_records.hasProperty(longUrl)) {
        getUrlFromRecord(longUrl);
    } else if (!_isRequesting && !_url.empty()) {
        request(longUrl);
    }
}

void GooGlManager::getUrlFromRecord(const std::string& longUrl) {
    const std::string stored = _records.getProperty(longUrl).toText();
    // A record that repeats the long link or is no web address is dropped. The link stays queued,
    // and a later insert can ask the service for it.
    if (stored == longUrl || !isWebAddress(stored)) {
        _records.removeProperty(longUrl);
    } else {
        onComplete(stored, longUrl);
    }
}

void GooGlManager::request(const std::string& longUrl) {
    _isRequesting = true;
    Http::send({.url = _url,
                .method = HttpRequest::POST,
                .contentType = HttpRequest::JSON,
                .body = toJson(Value::Map{{"longUrl", longUrl}}),
                .isConfidential = true},
               this, [this, longUrl](const HttpResponse& response) { completeHandler(longUrl, response); });
    if (_isDebug) {
        trace("[Vantor] Start Request a URL Shorten: {} . Pending: {}", longUrl, _pendingUrlList.size());
    }
}

void GooGlManager::completeHandler(const std::string& longUrl, const HttpResponse& response) {
    // Cleared first, as the insert that follows a success or a failure would otherwise send
    // nothing.
    _isRequesting = false;
    const auto reply = response.ok() ? parseJson(response.body) : std::nullopt;
    if (reply && !(reply->has("id") && reply->has("longUrl"))) {
        return;
    }
    const std::string id = reply ? (*reply)["id"].toText() : "";
    if (!isWebAddress(id)) {
        errorHandler(longUrl);
        return;
    }
    // Filed under what was asked for: the reply's own "longUrl" may be spelt differently, or name another link.
    _records.setProperty(longUrl, id);
    onComplete(id, longUrl);
}

void GooGlManager::errorHandler(const std::string& longUrl) {
    reportFailure("Fail to Shortener a URL.");
    insert(positionOf(longUrl) + 1);
}

void GooGlManager::onComplete(const std::string& id, const std::string& longUrl) {
    Link& link = _links.at(longUrl);
    link.currentForm = id;
    refreshBindObjects(id, longUrl, link.bindObjects);
    // Taken before the erase, after which the next link slides into this place: of A, B and C,
    // finishing B at 1 puts C at 1.
    const std::size_t index = positionOf(longUrl);
    std::erase(_pendingUrlList, longUrl);
    if (_isDebug) {
        trace("[Vantor] Success Shorten a URL. Remaining: {}", _pendingUrlList.size());
    }
    insert(index);
}

void GooGlManager::refreshBindObjects(const std::string& id, const std::string& longUrl,
                                      const std::vector<BindObject>& bindObjects) const {
    for (const BindObject& bindObject : bindObjects) {
        for (const auto& [field, holder] : bindObject) {
            const Binding result = writeLink(holder.object(), field, id);
            if (result != Binding::WRITTEN) {
                reportFailure("Fail to Bind a Shorten URL: " + longUrl +
                              bindingFailure(holder.object(), result, field));
            }
        }
    }
}

void GooGlManager::reportFailure(const std::string& message) const {
    if (_isDebug) {
        throw Error(message);
    }
    trace("[WARNING] {}", message);
}

} // namespace vantor
