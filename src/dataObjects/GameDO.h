#pragma once

#include <map>

#include "dataObjects/Record.h"
#include "platform/core/Object.h"

namespace vorlax {

using namespace platform;

/// One difficulty of one game, with the player's progress at it.
class GameDO : public Object {
public:
    /// The `highScore` of a difficulty that has never been played.
    static constexpr int kNoScore = -1;
    static constexpr int kMaxStars = 3;
    // Difficulty ids. A TV difficulty's is 10 followed by its episode's slide id.
    static constexpr int kEasy = 1, kMedium = 2, kHard = 3, kExtreme = 99;
    // The values of `syncPlayed`.
    static constexpr int kNotPlayed = -1, kLost = 0, kWon = 1;

    /// Everything that is stored: `make<GameDO>(GameDO::Fields{.worldID = 1, .id = 3})`.
    struct Fields {
        int worldID = 0;
        int id = 0;
        std::string name;
        std::string initClass;
        std::string spritesheets;
        std::string instructions;
        int instructionFrames = 0;
        int locked = 0;
        std::string starScores;
        std::string powerups;
        int difficultyID = 0;
        int highScore = kNoScore;
        int noStars = 0;
        std::string vars;
        int prevScore = 0;
        int prevStars = 0;
        int tv = 0;
    };

    explicit GameDO(Fields fields) : _fields(std::move(fields)) {}

    /// What the games file says. For a game without difficulties, `difficulty` is the game element again.
    static Fields read(int worldID, pugi::xml_node game, pugi::xml_node difficulty);
    Json toObject() const;
    /// None for a value of the wrong shape.
    static Ref<GameDO> fromObject(const Json& object);
    /// Refreshes the content of a stored form and keeps its progress. `difficulty` may be the null node.
    static void merge(Json& object, pugi::xml_node game, pugi::xml_node difficulty);

    int worldID() const { return _fields.worldID; }
    /// Shared by all difficulties of the game.
    int id() const { return _fields.id; }
    const std::string& name() const { return _fields.name; }
    /// The mini-game's class name.
    const std::string& initClass() const { return _fields.initClass; }
    /// Comma-separated, as `SheetLease::load` takes them.
    const std::string& spritesheets() const { return _fields.spritesheets; }
    const std::string& instructions() const { return _fields.instructions; }
    int instructionFrames() const { return _fields.instructionFrames; }
    bool locked() const { return _fields.locked != 0; }
    /// The comma-separated scores that earn one, two and three stars.
    const std::string& starScores() const { return _fields.starScores; }
    /// The id of the power-up on offer, as text.
    const std::string& powerups() const { return _fields.powerups; }
    int difficultyID() const { return _fields.difficultyID; }
    int highScore() const { return _fields.highScore; }
    /// The stars of the best score.
    int noStars() const { return _fields.noStars; }
    /// The XML text of the tuning values, one `v` element to a line.
    const std::string& vars() const { return _fields.vars; }
    int prevScore() const { return _fields.prevScore; }
    int prevStars() const { return _fields.prevStars; }
    /// Whether this is a difficulty for playing with the show.
    bool tv() const { return _fields.tv == 1; }

    void setLocked(bool locked) { _fields.locked = locked ? 1 : 0; }
    void setPowerups(std::string powerups) { _fields.powerups = std::move(powerups); }
    void setHighScore(int score) { _fields.highScore = score; }
    void setNoStars(int stars) { _fields.noStars = stars; }
    void setVars(std::string vars) { _fields.vars = std::move(vars); }
    void setPrevScore(int score) { _fields.prevScore = score; }
    void setPrevStars(int stars) { _fields.prevStars = stars; }

    /// The tuning values by name, for the mini-game's `init`. One that is no number is NaN.
    std::map<std::string, double> settings() const;
    int starsFor(int score) const;

    /// The result of this level in the episode being played with the show; never stored.
    int syncPlayed = kNotPlayed;

private:
    Fields _fields;
};

}  // namespace vorlax
