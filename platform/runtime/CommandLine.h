#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Runtime.h"

namespace CLI {
class App;
}

namespace platform {

/// A program's flags. What is passed by reference holds the default, and is filled in by `parse`.
class CommandLine {
public:
    static constexpr int kBadUsage = 2;

    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// --size, --dpi, --storage, --app, --verbose and --version.
    void addRuntimeOptions(RuntimeConfig& config);
    void addFlag(const std::string& name, bool& value, const std::string& help);
    /// A name without dashes is a positional argument.
    void addOption(const std::string& name, std::string& value, const std::string& help);
    void addOption(const std::string& name, std::uint64_t& value, const std::string& help);

    /// The exit status if the program has nothing more to do: after --help, or one line about a bad flag.
    std::optional<int> parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> _app;
};

/// "../share/<name>", seen from the running program.
std::string installedDataFolder(const std::string& name);
/// "$XDG_DATA_HOME/<name>".
std::string userDataFolder(const std::string& name);

}  // namespace platform
