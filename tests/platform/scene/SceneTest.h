/*
 * Gives scene tests a fresh runtime for each test, with shortcuts to its layer and stage and a
 * helper that places a coloured quad.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/scene/Layer.h"
#include "platform/scene/Quad.h"
#include "tests/support/TestRuntime.h"

namespace platform {

/// A black stage of 100 by 100 with a clock and fingers.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        stage.color = 0x000000;
        Layer::multitouchEnabled = true;
    }

    static Ref<Quad> addQuad(Sprite& parent, const Rectangle& area, Color color = 0xFFFFFF) {
        Ref<Quad> quad = parent.add<Quad>(area.width, area.height, color);
        quad->setPosition(area.x, area.y);
        return quad;
    }

    // Must stay above layer and stage, which are initialised from it during construction.
    vorlax::TestRuntime app{{.width = 100, .height = 100}};
    Layer& layer = app.runtime().displayList();
    Stage& stage = layer.stage();
};

}  // namespace platform
