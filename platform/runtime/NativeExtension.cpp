#include "platform/runtime/NativeExtension.h"

#include <map>

#include "platform/core/Shutdown.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

std::map<std::string, NativeExtension::Factory, std::less<>> factories;

}  // namespace

void NativeExtension::registerExtension(std::string_view id, Factory factory) {
    if (factories.empty()) atShutdown([] { factories.clear(); });
    factories.insert_or_assign(std::string(id), std::move(factory));
}

Ref<NativeExtension> NativeExtension::createContext(std::string_view id) {
    const auto factory = factories.find(id);
    if (factory == factories.end()) return nullptr;
    Ref<NativeExtension> context = factory->second();
    if (context) Runtime::current().addEventListener(Runtime::TICK, context.get(), &NativeExtension::poll);
    return context;
}

}  // namespace platform
