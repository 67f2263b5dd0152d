#include "platform/runtime/LocalStore.h"

#include <map>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Shutdown.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/detail/Database.h"

namespace platform {

/// The open database and the stores that have been read from it.
class LocalStore::Registry {
public:
    static Registry& current() {
        static std::optional<Registry> registry;
        if (!registry) {
            registry.emplace(storagePath("vorlax.db"));
            atLastShutdown([] { registry.reset(); });
        }
        return *registry;
    }

    explicit Registry(std::string path) : _path(std::move(path)) {
        reporting("open", [this] { _database.emplace(_path); });
    }

    LocalStore& get(std::string_view name) {
        const auto [entry, isNew] = _stores.try_emplace(std::string(name));
        LocalStore& store = entry->second;
        if (isNew) {
            store._name = name;
            store._wasRead = _database && reporting("read", [&] { read(store); });
        }
        return store;
    }

    bool write(const LocalStore& store) {
        // Saving over progress that could not be read would lose it. That has been reported.
        if (!store._wasRead) return false;
        Database::Entries entries;
        for (const auto& [key, value] : store.data.items())
            entries[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return reporting("write", [&] { _database->write(store._name, entries); });
    }

private:
    void read(LocalStore& store) {
        for (const auto& [key, text] : _database->read(store._name)) {
            auto value = nlohmann::json::parse(text, nullptr, false);
            if (value.is_discarded()) {
                store.reportDamaged(key);
            } else {
                store.data[key] = std::move(value);
            }
        }
    }

    /// A run of failures, as on a full disk, is reported once.
    template <class Action>
    bool reporting(const char* verb, Action action) {
        try {
            action();
            _isFailing = false;
        } catch (const std::runtime_error& error) {
            if (!std::exchange(_isFailing, true))
                logError("Cannot ", verb, " ", _path, ": ", error.what(), "; progress is not being saved");
        }
        return !_isFailing;
    }

    std::string _path;
    std::optional<Database> _database;
    std::map<std::string, LocalStore> _stores;
    bool _isFailing = false;
};

LocalStore& LocalStore::getLocal(std::string_view name) {
    return Registry::current().get(name);
}

bool LocalStore::flush() {
    return Registry::current().write(*this);
}

void LocalStore::reportDamaged(std::string_view key) {
    if (_reported.emplace(key).second)
        logError("The stored value of '", key, "' in '", _name, "' is damaged; the default takes its place");
}

}  // namespace platform
