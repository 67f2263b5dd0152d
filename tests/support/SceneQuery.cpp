/*
 * Answers what a display tree holds and how much of it can be seen. A depth-first walk lists the
 * nodes, parents before their children; each node's texts are first placed in its own coordinates,
 * then carried up to the stage and clipped on the way. Texts that end up empty or without any
 * visible area are dropped. One object covering another is not taken into account, so a covered
 * text still counts as showing.
 */
#include "tests/support/SceneQuery.h"

#include "platform/scene/Image.h"
#include "platform/scene/Layer.h"
#include "platform/scene/TextField.h"
#include "stavel/utils/removeClassPrefix.h"

namespace vorlax {
namespace {

void collectNodes(DisplayObject& node, std::vector<DisplayObject*>& nodes) {
    nodes.push_back(&node);
    if (const auto* sprite = dynamic_cast<Sprite*>(&node)) {
        for (const auto& child : sprite->children()) collectNodes(*child, nodes);
    }
}

/// What can be seen of an area given in the object's own coordinates.
Rectangle showingPart(const DisplayObject& object, Rectangle area) {
    const Stage* stage = object.stage();
    if (!stage) return {};
    for (const DisplayObject* node = &object; node; node = node->parent()) {
        if (!node->visible || node->alpha <= 0) return {};
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        // The clip comes before the node's matrix because both `area` and `clipRect` are in the
        // node's own coordinates at this point. An area from x 0 to 100, clipped to 0 to 40 in a
        // sprite moved by 200, goes up to the parent as 200 to 240.
        if (sprite && sprite->clipRect) area = area.intersection(*sprite->clipRect);
        if (area.isEmpty()) return {};
        area = node->transformationMatrix().apply(area);
    }
    return area.intersection({0, 0, stage->stageWidth(), stage->stageHeight()});
}

/// In the node's own coordinates.
std::vector<DrawnText> ownTexts(const DisplayObject& node) {
    if (const auto* field = dynamic_cast<const TextField*>(&node))
        return {{field->text, field->textBounds()}};
    const auto* image = dynamic_cast<const Image*>(&node);
    if (!image || !image->texture() || image->texture()->isDisposed()) return {};

    const Texture& texture = *image->texture();
    const Rectangle size = image->getBounds(image);
    // Texts drawn into a texture are placed in the texture's size, which the image may stretch.
    // With a texture 100 wide in an image 50 wide, a text at x 60 moves to 30 and its width
    // halves.
    const Matrix stretch = Matrix::scaling(size.width / texture.width(), size.height / texture.height());
    std::vector<DrawnText> texts = texture.texts();
    for (DrawnText& text : texts) text.bounds = stretch.apply(text.bounds);
    return texts;
}

}  // namespace

std::vector<DisplayObject*> nodesBelow(DisplayObject& root) {
    std::vector<DisplayObject*> nodes;
    collectNodes(root, nodes);
    return nodes;
}

Rectangle showingBounds(const DisplayObject& object) {
    return showingPart(object, object.getBounds(&object));
}

std::vector<DrawnText> showingTexts(DisplayObject& root) {
    std::vector<DrawnText> texts;
    for (const DisplayObject* node : nodesBelow(root)) {
        for (DrawnText& text : ownTexts(*node)) {
            text.bounds = showingPart(*node, text.bounds);
            if (!text.text.empty() && !text.bounds.isEmpty()) texts.push_back(std::move(text));
        }
    }
    return texts;
}

std::vector<std::string> textsOf(DisplayObject& root) {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : showingTexts(root)) texts.push_back(drawn.text);
    return texts;
}

std::string classNameOf(const DisplayObject& object) {
    return removeClassPrefix(typeid(object));
}

}  // namespace vorlax
