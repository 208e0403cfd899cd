/*
 * Holds the result of a song's play and converts it, and the group of such records, to and from
 * XML. Reading and writing run through one shared list of attribute names and fields, so the two
 * directions cannot drift apart. The group finds or makes a record by its key, then lets the
 * record read or write itself.
 */
#include "cadenzo/data/slots/SongSlotData.h"

#include <pugixml.hpp>

namespace cadenzo {

namespace {

/// Calls `visit(attribute name, field)` for the numbers that follow the key, in the file's order.
template <class Record, class Visit>
void forEachNumber(Record& record, Visit visit) {
    // The template takes a const record for writing and a mutable one for reading. A changed name
    // here would no longer find its value in files already saved.
    visit("ld", record._lastDate);
    visit("md", record._modeDifficulties);
    visit("sc", record._bestScore);
    visit("r", record._rank);
    visit("com", record._bestCombo);
    visit("pe", record._perfect);
    visit("ni", record._nice);
    visit("ok", record._ok);
    visit("mi", record._miss);
    visit("mk", record._mistake);
    visit("ac", record._action);
}

} // namespace

bool SongSlotData::setRecord(double version, std::int32_t modeDifficulties, std::int32_t rank, std::uint32_t bestCombo,
                             double bestScore, std::int32_t perfect, std::int32_t nice, std::int32_t ok,
                             std::int32_t miss, std::int32_t mistake, std::int32_t action) {
    // Replaces the whole result without comparing it with the old one, and leaves `_lastDate` as
    // it was.
    _version = version;
    _modeDifficulties = modeDifficulties;
    _rank = rank;
    _bestCombo = bestCombo;
    _bestScore = bestScore;
    _perfect = perfect;
    _nice = nice;
    _ok = ok;
    _miss = miss;
    _mistake = mistake;
    _action = action;
    return true;
}

void SongSlotData::fromXML(const pugi::xml_node& element) {
    const auto read = [&]<class T>(const char* name, T& field) {
        const double number = textToNumber(element.attribute(name).value());
        if constexpr (std::is_integral_v<T>) {
            // Going through unsigned serves both kinds of integer field: -1 becomes 4294967295 and
            // turns back into -1 in a signed field, while a large combo keeps its full unsigned
            // range.
            field = static_cast<T>(toUint32(number));
        } else {
            field = number;
        }
    };
    read("v", _version);
    _key = element.attribute("key").value();
    forEachNumber(*this, read);
}

void SongSlotData::toXML(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("record");
    const auto write = [&](const char* name, double number) {
        element.append_attribute(name) = numberToText(number).c_str();
    };
    write("v", _version);
    element.append_attribute("key") = key().c_str();
    forEachNumber(*this, write);
}

void GroupSongSlotData::fromXML(const pugi::xml_node& root) {
    for (const pugi::xml_node element : root.children()) {
        // Skips comments and loose text, which would otherwise create a record under a key that no
        // song gave.
        if (element.type() == pugi::node_element) {
            recordOf(element.attribute("key").value())->fromXML(element);
        }
    }
}

void GroupSongSlotData::toXML(pugi::xml_node root) const {
    for (const auto& child : _dataList) {
        as<SongSlotData>(child)->toXML(root);
    }
}

IGameCenterSlotData* GroupSongSlotData::childFactory(const std::string& key) {
    const auto record = make<SongSlotData>(key);
    // The group has to take the record before the return, because the local reference ends with
    // this function and the caller gets a plain pointer.
    addChild(record);
    return record;
}

} // namespace cadenzo
