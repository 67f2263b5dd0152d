/*
 * Keeps its own copy of an SVG document, notes its frames and children once, and later writes out
 * documents that show one frame with chosen children left out. The constructor and svg() find
 * nodes through the same two functions, so an index noted at loading points to the same element in
 * a later copy. What is not shown moves into defs rather than being deleted.
 */
#include "platform/vector/Symbol.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include "platform/vector/Canvas.h"

namespace platform::classic {
namespace {

// Elements of other names stay in the document but get no index, so a clip cannot hide them by
// themselves.
constexpr std::array<std::string_view, 10> kDrawnElements = {
    "g", "use", "path", "rect", "circle", "line", "ellipse", "polyline", "image", "polygon"};

std::vector<pugi::xml_node> framesOf(pugi::xml_node root) {
    std::vector<pugi::xml_node> frames;
    for (const pugi::xml_node group : root.children("g")) {
        if (std::string_view(group.attribute("class").value()) == "frame") frames.push_back(group);
    }
    // There is thus at least one frame, which the clamping in Clip::gotoAndStop() needs.
    if (frames.empty()) frames.push_back(root);
    return frames;
}

std::vector<pugi::xml_node> childrenOf(pugi::xml_node frame) {
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node node : frame.children()) {
        if (std::ranges::count(kDrawnElements, node.name()) > 0) children.push_back(node);
    }
    return children;
}

Rectangle rectangleOf(pugi::xml_node node) {
    return {node.attribute("x").as_double(), node.attribute("y").as_double(),
            node.attribute("width").as_double(), node.attribute("height").as_double()};
}

// A viewBox of 0 0 50 50 in bounds of 100 by 100 doubles everything: a rectangle at 10, 10 lands
// at 20, 20.
Matrix viewBoxToPixels(pugi::xml_node root, const Rectangle& bounds) {
    std::string numbers = root.attribute("viewBox").value();
    std::ranges::replace(numbers, ',', ' ');
    Rectangle view;
    std::istringstream(numbers) >> view.x >> view.y >> view.width >> view.height;
    if (view.isEmpty()) return {};
    return Matrix::translation(-view.x, -view.y)
        .then(Matrix::scaling(bounds.width / view.width, bounds.height / view.height));
}

/// Inside <defs> an element is not drawn, yet what is drawn can still refer to it.
void hide(pugi::xml_node node) {
    node.parent().insert_child_before("defs", node).append_move(node);
}

}  // namespace

Symbol::Symbol(pugi::xml_node svg, std::string name) : _name(std::move(name)), _bounds(rectangleOf(svg)) {
    if (std::string_view(svg.name()) != "svg" || _bounds.isEmpty()) {
        throw std::runtime_error(_name + " is not an SVG drawing with a width and a height");
    }
    // The caller's document may end right after construction, as it does in Clip::fromSvg(), so
    // later work uses this copy.
    const pugi::xml_node root = _document.append_copy(svg);
    const Matrix toPixels = viewBoxToPixels(root, _bounds);
    for (const pugi::xml_node frame : framesOf(root)) {
        std::vector<Child>& children = _frames.emplace_back();
        for (const pugi::xml_node node : childrenOf(frame)) {
            const bool isRectangle = std::string_view(node.name()) == "rect";
            children.push_back({node.attribute("data-name").value(),
                                isRectangle ? toPixels.apply(rectangleOf(node)) : _bounds});
        }
    }
    // Found now, a damaged drawing stops the loading of its library rather than a later frame.
    Canvas::checkSvg(this->svg(0, {}), _name);
}

std::string Symbol::svg(int frame, const std::set<int>& hidden) const {
    pugi::xml_document document;
    document.reset(_document);
    const std::vector<pugi::xml_node> frames = framesOf(document.document_element());
    // Both lists are gathered before anything is hidden. Hiding child 0 first and searching again
    // would turn child 1 into child 0.
    const std::vector<pugi::xml_node> children = childrenOf(frames[frame]);
    for (const pugi::xml_node other : frames) {
        if (other != frames[frame]) hide(other);
    }
    for (const int index : hidden) hide(children[index]);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

// Nodes belong to the returned document, which has to outlive the handles taken from it.
pugi::xml_document parseXml(std::string_view text, const std::string& fileName) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw std::runtime_error(fileName + ": " + result.description());
    return document;
}

}  // namespace platform::classic
