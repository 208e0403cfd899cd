#pragma once

#include "vantor/Prelude.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantor {

/// A record that is shared instead of copied. As a parameter it is rendered as JSON, with the fields it has by then.
class SharedRecord : public virtual Object {
public:
    explicit SharedRecord(Value::Map fields = {}) : fields(std::move(fields)) {}

    Value::Map fields;
};

/// Named values that render as a query string, in the order in which they were first added.
class Params : public virtual Object {
public:
    using Entries = std::vector<std::pair<std::string, Value>>;

    /// Null and the empty text add nothing; any other value replaces an earlier one of that name. A `Params` or
    /// `SharedRecord` is held by reference and read when the text is built; other objects are refused.
    Params* addParam(const std::string& name, const Value& value);
    Params* merge(const Params* link);
    Params* merge(const Value::Map& link);
    Ref<Params> clone() const;

    const Entries& entries() const { return _entries; }
    /// Null when there is no such parameter.
    Value getParam(std::string_view name) const;

    virtual std::string toString(std::string_view delimiter = "&", bool isURLEncoded = true) const;
    /// One value as it stands in a query before encoding: a bag as its own text, records and arrays as JSON.
    static std::string valueToString(const Value& value);

private:
    Entries _entries;
};

/// An address with a query.
class Url : public Params {
public:
    explicit Url(std::string mainURL = {}) : mainURL(std::move(mainURL)) {}

    Ref<Url> clone() const;
    std::string toString(std::string_view delimiter = "&", bool isURLEncoded = true) const override;

    std::string mainURL;
};

} // namespace vantor
