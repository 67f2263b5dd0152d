#pragma once

#include <algorithm>
#include <vector>

#include "dataObjects/StoredForm.h"
#include "managers/ContentFile.h"
#include "managers/Store.h"
#include "platform/core/Log.h"
#include "utils/Xml.h"

// Lists of records, which the store keeps as maps by id.

namespace vorlax {

template <class Record>
void storeRecord(const std::string& key, const Record& record) {
    Store::map(key)[concat(record.id)] = record.toObject();
}

/// Replaces the stored map by the children of a list element. Of two with the same id, the later stays.
template <class Record>
void storeRecords(const std::string& key, pugi::xml_node list) {
    Store::data()[key] = Json::object();
    for (const pugi::xml_node element : elementsOf(list)) storeRecord(key, Record::fromElement(element));
}

/// The records of a stored map in id order; none when the map or one of them has the wrong shape.
template <class Record>
std::optional<std::vector<Record>> recordsOf(const Json& map) {
    if (!map.is_object()) return std::nullopt;
    std::vector<Record> records;
    for (const Json& object : map) {
        std::optional<Record> record = Record::fromObject(object);
        if (!record) return std::nullopt;
        records.push_back(std::move(*record));
    }
    std::ranges::sort(records, {}, &Record::id);
    return records;
}

/// Gives what was read of the value stored under the key, and reports the value as damaged when there was one
/// but nothing could be read of it.
template <class T>
std::optional<T> readOrReported(std::optional<T> read, const Json& stored, const std::string& key) {
    if (!read && !stored.is_null()) Store::reportDamaged(key);
    return read;
}

/// What a start-up finds under the key, as `storedAs`; a value of another shape is reported as damaged.
template <class T>
std::optional<T> keptAs(const std::string& key) {
    const Json& kept = Store::kept(key);
    return readOrReported(storedAs<T>(kept), kept, key);
}

/// The same for a map of records, as `recordsOf`.
template <class Record>
std::optional<std::vector<Record>> keptRecords(const std::string& key) {
    const Json& kept = Store::kept(key);
    return readOrReported(recordsOf<Record>(kept), kept, key);
}

/// Stores and flushes the children of a list element, and gives them in id order.
template <class Record>
std::vector<Record> replaceRecords(const std::string& key, pugi::xml_node list) {
    storeRecords<Record>(key, list);
    Store::flush();
    return recordsOf<Record>(Store::map(key)).value();
}

/// The whole `load` of a manager whose records follow the packaged file at every start. `name` is the
/// file's element in the root configuration, its list element and its key in the store.
template <class Record>
void loadAtEveryStart(const char* name, EventDispatcher& manager, std::vector<Record>& records) {
    ContentFile::loadListed(name, manager, [name, &records](pugi::xml_node root) {
        records = replaceRecords<Record>(name, root.child(name));
    });
}

/// The same for records that, once stored, are never read from the file again.
template <class Record>
void loadOnFirstRun(const char* name, EventDispatcher& manager, std::vector<Record>& records) {
    std::optional<std::vector<Record>> kept = keptRecords<Record>(name);
    if (!kept) return loadAtEveryStart(name, manager, records);
    records = std::move(*kept);
    manager.dispatchEventWith(Event::COMPLETE);
}

/// The first record whose field has the value, or none.
template <class Records, class Member, class Value>
auto* findRecord(Records& records, Member field, const Value& value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace vorlax
