#pragma once

#include "pellor/orbek/game41/Obj41PhysBall.h"

namespace vorlax {

class Obj41Symbol;

/// The button in the middle that has the slots judged.
class Obj41Lock : public Obj41PhysBall {
public:
    explicit Obj41Lock(Point centre);

    /// Lights it until the next press.
    void activate() { _picture->setTexture(_lit); }
    bool isLit() const { return _picture->texture() == _lit; }

private:
    Ref<Texture> _lit;
    Ref<Texture> _dim;
};

/// One of the slots round the lock.
class Obj41Target : public Obj41PhysBall {
public:
    static constexpr int kMostSlots = 6;

    Obj41Target(int index, Point lockCentre, int codeNum);

    /// The number of the disc that belongs here.
    const int codeNum;
    /// False once that disc has been judged green.
    bool free = true;
    Obj41Symbol* ballRef = nullptr;
};

}  // namespace vorlax
