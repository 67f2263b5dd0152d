/*
 * Converts a power-up between XML and JSON, taking the notice from a child element and the id from
 * an attribute.
 */
#include "dataObjects/PowerupDO.h"

#include "dataObjects/StoredForm.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr std::tuple kFields{
    Field{"id", &PowerupDO::id},
    Field{"text", &PowerupDO::text},
};

}  // namespace

PowerupDO PowerupDO::fromElement(pugi::xml_node element) {
    return {
        .id = intAttribute(element, "id"),
        .text = textOf(element.child("text")),
    };
}

Json PowerupDO::toObject() const {
    return toStoredForm(*this, kFields);
}

// Both entries must be there and have their types, or nothing is returned.
std::optional<PowerupDO> PowerupDO::fromObject(const Json& object) {
    return fromStoredForm(object, kFields);
}

}  // namespace vorlax
