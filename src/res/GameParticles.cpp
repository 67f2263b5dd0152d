/*
 * Builds a particle system from a description file and a picture, which is decoded by a recipe
 * handed to the texture.
 */
#include "res/GameParticles.h"

#include "platform/runtime/Files.h"

namespace vorlax {

Ref<ParticleSystem> GameParticles::create(const char* pex, const char* tex) {
    // Holds the path by value but tex as a bare pointer, so tex must stay valid while the recipe
    // can run, as a literal does.
    const auto picture = [tex, path = applicationPath(tex)] {
        return Bitmap::decodePng(readFile(path), tex);
    };
    return make<ParticleSystem>(readFile(applicationPath(pex)), Texture::fromRecipe(picture, true), pex);
}

}  // namespace vorlax
