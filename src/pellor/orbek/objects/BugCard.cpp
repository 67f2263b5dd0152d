/*
 * Supplies the bug pictures and builds cards from them, with the textures held in a `BugCardArt`
 * that outlives no promise of its own: a face is loaded when first asked for.
 */
#include "pellor/orbek/objects/BugCard.h"

#include "pellor/functions/PLRPadNumber.h"
#include "pellor/orbek/core/GameUtils.h"
#include "pellor/utils/PLRArrayUtils.h"

namespace vorlax {
namespace {

constexpr double kGlassAlpha = 0.59;

}  // namespace

Ref<Texture> bugFaceTexture(int id) {
    return sheetTexture("bugsFaceOn", "bug_" + PLRPadNumber(id, 2) + ".png");
}

std::vector<int> shuffledBugIds() {
    std::vector<int> ids = PLRArrayUtils::createRandomArray(kBugFaces);
    for (int& id : ids) ++id;
    return ids;
}

BugCardArt::BugCardArt()
    : base(sheetTexture("game22", "card_base.png")), glass(sheetTexture("game22", "card_glass.png")) {}

const Ref<Texture>& BugCardArt::face(int id) {
    Ref<Texture>& texture = _faces[id];
    // The lookup has already inserted an empty entry, which is filled here once and reused by
    // later cards.
    if (!texture) texture = bugFaceTexture(id);
    return texture;
}

BugCard::BugCard(int id, BugCardArt& art) : _id(id) {
    // The order is the stacking order: base, glass, then the bug on top.
    for (const Ref<Texture>& texture : {art.base, art.glass, art.face(id)}) {
        const Ref<Image> image = centredImage(texture);
        image->smoothing = Smoothing::Trilinear;
        if (texture == art.glass) image->alpha = kGlassAlpha;
        _container->addChild(image);
    }
    _container->flatten();
}

void BugCard::pop() {
    _container->touchable = false;
    // The tweens overlap: swelling ends at 0.3 s, shrinking at 0.9 s and the fade, begun at 0.5 s,
    // at 1.4 s.
    tween(_container, 0.3).scale(1.3);
    tween(_container, 0.6).scale(0.3).delay(0.3);
    tween(_container, 0.9).alpha(0).delay(0.5);
}

void BugCard::pulse() {
    tween(_container, 0.2).scale(1.1).repeat(3).yoyo();
}

}  // namespace vorlax
