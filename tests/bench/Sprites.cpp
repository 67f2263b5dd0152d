/*
 * Measures the time of a frame with many turning, tinted sprites, once through the scene graph and
 * once through SDL's own renderer, and of a smaller scene with filters and particles. Both sprite
 * runs draw the same specks, from scatter(), so their times can be compared. The scene runs also
 * count allocations and fail if a frame makes one after the warm-up.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/gpu/GpuContext.h"
#include "platform/runtime/sdl/GlWindow.h"
#include "platform/scene/Filters.h"
#include "platform/scene/Image.h"
#include "platform/scene/Layer.h"
#include "platform/scene/ParticleSystem.h"
#include "tests/bench/Allocations.h"

namespace platform {
namespace {

constexpr int kWidth = 1136;
constexpr int kHeight = 640;
constexpr int kSpriteCount = 10'000;
constexpr int kSpriteSide = 16;
// In radians, about 1.15 degrees.
constexpr double kTurnPerFrame = 0.02;
// These frames are neither timed nor counted, which leaves room for allocations on first use.
constexpr int kWarmUpFrames = 3;

struct Speck {
    Point position;
    double rotation;
    Color tint;
};

std::vector<Speck> scatter(int count) {
    // The fixed seed gives every run the same specks.
    RandomSource random(1);
    std::vector<Speck> specks(count);
    for (Speck& speck : specks) {
        speck = {{random.next() * kWidth, random.next() * kHeight},
                 random.next() * 2 * kPi,
                 static_cast<Color>(random.below(0x1000000))};
    }
    return specks;
}

// White, so that a tint shows as its own colour.
Bitmap spritePicture() {
    return {kSpriteSide, kSpriteSide, Pixel::opaque(0xFFFFFF)};
}

/// A layer of turning sprites in a window of its own.
class SpriteScene {
public:
    explicit SpriteScene(int count) {
        for (const Speck& speck : scatter(count)) {
            const Ref<Image> image = layer->stage().add<Image>(texture);
            // Turns the sprite about its middle, as the SDL version does.
            image->centrePivot();
            image->setPosition(speck.position);
            image->rotation = speck.rotation;
            image->setColor(speck.tint);
        }
    }

    void measure(benchmark::State& state) {
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
        std::size_t allocations = 0;
        for ([[maybe_unused]] auto iteration : state) {
            // Read right around the frame, so that allocations of the benchmark library itself do
            // not count.
            const std::size_t before = allocationCount();
            frame();
            allocations += allocationCount() - before;
        }
        state.counters["allocations"] = static_cast<double>(allocations);
        // One allocation in any measured frame is enough to fail the run.
        if (allocations > 0) state.SkipWithError("a steady frame allocated");
    }

private:
    void frame() {
        // Every sprite changes in every frame, so none of them can be drawn from an unchanged
        // state.
        for (const Ref<DisplayObject>& child : layer->stage().children()) child->rotation += kTurnPerFrame;
        _gpu.beginFrame(GpuContext::FrameMode::Draw, _window.viewport());
        _gpu.clear(0x000000);
        layer->nextFrame();
        _gpu.present();
        _window.swap();
        // Part of the frame, so the cost of collecting is measured too.
        Object::collect();
    }

    // Members are built in this order and destroyed in reverse: the window comes before the GPU
    // context, and both before the texture and the layer that need them.
    GlWindow _window{"", kWidth, kHeight, GlWindow::Mode::Offscreen};
    GpuContext _gpu{kWidth, kHeight};

public:
    const Ref<Texture> texture = Texture::fromBitmap(spritePicture());
    const Ref<Layer> layer = make<Layer>(_gpu, kWidth, kHeight);
};

void spritesInScene(benchmark::State& state) {
    SpriteScene(kSpriteCount).measure(state);
}

void effectsInScene(benchmark::State& state) {
    SpriteScene scene(20);
    Stage& stage = scene.layer->stage();
    // Each sprite gets a filter of its own.
    for (const Ref<DisplayObject>& child : stage.children()) child->filter = BlurFilter::createGlow();
    const auto sparks = stage.add<ParticleSystem>(
        R"(<p><maxParticles value="500"/><particleLifeSpan value="0.1"/><startParticleSize value="8"/></p>)",
        scene.texture);
    sparks->start();
    // Has to be done before measure(), so that the warm-up covers the particles as well.
    scene.layer->juggler().add(sparks);
    scene.measure(state);
}

void spritesInSdlRenderer(benchmark::State& state) {
    // SDL reads this hint when it creates a renderer, so it must be set before that.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Only for starting the video driver in the same way as above.
    const GlWindow video("", 1, 1, GlWindow::Mode::Offscreen);
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL), SDL_DestroyWindow);
    // Declared after the window, so it is destroyed before it.
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer);
    if (!renderer) return state.SkipWithError(SDL_GetError());

    // It goes with the renderer.
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             kSpriteSide, kSpriteSide);
    // The last argument is the length of a row in bytes, not in pixels.
    SDL_UpdateTexture(texture, nullptr, spritePicture().data(), kSpriteSide * sizeof(Pixel));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    std::vector<Speck> specks = scatter(kSpriteCount);
    for ([[maybe_unused]] auto iteration : state) {
        SDL_RenderClear(renderer.get());
        for (Speck& speck : specks) {
            speck.rotation += kTurnPerFrame;
            const Pixel tint = Pixel::opaque(speck.tint);
            // SDL wants the top left corner in whole pixels: an x of 100.7 becomes 100 - 8 = 92.
            const SDL_Rect place{toInt32(speck.position.x) - kSpriteSide / 2,
                                 toInt32(speck.position.y) - kSpriteSide / 2, kSpriteSide, kSpriteSide};
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            // The null centre makes SDL turn the sprite about the middle of its rectangle. The
            // angle is in degrees here.
            SDL_RenderCopyEx(renderer.get(), texture, nullptr, &place, toDegrees(speck.rotation), nullptr,
                             SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer.get());
    }
}

// The shared prefix lets a benchmark filter pick the two comparable runs.
BENCHMARK(spritesInScene)->Name("sprites/scene")->Unit(benchmark::kMillisecond);
BENCHMARK(spritesInSdlRenderer)->Name("sprites/sdl_renderer")->Unit(benchmark::kMillisecond);
BENCHMARK(effectsInScene)->Name("effects/scene")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
