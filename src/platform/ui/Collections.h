#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/Texture.h"

#include <string>
#include <vector>

namespace platform {

/// A plain row, which the default row renderers show without being told how.
class ListItem : public virtual Object {
public:
    explicit ListItem(std::string label = {}, Texture* texture = nullptr, Value data = {})
        : label(std::move(label)), texture(texture), data(std::move(data)) {}

    /// Empty for an item of another type.
    static std::string labelOf(Object* item);

    std::string label;
    Ref<Texture> texture;
    /// Whatever else the list's owner keeps with the row.
    Value data;
};

/// The types of the events by which a collection tells its lists what happened.
struct CollectionEvent {
    /// All items were replaced.
    static constexpr auto RESET = "reset";
    /// Items were added or removed.
    static constexpr auto CHANGE = "change";
    /// An item's own values changed; the event's data is its index.
    static constexpr auto UPDATE_ITEM = "updateItem";
};

/// The rows of a list. Any object can be a row, given a renderer that knows its type.
class ListCollection : public EventDispatcher {
public:
    using Items = std::vector<Ref<Object>>;

    ListCollection() = default;
    template <class T>
    explicit ListCollection(const std::vector<Ref<T>>& items) : _items(items.begin(), items.end()) {}

    int length() const { return static_cast<int>(_items.size()); }
    const Items& items() const { return _items; }
    /// Nothing for an index outside the collection.
    Object* getItemAt(int index) const;
    template <class T>
    T* itemAt(int index) const {
        return as<T>(getItemAt(index));
    }
    /// -1 for an item that it does not hold.
    int getItemIndex(const Object* item) const;

    /// Replaces all items. A list loses its selection and scrolls to its start.
    template <class T>
    void setItems(const std::vector<Ref<T>>& items) {
        reset(Items(items.begin(), items.end()));
    }
    void addItem(Object* item) { addItemAt(item, length()); }
    void addItemAt(Object* item, int index);
    void removeItemAt(int index);
    void removeAll() { reset({}); }
    /// Has the row drawn again from its present values.
    void updateItemAt(int index);

private:
    void reset(Items items);

    Items _items;
};

/// The rows of a grouped list.
class HierarchicalCollection : public EventDispatcher {
public:
    struct Group {
        /// An empty header or footer has no row.
        std::string header;
        ListCollection::Items children;
        std::string footer = {};
    };

    explicit HierarchicalCollection(std::vector<Group> groups = {}) : _groups(std::move(groups)) {}

    int length() const { return static_cast<int>(_groups.size()); }
    const std::vector<Group>& groups() const { return _groups; }
    void addGroup(Group group);
    /// Has the rows of a group drawn again from their present values.
    void updateItemAt(int groupIndex);

private:
    std::vector<Group> _groups;
};

} // namespace platform
