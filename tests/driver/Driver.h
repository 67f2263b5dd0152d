#pragma once

#include <iosfwd>

#include "tests/bots/BotPlayer.h"
#include "tests/driver/Command.h"
#include "tests/driver/FrameTimes.h"
#include "tests/support/Monkey.h"
#include "tests/support/TestApp.h"

namespace vorlax {

/// Plays the application from a script.
class Driver {
public:
    /// `state` prints to `output`.
    Driver(TestOptions options, std::ostream& output);

    /// Runs each line as it is read, until the script or the application ends, and gives the application's
    /// exit status. A command that fails throws, naming its line.
    int run(std::istream& script);

    /// One line for each command, for --help.
    static std::string describeCommands();

private:
    struct Verb;
    static const std::vector<Verb>& verbs();

    void execute(const Command& command);

    void wait(const Command& command) { _app.wait(command.seconds(0)); }
    void until(const Command& command);
    void tap(const Command& command);
    void down(const Command& command) { _app.down(command.point()); }
    void move(const Command& command) { _app.move(command.point()); }
    void up(const Command& command) { _app.up(command.point()); }
    void key(const Command& command);
    void focus(const Command& command) { _app.setFocus(command.isOn(0)); }
    void game(const Command& command);
    void bot(const Command& command) { _bots.setEnabled(command.isOn(0)); }
    void monkey(const Command& command) { _monkey.play(command.seconds(0)); }
    void shot(const Command& command) { _app.shot(command.text(0)); }
    void loseContext(const Command& /*command*/) { _app.host().loseContext(); }
    void state(const Command& command);

    std::ostream& _output;
    TestApp _app;
    BotPlayer _bots{false};
    Monkey _monkey;
    FrameTimes _frameTimes;
};

}  // namespace vorlax
