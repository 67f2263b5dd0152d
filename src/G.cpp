/*
 * Works out the sizes that the screens share from the stage and its pixel density, and builds the
 * address parts for the remote switch files from deployment settings. `setStageMetrics` must run
 * before a screen reads those sizes, and it also arranges for `forgetRun` at shutdown.
 */
#include "G.h"

#include <algorithm>

#include "platform/core/Shutdown.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Runtime.h"

namespace vorlax {
namespace {

constexpr double kMargin = 16;
constexpr double kIconButtonSize = 32;
constexpr double kIconButtonPadding = 8;

// These references are static, so unless cleared they would keep their objects alive after the
// run.
void forgetRun() {
    G::stage = nullptr;
    G::renderManager = nullptr;
    G::frameToPass = nullptr;
    G::currentWorld = nullptr;
    G::currentGame = nullptr;
    G::currentGamePoweredUp = G::carouselFromMain = G::seenMenu = G::autoPopAchievements = false;
    G::tf.clear();
}

}  // namespace

std::string G::qelXMLURL() {
    return deploymentSetting("VORLAX_SWITCH_URL");
}

std::string G::qelXMLAPIKey() {
    return "?api_key=" + percentEncode(deploymentSetting("VORLAX_API_KEY"));
}

void G::setStageMetrics(double width, double height, double dpi) {
    stageWidth = width;
    stageHeight = height;
    // A 960 x 640 stage at 326 dpi has density 2 and `stageScale` 2, which gives margins of 32,
    // icons of 64 and the suffix "_M".
    const double density = dpi / ORIGINAL_DPI;
    stageScale = std::min(width / ORIGINAL_WIDTH, height / ORIGINAL_HEIGHT);
    scaleFactor = density == 1 ? 1 : stageScale;
    scaleFactorDPI = std::max(density, 1.0);
    vMargin = hMargin = kMargin * scaleFactorDPI;
    qelButtonSize = kIconButtonSize * scaleFactor;
    buttonPadding = kIconButtonPadding * scaleFactor;
    scaleFactorString = scaleFactor <= 1 ? "_S" : scaleFactor < 3 ? "_M" : "_L";
    atShutdown(forgetRun);
}

}  // namespace vorlax
