/*
 * Ties all reads, writes and reports here to one named local store.
 */
#include "managers/Store.h"

#include "G.h"
#include "dataObjects/StoredForm.h"
#include "platform/runtime/LocalStore.h"

namespace vorlax {
namespace {

constexpr std::string_view kName = "vorlax";

}  // namespace

Json& Store::data() {
    return LocalStore::getLocal(kName).data;
}

void Store::flush() {
    LocalStore::getLocal(kName).flush();
}

const Json& Store::kept(const std::string& key) {
    // Static, because the result is a reference that has to outlive the call.
    static const Json nothing;
    return G::FLUSH_SHARED_OBJECT ? nothing : storedEntry(data(), key);
}

void Store::reportDamaged(const std::string& key) {
    LocalStore::getLocal(kName).reportDamaged(key);
}

Json& Store::map(const std::string& key) {
    // A missing key is added as null here, which the next line turns into an empty map.
    Json& value = data()[key];
    if (!value.is_object()) value = Json::object();
    return value;
}

}  // namespace vorlax
