#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "pellor/orbek/objects/CatapultBullet.h"

namespace vorlax {

/// The slingshot of the first world: drag the loaded tick back and let go.
///
/// It works in stage coordinates, so it stays at the origin itself and `setPos` places its base.
class Catapult : public Sprite {
public:
    static constexpr std::string_view RELOAD_AUTO = "reload_auto";
    static constexpr std::string_view RELOAD_CONTROLLED = "reload_controlled";
    /// As a pool's total: it grows whenever no tick is free.
    static constexpr int kUnlimited = -1;

    struct Textures {
        Ref<Texture> column, band, detail, tick;
    };
    using BulletClass =
        std::function<Ref<CatapultBullet>(Ref<Texture>, int group, double life, double radius)>;

    Catapult(int id, Textures textures, double force = 20, BulletClass bulletClass = {});

    void setPos(double baseX, double baseY, double baseRotation = 0);
    void setX(double) const { trace("YOU CANNOT SET THE X FOR THE CATAPULT USE catapult.setPos()"); }
    void setY(double) const { trace("YOU CANNOT SET THE Y FOR THE CATAPULT USE catapult.setPos()"); }
    /// In design pixels.
    void setMaxPull(double pull);
    /// The stage pixels in a design pixel of both the pull and the ticks, for a game that counts its whole
    /// field in one unit. Without it the pull counts in the scale factor and a tick is a share of the stage's
    /// height. Set it before the pull and the pool.
    void setDesignPixel(double stagePixels) { _designPixel = stagePixels; }

    /// `total` ticks can be in play at once, each for `life` frames.
    void createBullets(int total = 1, double life = CatapultBullet::DEFAULT_LIFE);
    /// Every kind of tick looks the same, so this makes the same pool.
    void createRandomBullets(int total = 1, double life = CatapultBullet::DEFAULT_LIFE) {
        createBullets(total, life);
    }
    void reload() { loadCatapult(); }
    /// Shrinks away the ticks in play and lets go of the loaded one.
    void hideBullets();
    /// Ends every tick and all loading.
    void kill();

    const std::vector<Ref<CatapultBullet>>& bullets() const { return _bullets; }
    int totalBullets() const { return _totalBullets; }
    /// None while the catapult is empty.
    const Ref<CatapultBullet>& loadedBullet() const { return _current; }
    Point basePoint() const { return _base->position(); }
    double maxPull() const { return _maxPull; }
    double tickRadius() const;

    /// Pixels per second for each pixel of pull.
    double force;
    double reloadDelay = 30;
    std::string_view reloadType = RELOAD_AUTO;
    std::function<void(CatapultBullet&)> onFireCallback;

private:
    using Sprite::x;
    using Sprite::y;

    /// That share of the stage's height, or of the design stage's in design pixels.
    double ofStageHeight(double share) const;
    void buildBase(const Textures& textures);
    Ref<CatapultBullet> addBullet();
    void loadCatapult();
    void onTouch(TouchEvent& event);
    void dragTo(Point finger);
    void letGo();
    void launch(Point pull);
    void holdAt(Point point);
    void updateBand();
    void resetBand();

    int _id;
    Ref<Texture> _tickTexture;
    BulletClass _bulletClass;
    Ref<Sprite> _base;
    Ref<Image> _upperBand;
    Ref<Image> _lowerBand;
    Ref<PivotJoint> _joint = make<PivotJoint>();
    std::vector<Ref<CatapultBullet>> _bullets;
    Ref<CatapultBullet> _current;
    double _maxPull = 30;
    std::optional<double> _designPixel;
    double _bulletLife = CatapultBullet::DEFAULT_LIFE;
    int _totalBullets = 0;
    bool _bounded = true;
    bool _touchBegan = false;
    bool _dragged = false;
    bool _killed = false;
};

}  // namespace vorlax
