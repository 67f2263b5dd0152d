#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

namespace platform {

/// A named key-value store. All of them live in "vorlax.db" in the storage folder.
///
/// A damaged database is renamed aside and reported, and the stores start empty. A damaged value is reported
/// and left out.
class LocalStore {
public:
    /// The one shared copy of that store, read from disk on first use and kept until the runtime closes.
    static LocalStore& getLocal(std::string_view name);

    /// Writes all of `data` in one transaction. A failure is reported on stderr and gives false.
    bool flush();

    /// Says on stderr, once for each key, that the value under it cannot be used. It names only the key: a
    /// value may hold what nobody should read in a log.
    void reportDamaged(std::string_view key);

    /// Always a JSON object. Changes stay in memory until `flush`.
    nlohmann::json data = nlohmann::json::object();

private:
    class Registry;

    std::string _name;
    bool _wasRead = false;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace platform
