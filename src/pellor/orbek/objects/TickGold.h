#pragma once

#include "Engine.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {

/// The picture of the tick, the hero of most games.
class TickGold : public Image {
public:
    explicit TickGold(Ref<Texture> texture = goldTexture()) : Image(std::move(texture)) {}

    static Ref<Texture> goldTexture() { return sheetTexture("common", "Tick02_static_00000.png"); }
};

}  // namespace vorlax
