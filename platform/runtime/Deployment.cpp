#include <cstdlib>
#include <utility>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> kBuildSettings[] = {
#include "BuildSettings.inc"
};

}  // namespace

std::string deploymentSetting(std::string_view name) {
    if (const char* overridden = std::getenv(std::string(name).c_str())) return overridden;
    for (const auto& [key, value] : kBuildSettings) {
        if (key == name) return std::string(value);
    }
    return "";
}

}  // namespace platform
