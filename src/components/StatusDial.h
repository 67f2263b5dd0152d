#pragma once

#include "stavel/core/StateGpu.h"

namespace platform {
class TextField;
}

namespace vorlax {

/// The round dial that shows whether the show is being heard, or the time left until its next game.
/// Its origin is its centre. A subclass says which level to count down to, and enters the first state.
class StatusDial : public StateGpu {
public:
    static constexpr std::string_view LISTENING = "LISTENING";
    static constexpr std::string_view SYNCHRONISED = "SYNCHRONISED";
    static constexpr std::string_view GAME_TIMER = "GAME_TIMER";
    static constexpr std::string_view CHECK_SYSTEM = "CHECK_SYSTEM";

    /// `GAME_TIMER` takes over the detector's one countdown to that level's game.
    void changeState(std::string_view state);

    /// "1:05", or under a minute the seconds alone.
    static std::string countdownText(double secondsLeft);

protected:
    StatusDial();

    /// 0 for none.
    virtual int level() const = 0;
    /// Adds the countdown's text field, with `addTimeField`.
    virtual Ref<TextField> createTimeField() = 0;

    /// An empty field, centred on the dial.
    Ref<TextField> addTimeField(double fieldWidth, double fieldHeight, double fontSize);

    Ref<Image> _front;

private:
    void showBack(std::string_view frame, Color tint, bool isSpinning);
    void showIcon(Color tint);
    void startCountdown();
    void showTime(double secondsLeft);

    Ref<Image> _back;
    Ref<Image> _icon;
    Ref<TextField> _time;
    bool _isSpinning = false;
    /// Owns the running countdown, which must not outlive the state that asked for it.
    Object _countdownOwner;
};

}  // namespace vorlax
