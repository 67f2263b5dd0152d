#pragma once

#include <vector>

#include "managers/XMLManager.h"

namespace vorlax {

/// A packaged XML file on its way to a manager of the loading chain.
class ContentFile : public XMLManager {
public:
    using Handler = std::function<void(pugi::xml_node root)>;
    using XMLManager::XMLManager;

    /// Gives `use` the root element and then sends "complete" on `manager`. A file that cannot be read, or
    /// whose root lacks one of the `required` elements, gives one line on stderr and "error" instead.
    void loadFor(EventDispatcher& manager, std::vector<const char*> required, Handler use);

    /// The same for the file that the root configuration lists under `name`, which is also the name of the
    /// list inside it. The document goes once it has been used.
    static void loadListed(const char* name, EventDispatcher& manager, Handler use);

private:
    /// Keeps the file alive while it loads.
    Ref<ContentFile> _self;

    void onDispose() override;
    void finish(EventDispatcher& manager, std::string_view event);
};

}  // namespace vorlax
