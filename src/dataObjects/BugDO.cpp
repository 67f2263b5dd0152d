/*
 * Turns a bug's XML element into a record and the record into JSON and back, with one field table
 * serving both JSON directions.
 */
#include "dataObjects/BugDO.h"

#include "dataObjects/StoredForm.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr std::tuple kFields{
    Field{"img", &BugDO::img},
    Field{"id", &BugDO::id},
    Field{"gameID", &BugDO::gameID},
    Field{"difficulty", &BugDO::difficulty},
};

}  // namespace

BugDO BugDO::fromElement(pugi::xml_node element) {
    return {
        .img = textAttribute(element, "img"),
        .id = intAttribute(element, "id"),
        .gameID = intAttribute(element, "gameID"),
        .difficulty = intAttribute(element, "difficulty"),
    };
}

Json BugDO::toObject() const {
    return toStoredForm(*this, kFields);
}

// A single missing entry, or a text where a number belongs, gives no bug at all.
std::optional<BugDO> BugDO::fromObject(const Json& object) {
    return fromStoredForm(object, kFields);
}

}  // namespace vorlax
