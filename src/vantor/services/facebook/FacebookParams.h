#pragma once

#include "vantor/util/Params.h"

namespace vantor {

/// The parameters of Graph reads. In all these builders, what is null or empty is left out.
struct FacebookGetParams {
    static Ref<Params> feed(const std::string& with, const std::string& filter);
};

/// The parameters of Graph posts.
struct FacebookPostParams : FacebookGetParams {
    /// `link` comes from `feedLink`; `tags` are user identifiers.
    static Ref<Params> feed(const std::string& message, const Params* link = nullptr, const Value& actions = {},
                            const std::string& place = {}, const Value::Array& tags = {}, const Value& privacy = {},
                            const std::string& object_attachment = {});
    static Ref<Params> feedLink(const std::string& link, const std::string& picture = {}, const std::string& name = {},
                                const std::string& caption = {}, const std::string& description = {});
    static Ref<Params> feedAction(const std::string& name, const std::string& link = {});
    static Ref<Params> photos(const std::string& source = {}, const std::string& url = {},
                              const std::string& message = {}, const std::string& place = {}, bool no_story = false);
};

/// Builds the links of Facebook's own share pages. An empty `display` means "popup", an empty `redirect_uri` the root
/// of the Facebook site.
struct FacebookDialogShareParams {
    static Ref<Url> share(const std::string& app_id, const std::string& display, const std::string& href,
                          const std::string& redirect_uri = {});
    /// Adds the dialog's parameters to `url` itself.
    static Ref<Url> shareWithLongUrl(Url* url, const std::string& app_id, const std::string& display,
                                     const std::string& redirect_uri = {});
    /// A `SharedRecord` as `action_properties` is read when the link is used, so it may still be filled in.
    static Ref<Url> shareOpenGraph(const std::string& app_id, const std::string& display,
                                   const std::string& action_type, const Value& action_properties,
                                   const std::string& redirect_uri = {});
};

/// The text of an Open Graph action, and the friends that it mentions.
class ActionMessage {
public:
    explicit ActionMessage(std::string message = {}) : message(std::move(message)) {}

    ActionMessage& addMentionID(std::string id);
    /// Sets the parameter "message" to the text followed by the mentions.
    void writeObject(Params* to) const;

    std::string message;

private:
    std::vector<std::string> _ids;
};

} // namespace vantor
