/*
 * Shows a frame of a shared symbol, or one child of it, by keeping a set of hidden indices instead
 * of any art of its own. Callers count children among those still shown, while the set holds their
 * index in the symbol's frame. Painting has the symbol write a document without the hidden ones,
 * which a canvas then draws.
 */
#include "platform/vector/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/vector/Canvas.h"
#include "platform/vector/Symbol.h"

namespace platform::classic {

Clip::Clip(std::shared_ptr<const Symbol> symbol) : _symbol(std::move(symbol)), _area(_symbol->bounds()) {}

Clip Clip::fromSvg(std::string_view svg, const std::string& name) {
    return Clip(std::make_shared<Symbol>(parseXml(svg, name).document_element(), name));
}

int Clip::totalFrames() const {
    return _symbol->frameCount();
}

void Clip::gotoAndStop(int frame) {
    // With three frames, 0 becomes index 0 and 7 becomes index 2.
    _frame = std::clamp(frame, 1, totalFrames()) - 1;
    _hidden.clear();
}

std::vector<int> Clip::children() const {
    std::vector<int> shown;
    for (int i = 0; i < std::ssize(_symbol->children(_frame)); ++i) {
        if (!_hidden.contains(i)) shown.push_back(i);
    }
    return shown;
}

Clip Clip::getChildAt(int index) const {
    const std::vector<int> shown = children();
    if (index < 0 || index >= std::ssize(shown)) {
        throw std::out_of_range(concat("The symbol ", _symbol->name(), " has no child ", index));
    }
    Clip child(_symbol);
    child._frame = _frame;
    child._hidden = _hidden;
    // Hides the shown siblings too: with 0, 2 and 3 shown, index 1 leaves only 2.
    child._hidden.insert(shown.begin(), shown.end());
    child._hidden.erase(shown[index]);
    child._area = _symbol->children(_frame)[shown[index]].area;
    child.x = child._area.x - _area.x;
    child.y = child._area.y - _area.y;
    return child;
}

Clip Clip::getChildByName(std::string_view name) const {
    const std::vector<int> shown = children();
    for (int i = 0; i < std::ssize(shown); ++i) {
        if (_symbol->children(_frame)[shown[i]].name == name) return getChildAt(i);
    }
    throw std::out_of_range(concat("The symbol ", _symbol->name(), " has no child named '", name, "'"));
}

// Hides whatever the child still shows, so it must come from the same symbol and frame.
void Clip::removeChild(const Clip& child) {
    for (const int index : child.children()) _hidden.insert(index);
}

void Clip::paint(Bitmap& bitmap, const Matrix& toBitmap) const {
    Canvas canvas(bitmap, Matrix::translation(-_area.x, -_area.y).then(toBitmap));
    canvas.drawSvg(_symbol->svg(_frame, _hidden), _symbol->bounds(), _symbol->name());
}

}  // namespace platform::classic
