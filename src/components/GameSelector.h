#pragma once

#include <optional>

#include "dataObjects/GameDO.h"
#include "stavel/core/StateGpu.h"

namespace vorlax {

/// The pictures that all tiles of a world have in common.
struct TileSkin {
    explicit TileSkin(int worldID);

    Ref<Texture> bg;
    Ref<Texture> bgLocked;
    Ref<Texture> notchLight;
    Ref<Texture> padlock;
};

/// The tile of one difficulty: its label, its lights, and the game's icon or a padlock.
/// It is composed in the pixels of its background, for its holder to scale.
class GameSelector : public StateGpu {
public:
    enum class Use {
        /// Shows the lights of the best score, and opens the game when tapped.
        Choice,
        /// The lights of the last play pop in; takes no touches.
        Result,
    };

    /// The villain's refusal of a locked tile is shown over `context`.
    GameSelector(Sprite& context, Ref<GameDO> gameDO, const TileSkin& skin, Use use = Use::Choice);

    /// "Easy", "Medium", "Hard" or "Extreme"; empty for an id below 1.
    static std::string difficultyName(int difficultyID);
    /// The game's frame in the sheet "common".
    static std::string iconName(const GameDO& gameDO);

    const Ref<GameDO>& gameDO() const { return _gameDO; }

private:
    struct Press {
        int finger;
        double startY;
        bool isTap = true;
    };

    void addLights(const Ref<Texture>& light, double tileHeight, Use use);
    void onTouch(TouchEvent& event);
    void choose();

    Sprite& _context;
    Ref<GameDO> _gameDO;
    Ref<Sprite> _content;
    std::optional<Press> _press;
};

}  // namespace vorlax
