#pragma once

#include "Engine.h"
#include "G.h"
#include "components/Frame.h"
#include "dataObjects/WorldDO.h"
#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/core/IAbstractGame.h"

namespace vorlax {

class PLRAssetManager;

/// Base of every mini-game, and all that a host sees of one.
///
/// A host calls `init`, shows `displayStaring`, then calls `enter` and `start`; when play is over, `stop`
/// (perhaps twice), `purge` and `dispose`. It may do all of the last three from inside the completion event.
/// Disposing a game disposes everything in its root sprite.
class AbstractGame : public EventDispatcher, public IAbstractGame {
public:
    AbstractGame(std::string id, Ref<WorldDO> world, int players, double duration);

    /// An override calls this first, then reads its own values, then calls `setupGame`.
    void init(const GameSettings& settings) override;
    void load(bool autoStart = false) override;
    void enter() override;
    void start() override;
    void stop() override;
    void leave() override;
    /// Ends all activity; the display still stands.
    virtual void purge();
    /// The host's clock has run out.
    void timeUp() { gameComplete(); }
    void advanceTime(double) override {}

    bool hasWon() override { return false; }
    /// The result recorded for the game last played: `hasWon`, unless the game settles its end itself.
    virtual bool hasPlayerWon() { return hasWon(); }
    bool loaded() const override { return _isLoaded; }
    int duration() const override { return toInt32(_duration); }
    bool isRunning() const { return _isRunning; }
    /// -1 while the game sets none, in which case the arcade scores the time left.
    int score() const { return _score; }
    void setScore(int score) { _score = score; }

    /// The root sprite; none once the game is disposed.
    Ref<Sprite> displayStaring() const { return isDisposed() ? nullptr : _containerGpu; }
    const Ref<Sprite>& displayFrame() const { return _containerFrame; }
    Stage* stage() const { return _containerGpu->stage(); }
    bool touchable() const { return _containerGpu->touchable; }
    void setTouchable(bool touchable) { _containerGpu->touchable = touchable; }

    void addChild(Arg<DisplayObject> child) { _containerGpu->addChild(child); }
    void addChildAt(Arg<DisplayObject> child, int index) { _containerGpu->addChildAt(child, index); }
    void addChildToFrame(Arg<DisplayObject> child) { _containerFrame->addChildAt(child, 0); }
    void removeChildren(bool dispose = false) { _containerGpu->removeChildren(dispose); }

    /// Hears of every game that is entered or stopped, through a `GameNotice`.
    static EventDispatcher& observers();
    static constexpr std::string_view ENTERED = "entered";
    static constexpr std::string_view STOPPED = "stopped";

protected:
    enum class Walls { None, Solid };

    /// Builds the game's scene.
    virtual void setupGame() {}
    virtual void startTimer();
    virtual void stopTimer() {}
    void onDispose() override;

    /// Tells the host that play is decided, the first time only. The game may be disposed when it returns.
    void gameComplete(int final = 0);
    /// Sends `STOPPED`, once. For a game that winds down for a while before it calls the base's `stop`.
    void announceStop();

    /// Makes a display object on top of the root sprite.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return _containerGpu->add<T>(std::forward<Args>(args)...);
    }
    /// Makes `_frame`, stage-sized and timed, on top of the root sprite.
    void createFrame(int targetScore = 0, Walls walls = Walls::None);
    /// Puts the faint floor at the very back.
    void createBackground();

    /// A tuning value: `fallback` when it is absent or no number, and clamped, with a line on stderr.
    double tuning(const std::string& name, double fallback, double min, double max) const;
    /// The same, truncated; a value that is no number reads 0 before it is clamped.
    int wholeTuning(const std::string& name, int fallback, int min, int max) const;
    /// 0 and NaN read false.
    bool flagTuning(const std::string& name, bool fallback) const;
    /// The value as it stands, for a game that has its own rule for odd ones.
    double rawTuning(const std::string& name, double fallback) const;

    Ref<WorldDO> _worldDO;
    const Ref<Sprite> _containerGpu = make<Sprite>();
    const Ref<Sprite> _containerFrame = make<Sprite>();
    GameSettings _data;
    std::string _gameID;
    Ref<PLRAssetManager> _assets;
    bool _isLoaded = false;
    bool _isDestroyed = false;
    bool _isStarted = false;
    bool _isRunning = false;
    bool _isComplete = false;
    bool _generateMipMaps = false;
    int _difficulty = 1;
    int _players;
    double _duration;
    bool _enableParticles = true;
    int _score = -1;
    bool _autoStart = false;
    Ref<Frame> _frame;

    /// A design point in pixels: see `G::stageScale`.
    const double _sf = G::stageScale;
    const double _stageWidth = G::stageWidth;
    const double _stageHeight = G::stageHeight;

private:
    void ready() {}
    void tellObservers(std::string_view what);
    double clamped(const std::string& name, double value, double min, double max) const;

    bool _owesStopNotice = false;
};

class GameNotice : public Event {
public:
    GameNotice(std::string_view type, AbstractGame& game) : Event(type), game(game) {}

    AbstractGame& game;
};

}  // namespace vorlax
