#pragma once

#include <string_view>

#include "platform/physics/Space.h"

namespace vorlax {
using namespace platform;
using physics::Body;
using physics::BodyType;
using physics::Contact;
using physics::Interaction;
using physics::Material;
using physics::PivotJoint;
using physics::Shape;

/// What all physics games share.
struct PhysGlobals {
    /// The running physics game's space, which every body and joint joins; none at other times.
    static inline physics::Space* SPACE = nullptr;

    static constexpr int COLLISION_GROUP_ENEMY = 2;
    /// It holds the default group's bit too, so that what passes through walls passes through plain shapes.
    static constexpr int COLLISION_GROUP_WALL = 3;
    static constexpr int COLLISION_GROUP_BULLET = 4;

    static constexpr physics::CbType CBTYPE_ENEMY = 1;
    static constexpr physics::CbType CBTYPE_DANGER = 2;
    static constexpr physics::CbType CBTYPE_HERO = 3;
    static constexpr physics::CbType CBTYPE_STICKY_PLATFORM = 4;
    static constexpr physics::CbType CBTYPE_PADDLE = 5;
    static constexpr physics::CbType CBTYPE_STICKY = 6;
    static constexpr physics::CbType CBTYPE_WALL = 7;
    static constexpr physics::CbType CBTYPE_HOCKEYWALL = 8;

    /// Gives a body the tag and the filter of a wall, which stops everything but enemies.
    static void markAsWall(Body& body) {
        body.cbType = CBTYPE_WALL;
        body.setFilter(COLLISION_GROUP_WALL, ~COLLISION_GROUP_ENEMY);
    }
};

/// What kind of game object a body stands for.
struct PhysicsTypes {
    static constexpr std::string_view BULLET = "object_bullet";
    static constexpr std::string_view ENEMY = "object_enemy";
    static constexpr std::string_view DANGER = "object_danger";
    static constexpr std::string_view TARGET = "object_target";
    static constexpr std::string_view STICKY_PLATFORM = "object_sticky_platform";
    static constexpr std::string_view PADDLE = "object_paddle";
    static constexpr std::string_view POINT = "object_point";
};

}  // namespace vorlax
