/*
 * Merges the tag's label sets with those of one event and passes the result on to the shared
 * application tag.
 */
#include "platform/measurement/StreamingTag.h"

#include "platform/core/Numbers.h"
#include "platform/measurement/AppTag.h"

namespace platform::measurement {
namespace {

std::string_view nameOf(PlayerEvent event) {
    switch (event) {
        case PlayerEvent::Play: return "play";
        case PlayerEvent::Pause: return "pause";
        case PlayerEvent::Buffer: return "buffer";
        case PlayerEvent::End: return "end";
        // With no default case, a compiler can warn when a new event has no name here.
        case PlayerEvent::Custom: break;
    }
    return "custom";
}

}  // namespace

void StreamingTag::notify(PlayerEvent event, double position, const Labels& eventLabels) const {
    Labels all = overlaid(overlaid(overlaid(labels, playlist), clip), eventLabels);
    // Set after the merge, so the measured position wins over a label of the same name.
    all["tag_position"] = toString(position);
    AppTag::shared().notify(nameOf(event), all);
}

}  // namespace platform::measurement
