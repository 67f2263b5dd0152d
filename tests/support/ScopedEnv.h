#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace vorlax {

/// Sets an environment variable, such as a deployment setting, for as long as it lives.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value) : _name(std::move(name)) {
        if (const char* previous = std::getenv(_name.c_str())) _previous = previous;
        setenv(_name.c_str(), value.c_str(), 1);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { _previous ? setenv(_name.c_str(), _previous->c_str(), 1) : unsetenv(_name.c_str()); }

private:
    std::string _name;
    std::optional<std::string> _previous;
};

}  // namespace vorlax
