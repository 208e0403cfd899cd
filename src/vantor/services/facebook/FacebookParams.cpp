/*
 * Builds the parameter sets and share links that go to Facebook, without sending anything itself.
 * The Graph builders each return a new `Params` filled from their arguments, and the set made for
 * a link can be merged into the one for a feed post. The dialog builders start a `Url` with what
 * is special to their page, then pass it to one shared step that adds the parameters common to
 * both. `ActionMessage` gathers mentions first and turns them into text only when it is written
 * out.
 */
#include "vantor/services/facebook/FacebookParams.h"

#include "vantor/constants/ServiceSettings.h"
#include "vantor/util/ObjectUtils.h"

namespace vantor {

Ref<Params> FacebookGetParams::feed(const std::string& with, const std::string& filter) {
    return make<Params>()->addParam("with", with)->addParam("filter", filter);
}

// A link's fields end up beside the message in one flat set, not nested under a key of their own.
// None of the names added after the link is also set by `feedLink`, so neither merge replaces a
// value of the other.
Ref<Params> FacebookPostParams::feed(const std::string& message, const Params* link, const Value& actions,
                                     const std::string& place, const Value::Array& tags, const Value& privacy,
                                     const std::string& object_attachment) {
    return make<Params>()
        ->addParam("message", message)
        ->merge(link)
        ->merge({
            {"actions", actions},
            {"place", place},
            {"tags", ObjectUtils::getValuesAsString(tags)},
            {"privacy", privacy},
            {"object_attachment", object_attachment},
        });
}

Ref<Params> FacebookPostParams::feedLink(const std::string& link, const std::string& picture, const std::string& name,
                                         const std::string& caption, const std::string& description) {
    return make<Params>()->merge(
        {{"link", link}, {"picture", picture}, {"name", name}, {"caption", caption}, {"description", description}});
}

Ref<Params> FacebookPostParams::feedAction(const std::string& name, const std::string& link) {
    return make<Params>()->addParam("name", name)->addParam("link", link);
}

Ref<Params> FacebookPostParams::photos(const std::string& source, const std::string& url, const std::string& message,
                                       const std::string& place, bool no_story) {
    return make<Params>()->merge(
        {{"source", source}, {"url", url}, {"message", message}, {"place", place}, {"no_story", no_story}});
}

Ref<Url> FacebookDialogShareParams::share(const std::string& app_id, const std::string& display,
                                          const std::string& href, const std::string& redirect_uri) {
    // Only `href` belongs to this dialog; the application, display and redirect parameters come
    // from `shareWithLongUrl`.
    const auto url = make<Url>(ServiceSettings::FB_SITE_URL("dialog/share"));
    url->addParam("href", href);
    return shareWithLongUrl(url, app_id, display, redirect_uri);
}

// Works on the caller's object and returns that same object, so a link passed in must not be one
// that has to stay unchanged.
Ref<Url> FacebookDialogShareParams::shareWithLongUrl(Url* url, const std::string& app_id, const std::string& display,
                                                     const std::string& redirect_uri) {
    url->addParam("app_id", app_id);
    // Both defaults are filled in here, so `share` and `shareOpenGraph` can pass their empty
    // arguments straight through.
    url->addParam("display", display.empty() ? "popup" : display);
    url->addParam("redirect_uri", redirect_uri.empty() ? ServiceSettings::FB_SITE_URL("") : redirect_uri);
    return url;
}

Ref<Url> FacebookDialogShareParams::shareOpenGraph(const std::string& app_id, const std::string& display,
                                                   const std::string& action_type, const Value& action_properties,
                                                   const std::string& redirect_uri) {
    const auto url = make<Url>(ServiceSettings::FB_SITE_URL("dialog/share_open_graph"));
    url->addParam("action_type", action_type)->addParam("action_properties", action_properties);
    return shareWithLongUrl(url, app_id, display, redirect_uri);
}

// Identifiers are kept in the order they were added, duplicates included. Returning the object
// lets calls be chained.
ActionMessage& ActionMessage::addMentionID(std::string id) {
    _ids.push_back(std::move(id));
    return *this;
}

void ActionMessage::writeObject(Params* to) const {
    // Works on a copy, so writing the same action twice does not add the mentions twice. The text
    // "Won" with the identifiers 12 and 34 becomes "Won @[12] @[34]".
    std::string text = message;
    for (const std::string& id : _ids) {
        text += " @[" + id + "]";
    }
    to->addParam("message", text);
}

} // namespace vantor
