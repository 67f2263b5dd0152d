/*
 * Supplies the configuration for a runtime, then fills the open runtime with the font, the
 * watermark extension and the first display object. `install` belongs before `start`, so that the
 * font and extension are known by the time the document class runs.
 */
#include "Application.h"

#include "G.h"
#include "VorlaxMobileINIT.h"
#include "marlunekit/watermark/MarluneWatermark.h"
#include "platform/detector/Detector.h"
#include "platform/detector/DeviceEar.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Files.h"
#include "platform/scene/Layer.h"
#include "platform/text/Text.h"

namespace vorlax {
namespace {

constexpr const char* kId = "vorlax";
constexpr const char* kFontFile = "assets/fonts/Play-Bold.ttf";

}  // namespace

RuntimeConfig Application::defaultConfig() {
    return {.applicationId = kId,
            .version = VORLAX_VERSION,
            .applicationFolder = installedDataFolder(kId),
            .storageFolder = userDataFolder(kId)};
}

void Application::install() {
    registerFont(G::font1Medium, applicationPath(kFontFile));
    // Registers a way to make the detector; none is made here.
    NativeExtension::registerExtension(MarluneWatermark::kExtensionID,
                                       [] { return make<mark::Detector>(mark::openDeviceEar); });
}

void Application::start() {
    Runtime::current().displayList().stage().add<VorlaxMobileINIT>();
}

}  // namespace vorlax
