#pragma once

#include "dataObjects/GameDO.h"
#include "stavel/core/StateGpu.h"

namespace vorlax {

class MainButton;

/// How the last play went, inside the world's frame: first the verdict and the lights, then the score and
/// the two ways on.
class GameResults : public StateGpu {
public:
    /// Sent when the button of that name is tapped.
    static constexpr std::string_view REPLAY = "replay";
    static constexpr std::string_view CONTINUE = "continue";

    GameResults(Ref<GameDO> gameDO, bool hasWon);

    /// Clears the frame again. Only for after a button has been tapped.
    void animOut(std::function<void()> onGone);

private:
    void onReady() override;
    void showResultsState1();
    void addVerdict();
    void addTile();
    void showResultsState2();
    Ref<MainButton> addButton(const std::string& label, std::string_view event);

    Ref<GameDO> _gameDO;
    bool _hasWon;
    /// The inside of the frame.
    Rectangle _area;
    Ref<Image> _verdict;
    Ref<Sprite> _tile;
    Ref<Image> _score;
    Ref<MainButton> _replay;
    Ref<MainButton> _continue;
};

}  // namespace vorlax
