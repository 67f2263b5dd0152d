#pragma once

#include <vector>

#include "Engine.h"

namespace vorlax {

/// The ticks and bugs that spiral in from outside the stage to a pile at the sprite's origin.
class Obj63Swarm : public Sprite {
public:
    struct Turn {
        /// The ticks that stay; at least one.
        int ticks;
        /// The ticks that fly out again.
        int fakes;
        /// At least one, since one of them flies out again too.
        int bugs;
        double swarmSeconds;
        double flightSeconds;
    };

    /// The most pictures of each kind that a turn will ask for.
    Obj63Swarm(int tickPool, int bugPool);

    void flyIn(const Turn& turn);
    /// Shrinks every picture away into the middle.
    void collapse(double seconds);

private:
    struct Item {
        Ref<Image> picture;
        bool isBug;
        bool leaves = false;
    };

    std::vector<Item> lineUp(const Turn& turn) const;
    static void markLeaver(std::vector<Item>& items, bool isBug);
    void launch(const Item& item, double delay, const Turn& turn);

    std::vector<Ref<Image>> _ticks;
    std::vector<Ref<Image>> _bugs;
};

}  // namespace vorlax
