#pragma once

#include "pellor/orbek/game34/I34TickOrTrick.h"

namespace vorlax {

/// A bug among the ticks, which a tap swats.
class Obj34Enemy : public I34TickOrTrick {
public:
    static constexpr std::string_view NAME = "ENEMY";

    explicit Obj34Enemy(Ref<Texture> texture) : I34TickOrTrick(std::move(texture)) {}

    std::string_view geName() const override { return NAME; }

private:
    void onTouch(const Touch& touch) override;
};

}  // namespace vorlax
