/*
 * Converts a villain's line between XML and JSON, with the spoken words taken from the element's
 * text and the rest from attributes.
 */
#include "dataObjects/VorlaxiDO.h"

#include "dataObjects/StoredForm.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr std::tuple kFields{
    Field{"id", &VorlaxiDO::id},
    Field{"imgName", &VorlaxiDO::imgName},
    Field{"mp3", &VorlaxiDO::mp3},
    Field{"text", &VorlaxiDO::text},
};

}  // namespace

VorlaxiDO VorlaxiDO::fromElement(pugi::xml_node element) {
    return {
        .id = intAttribute(element, "id"),
        .imgName = textAttribute(element, "imgName"),
        .mp3 = textAttribute(element, "mp3"),
        .text = textOf(element),
    };
}

Json VorlaxiDO::toObject() const {
    return toStoredForm(*this, kFields);
}

// All four entries are required; a record without its mp3 entry is refused whole.
std::optional<VorlaxiDO> VorlaxiDO::fromObject(const Json& object) {
    return fromStoredForm(object, kFields);
}

}  // namespace vorlax
