#include "res/GameParticles.h"

#include "platform/runtime/Files.h"

namespace vorlax {

Ref<ParticleSystem> GameParticles::create(const char* pex, const char* tex) {
    Bitmap picture = Bitmap::decodePng(readFile(applicationPath(tex)), tex);
    return make<ParticleSystem>(readFile(applicationPath(pex)), Texture::fromBitmap(std::move(picture), true),
                                pex);
}

}  // namespace vorlax
