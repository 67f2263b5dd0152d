// A window whose picture is known to the pixel: a blue stage with a red square that turns green when touched.

#include "platform/runtime/WindowHost.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Quad.h"

using namespace platform;

int main() {
    WindowHost host({.device = {240, 160}}, "Probe", false);
    Runtime& runtime = host.runtime();
    Stage& stage = runtime.displayList().stage();
    stage.color = 0x0000FF;
    Quad* square = stage.add<Quad>(20, 20, 0xFF0000).get();
    square->setPosition(200, 20);
    square->addEventListener(TouchEvent::TOUCH, square, [square] { square->setColor(0x00FF00); });
    return host.run();
}
