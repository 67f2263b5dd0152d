/*
 * Converts a user setting between XML, where each value is an attribute, and JSON, where the
 * toggle is stored along with the labels and icons.
 */
#include "dataObjects/SettingDO.h"

#include "dataObjects/StoredForm.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr std::tuple kFields{
    Field{"id", &SettingDO::id},           Field{"iconOn", &SettingDO::iconOn},
    Field{"iconOff", &SettingDO::iconOff}, Field{"text", &SettingDO::text},
    Field{"toggle", &SettingDO::toggle},
};

}  // namespace

// Here the id is text, not a number, so a stored numeric id makes fromObject return none.
SettingDO SettingDO::fromElement(pugi::xml_node element) {
    return {
        .id = textAttribute(element, "id"),
        .iconOn = textAttribute(element, "iconOn"),
        .iconOff = textAttribute(element, "iconOff"),
        .text = textAttribute(element, "text"),
        .toggle = intAttribute(element, "toggle"),
    };
}

Json SettingDO::toObject() const {
    return toStoredForm(*this, kFields);
}

std::optional<SettingDO> SettingDO::fromObject(const Json& object) {
    return fromStoredForm(object, kFields);
}

}  // namespace vorlax
