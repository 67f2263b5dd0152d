/*
 * Ties a state's work to the stage: arriving queues onReady for the next frame, and leaving runs
 * purge.
 */
#include "stavel/core/State.h"

namespace vorlax {

State::State() {
    trace("[ State ] Constructed");
    once(Event::ADDED_TO_STAGE, this, [this] {
        once(Event::REMOVED_FROM_STAGE, this, [this] { purge(); });
        onAddedToStage();
    });
}

void State::purge() {
    // The flag is set before onPurge runs, so a second or nested call returns at once.
    if (std::exchange(_isPurged, true)) return;
    onPurge();
    endDependents();
}

void State::onAddedToStage() {
    trace("[ State ] onAddedToStage");
    once(Event::ENTER_FRAME, this, [this] { onReady(); });
}

void State::onReady() {
    trace("[ State ] onReady");
}

void State::onPurge() {
    trace("[ State ] purge");
}

}  // namespace vorlax
