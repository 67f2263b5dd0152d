/*
 * Converts a hint between XML and JSON. Its wording is the element's own text, whereas the ids and
 * the image name are attributes.
 */
#include "dataObjects/HintDO.h"

#include "dataObjects/StoredForm.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr std::tuple kFields{
    Field{"id", &HintDO::id},
    Field{"gameID", &HintDO::gameID},
    Field{"imgName", &HintDO::imgName},
    Field{"text", &HintDO::text},
};

}  // namespace

HintDO HintDO::fromElement(pugi::xml_node element) {
    return {
        .id = intAttribute(element, "id"),
        .gameID = intAttribute(element, "gameID"),
        .imgName = textAttribute(element, "imgName"),
        .text = textOf(element),
    };
}

Json HintDO::toObject() const {
    return toStoredForm(*this, kFields);
}

// An object that lacks any one of the four entries yields no hint.
std::optional<HintDO> HintDO::fromObject(const Json& object) {
    return fromStoredForm(object, kFields);
}

}  // namespace vorlax
