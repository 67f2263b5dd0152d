#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;
constexpr int kMaxDpi = 10'000;

template <class Number>
bool parseBetween(std::string_view text, Number low, Number high, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

void parseSize(std::string_view text, DeviceFacts& device) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos || !parseBetween(text.substr(0, cross), kMinSide, kMaxSide, device.width) ||
        !parseBetween(text.substr(cross + 1), kMinSide, kMaxSide, device.height))
        throw CLI::ValidationError("--size", concat("expected WxH, each from ", kMinSide, " to ", kMaxSide));
}

void parseDpi(std::string_view text, DeviceFacts& device) {
    if (!parseBetween<double>(text, 1, kMaxDpi, device.dpi))
        throw CLI::ValidationError("--dpi", concat("expected a number from 1 to ", kMaxDpi));
}

void addParsed(CLI::App& app, const std::string& name, const std::string& type, const std::string& help,
               const std::function<void(const std::string&)>& parse) {
    app.add_option_function<std::string>(name, parse, help)->type_name(type);
}

void addFolder(CLI::App& app, const std::string& name, std::string& folder, const std::string& help) {
    addParsed(app, name, "DIR", help, [name, &folder](const std::string& path) {
        if (path.empty()) throw CLI::ValidationError(name, "expected a folder");
        folder = fs::absolute(path);
    });
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _app(std::make_unique<CLI::App>(description, program)) {}

CommandLine::~CommandLine() = default;

void CommandLine::addRuntimeOptions(RuntimeConfig& config) {
    DeviceFacts& device = config.device;
    addParsed(*_app, "--size", "WxH",
              concat("The stage in pixels (default ", device.width, "x", device.height, ")"),
              [&device](const std::string& text) { parseSize(text, device); });
    addParsed(*_app, "--dpi", "N", concat("The screen's density (default ", device.dpi, ")"),
              [&device](const std::string& text) { parseDpi(text, device); });
    addFolder(*_app, "--storage", config.storageFolder, "Where progress is kept");
    addFolder(*_app, "--app", config.applicationFolder, "Where the packaged files are");
    _app->add_flag_callback(
        "--verbose", [] { Log::setVerbose(true); }, "Write diagnostic lines to stderr");
    _app->set_version_flag("--version", _app->get_name() + " " + config.version);
}

void CommandLine::addFlag(const std::string& name, bool& value, const std::string& help) {
    _app->add_flag(name, value, help);
}

void CommandLine::addOption(const std::string& name, std::string& value, const std::string& help) {
    _app->add_option(name, value, help);
}

void CommandLine::addOption(const std::string& name, std::uint64_t& value, const std::string& help) {
    addParsed(*_app, name, "N", help, [name, &value](const std::string& text) {
        if (!parseBetween<std::uint64_t>(text, 0, UINT64_MAX, value))
            throw CLI::ValidationError(name, "expected a whole number, 0 or more");
    });
}

std::optional<int> CommandLine::parse(int argc, char** argv) {
    try {
        _app->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return _app->exit(request);
    } catch (const CLI::ParseError& error) {
        logError(_app->get_name(), ": ", error.what());
        return kBadUsage;
    }
}

std::string installedDataFolder(const std::string& name) {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / name;
}

std::string userDataFolder(const std::string& name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / name;
    const char* home = std::getenv("HOME");
    return fs::absolute(fs::path(home ? home : ".") / ".local" / "share" / name);
}

}  // namespace platform
