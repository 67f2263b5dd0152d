#pragma once

#include <map>

#include "Engine.h"

namespace vorlax {

/// The bugs seen from the front have the ids 1 to this.
inline constexpr int kBugFaces = 20;

Ref<Texture> bugFaceTexture(int id);
/// Every bug's id once, in a random order.
std::vector<int> shuffledBugIds();

/// The textures that the cards of one game share.
class BugCardArt {
public:
    BugCardArt();

    const Ref<Texture>& face(int id);

    const Ref<Texture> base;
    const Ref<Texture> glass;

private:
    std::map<int, Ref<Texture>> _faces;
};

/// A card with a bug on it, centred on its origin.
class BugCard : public Sprite {
public:
    int id() const { return _id; }

protected:
    BugCard(int id, BugCardArt& art);

    /// The right card: it swells, shrinks and fades for good, and lets touches through to what lies below.
    void pop();
    /// The wrong card.
    void pulse();

    /// Holds the pictures, so that they can be animated apart from the card's own place and size.
    const Ref<Sprite> _container = add<Sprite>();

private:
    int _id;
};

}  // namespace vorlax
