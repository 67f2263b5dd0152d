#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace platform {

/// The SQLite file behind the local stores: texts by store and key. Failures throw `std::runtime_error`.
class Database {
public:
    using Entries = std::map<std::string, std::string>;

    /// Makes the file if need be. A damaged one is renamed aside and reported, and a new one takes its place.
    explicit Database(std::string path);

    Entries read(const std::string& store);
    /// Replaces all of the store's entries in one transaction.
    void write(const std::string& store, const Entries& entries);

private:
    class Statement;
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };

    void open();
    void verify();
    void prepareForWriting();
    std::string setAside();
    void execute(const char* sql);
    [[noreturn]] void fail();

    std::string _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection{nullptr, nullptr};
    bool _hasTable = false;
    bool _isPreparedForWriting = false;
};

}  // namespace platform
