#pragma once

#include "dataObjects/Record.h"

namespace vorlax {

/// The local store "vorlax", which holds all progress, cached content, switches and user settings.
struct Store {
    /// The one copy in memory, a map by key.
    static Json& data();
    /// Writes every key, whoever changed it, in one transaction.
    static void flush();
    /// What a start-up finds under the key: null when nothing is stored, or with `G::FLUSH_SHARED_OBJECT`.
    static const Json& kept(const std::string& key);
    /// The map under the key; a new one takes the place of anything else.
    static Json& map(const std::string& key);
    /// Says on stderr, once a run, that the value under the key cannot be used and a default takes its place.
    static void reportDamaged(const std::string& key);
};

}  // namespace vorlax
