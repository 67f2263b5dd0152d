#pragma once

#include "dataObjects/VorlaxiDO.h"
#include "stavel/core/StateGpu.h"

namespace vorlax {

/// The villain standing on a panel with his words. It stays empty until his picture has loaded, then fades
/// in.
class VorlaxiPopup : public StateGpu {
public:
    static constexpr double kFadeSeconds = 1;

    /// `onShown` is given the popup at the end of its fade-in.
    VorlaxiPopup(VorlaxiDO line, bool hasBackdrop, std::function<void(Sprite*)> onShown);

private:
    void onReady() override;
    void show();
    /// Adds the panel and the words above the origin, and gives the panel's top edge.
    double addWords(Sprite& content);
    void addPicture(Sprite& content, double floor);

    VorlaxiDO _line;
    bool _hasBackdrop;
    std::function<void(Sprite*)> _onShown;
    /// Owns the lease of the villain's sheet, which is large and needed only for a moment.
    Object _sheetUse;
};

}  // namespace vorlax
