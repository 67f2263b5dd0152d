#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"
#include "pellor/orbek/objects/BugSpikes.h"

namespace vorlax {

/// The wheel of yellow and red sections, which changes its speed and direction at random moments.
/// Sections count clockwise from the wheel's own x axis; the even ones are yellow and carry the lights.
class Obj13Rocker : public Sprite, public IAnimatable {
public:
    static constexpr int kLights = 8;

    struct Range {
        double min;
        double max;
    };

    /// Difficulty 1, 2 or 3 gives 4, 8 or 16 sections. Speeds are in radians per second.
    Obj13Rocker(int difficulty, Range speeds, Range pauses);

    void postion(double newX, double newY);
    void advanceTime(double seconds) override;
    /// Lets the wheel run down.
    void stop();

    /// The section that lies towards a point of the stage.
    int sectionAt(Point point) const;
    /// Lights one more in the section; false when it has none left to light.
    bool showLight(int section);
    /// Puts one light out; false when none is lit.
    bool hideLight();
    int unlitIn(int section) const;
    int litCount() const;
    bool isComplete() const { return litCount() == kLights; }

    int sections() const { return static_cast<int>(_lights.size()); }
    int radius() const { return _radius; }
    Body& body() const { return *_body; }

    Range speeds;
    Range pauses;

private:
    struct Layout;

    void createPictures(int difficulty, const Layout& layout);
    void createSections(int difficulty, const Layout& layout, double scale);
    void createBody(const Layout& layout);
    Ref<Image> addPicture(const Ref<Texture>& texture, Point pivot, double scale, double degrees = 0);
    double drawSpeed() const;
    void changeSpeedLater();

    int _radius = 0;
    std::vector<std::vector<Ref<Image>>> _lights;
    Ref<Image> _glow;
    Ref<BugSpikes> _bug;
    Ref<Body> _body;
};

}  // namespace vorlax
