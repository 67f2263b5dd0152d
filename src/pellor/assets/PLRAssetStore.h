#pragma once

#include "pellor/assets/PLRAssetManager.h"
#include "stavel/core/Manager.h"

namespace vorlax {

/// Holds the library's content scale, its core asset set with the bitmap font, and the file list.
class PLRAssetStore : public Manager<PLRAssetStore> {
public:
    using Manager::Manager;
    using Document = std::unique_ptr<pugi::xml_document>;

    static constexpr const char* kInstantiationError =
        "Error: Use PLRAssetsManager.inst instead of the new keyword.";

    /// Chooses the content scale for the device's scale and starts loading the core set.
    static void init(double scale);
    /// 1, 2 or 4.
    static int scaleFactor() { return inst()._scaleFactor; }
    /// None before `init`.
    static const Ref<PLRAssetManager>& coreAssets() { return inst()._coreAssets; }
    static bool loadedCore() { return inst()._loadedCore; }
    /// The full path of something in the content scale's folder: the packaged one if it exists, else the one
    /// in storage.
    static std::string locate(std::string_view name);

    static void addUICopy(std::string_view embedded) { inst()._uiCopy = getXML(embedded); }
    static void addBookCopy(std::string_view embedded) { inst()._bookCopy = getXML(embedded); }
    /// Each is none until it has been read.
    static const pugi::xml_document* fileList() { return inst()._fileList.get(); }
    static const pugi::xml_document* uiCopy() { return inst()._uiCopy.get(); }
    static const pugi::xml_document* bookCopy() { return inst()._bookCopy.get(); }

    /// Text that is not XML gives none, and a line on stderr.
    static Document getXML(std::string_view embedded) { return getXMLFromBytes(embedded, "embedded file"); }
    static Document getXMLFromBytes(std::string_view bytes, std::string_view fileName = "XML");

private:
    static PLRAssetStore& inst();

    void onCoreLoaded();
    void registerCoreFont();
    void onDispose() override;

    int _scaleFactor = 1;
    bool _loadedCore = false;
    Ref<PLRAssetManager> _coreAssets;
    Document _fileList, _uiCopy, _bookCopy;
};

}  // namespace vorlax
