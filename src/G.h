#pragma once

#include <string>

#include "platform/core/Object.h"

namespace platform {
class Stage;
}

namespace vorlax {
using namespace platform;

class Frame;
class GameDO;
class RenderManager;
class WorldDO;

/// App-wide settings, and the values that screens hand to each other.
struct G {
    /// The reference device, for which every fixed size is designed.
    static constexpr double ORIGINAL_DPI = 163;
    static constexpr double ORIGINAL_WIDTH = 480;
    static constexpr double ORIGINAL_HEIGHT = 320;
    static constexpr const char* SETTINGS_LOC = "xml/settings.xml";
    /// For debugging: every start treats the cached content, the counters and the switches as never stored.
    static constexpr bool FLUSH_SHARED_OBJECT = false;

    /// Base URL of the two remote switch files, and the query that carries their key.
    static std::string qelXMLURL();
    static std::string qelXMLAPIKey();

    /// Sets the stage size and everything that scales with it. At shutdown all of `G` starts over.
    static void setStageMetrics(double width, double height, double dpi);

    static inline const std::string baseURL;
    static inline double vMargin = 16;
    static inline double hMargin = 16;
    static inline double qelButtonSize = 32;
    static inline double buttonPadding = 8;
    static inline double scaleFactor = 1;
    /// How many pixels a design point is on this stage: min(width / 480, height / 320). It is `scaleFactor`
    /// on every screen but one of exactly 163 dpi larger than the design, where `scaleFactor` stays 1.
    /// The mini-games count in it, since they also size things as shares of the stage.
    static inline double stageScale = 1;
    static inline double scaleFactorDPI = 1;
    static inline std::string scaleFactorString;

    static inline Stage* stage = nullptr;
    static inline double stageWidth = 0;
    static inline double stageHeight = 0;
    static inline RenderManager* renderManager = nullptr;

    /// The chosen world card's frame, on its way through the arcade's screens.
    static inline Ref<Frame> frameToPass;
    static inline Ref<WorldDO> currentWorld;
    static inline Ref<GameDO> currentGame;
    static inline bool currentGamePoweredUp = false;
    static inline bool carouselFromMain = false;
    static inline bool seenMenu = false;
    static inline bool autoPopAchievements = false;

    static constexpr double musicVolume = 0.3;
    /// The start-up log; never shown.
    static inline std::string tf;
    static constexpr const char* font1Medium = "font1Medium";
};

}  // namespace vorlax
