#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

/// A named key-value store. All of them live in "vorlax.db" in the storage folder.
///
/// A damaged database is renamed aside and reported, and the stores start empty.
class LocalStore {
public:
    /// The one shared copy of that store, read from disk on first use and kept until the runtime closes.
    static LocalStore& getLocal(std::string_view name);

    /// Writes all of `data` in one transaction. A failure is reported on stderr and gives false.
    bool flush();

    /// Always a JSON object. Changes stay in memory until `flush`.
    nlohmann::json data = nlohmann::json::object();

private:
    class Registry;

    std::string _name;
    bool _wasRead = false;
};

}  // namespace platform
