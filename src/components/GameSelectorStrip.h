#pragma once

#include <vector>

#include "dataObjects/GameDO.h"
#include "stavel/core/StateGpu.h"

namespace platform {
class ScrollContainer;
}

namespace vorlax {

class Pincer;

/// One game's column on the world screen: a scrolling list of tiles between two pincers, in the colour of
/// the world being visited. It starts closed.
class GameSelectorStrip : public StateGpu {
public:
    /// `games` holds at least one. The first one's name is the title, which a strip of world 7 goes without.
    GameSelectorStrip(Sprite& context, const std::vector<Ref<GameDO>>& games, double stripWidth,
                      double stripHeight, int columns = 1, bool world7 = false);

    /// Slides the pincers apart to the strip's two ends, revealing the list.
    void openPincers(double time, double delay = 0);

private:
    /// Gives the title's lower edge.
    double addTitle(const std::string& title);
    void addTiles(Sprite& context, const std::vector<Ref<GameDO>>& games, int columns, double top,
                  bool world7);

    double _stripHeight;
    Ref<Pincer> _topPincer;
    Ref<Pincer> _bottomPincer;
    Ref<ScrollContainer> _list;
};

}  // namespace vorlax
