#pragma once

#include <optional>

#include "pellor/orbek/game34/I34TickOrTrick.h"

namespace vorlax {

/// A tick, or the trick that looks just like one once its face is covered. Letting go of it is its end.
class Obj34TickOrTrick : public I34TickOrTrick {
public:
    static constexpr std::string_view NAME = "TICK_OR_TRICK";

    struct Faces {
        Ref<Texture> tick;
        Ref<Texture> trick;
        Ref<Texture> cover;
    };

    /// It is covered and vanishes so many frames after its release; at 0 or less, never.
    Obj34TickOrTrick(Faces faces, int countdown, int life);

    std::string_view geName() const override { return NAME; }
    /// Also shows the matching face.
    void setIsTick(bool isTick) override;
    void release(Point velocity) override;
    void update() override;

    bool isCovered() const { return texture() == _faces.cover; }

private:
    void onTouch(const Touch& touch) override;
    void letGo();

    Faces _faces;
    int _countdown;
    int _life;
    int _age = 0;
    std::optional<int> _heldTouch;
};

}  // namespace vorlax
