#pragma once

#include <nlohmann/json.hpp>
#include <tuple>
#include <type_traits>

#include "dataObjects/Record.h"

namespace vorlax {

/// The entry of a stored map; null when there is none, or when `map` is no map.
inline const Json& storedEntry(const Json& map, const std::string& key) {
    static const Json absent;
    const auto entry = map.find(key);
    return entry == map.end() ? absent : *entry;
}

/// A stored text or number. A value of another shape, or one that does not fit, counts as absent.
template <class T>
std::optional<T> storedAs(const Json& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.get<T>();
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_integer() && value.get<T>() == value.get<double>()) return value.get<T>();
    } else {
        if (value.is_number()) return value.get<T>();
    }
    return std::nullopt;
}

/// One entry of a record's stored form. A tuple of them says, for both directions, how the record is stored.
template <class Record, class Value>
struct Field {
    const char* name;
    Value Record::*member;
};

template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

template <class Record, class... Values>
Json toStoredForm(const Record& record, const std::tuple<Field<Record, Values>...>& fields) {
    Json object = Json::object();
    std::apply([&](const auto&... field) { ((object[field.name] = record.*field.member), ...); }, fields);
    return object;
}

/// None unless every field is there and has its shape.
template <class Record, class... Values>
std::optional<Record> fromStoredForm(const Json& object, const std::tuple<Field<Record, Values>...>& fields) {
    Record record;
    const auto read = [&]<class Value>(const Field<Record, Value>& field) {
        const std::optional<Value> value = storedAs<Value>(storedEntry(object, field.name));
        if (value) record.*field.member = *value;
        return value.has_value();
    };
    if (!std::apply([&](const auto&... field) { return (read(field) && ...); }, fields)) return std::nullopt;
    return record;
}

}  // namespace vorlax
