/*
 * Reads a game's difficulty from XML, keeps it as JSON and interprets two of its texts, the tuning
 * values and the star thresholds. The table of fields drives storing and loading, and merge uses
 * the same stored form to bring new content into an old record. The tuning values stay XML text
 * from varsOf until settings parses them.
 */
#include "dataObjects/GameDO.h"

#include <sstream>

#include "dataObjects/StoredForm.h"
#include "platform/core/Numbers.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

using Fields = GameDO::Fields;

constexpr std::tuple kFields{
    Field{"worldID", &Fields::worldID},
    Field{"id", &Fields::id},
    Field{"name", &Fields::name},
    Field{"initClass", &Fields::initClass},
    Field{"spritesheets", &Fields::spritesheets},
    Field{"instructions", &Fields::instructions},
    Field{"instructionFrames", &Fields::instructionFrames},
    Field{"locked", &Fields::locked},
    Field{"starScores", &Fields::starScores},
    Field{"powerups", &Fields::powerups},
    Field{"difficultyID", &Fields::difficultyID},
    Field{"highScore", &Fields::highScore},
    Field{"noStars", &Fields::noStars},
    Field{"vars", &Fields::vars},
    Field{"prevScore", &Fields::prevScore},
    Field{"prevStars", &Fields::prevStars},
    Field{"tv", &Fields::tv},
};

std::string varsOf(pugi::xml_node difficulty) {
    std::ostringstream text;
    const char* separator = "";
    for (const pugi::xml_node value : difficulty.children("v")) {
        // The separator is empty the first time and a line break from then on, so no break leads
        // or trails.
        text << std::exchange(separator, "\n");
        value.print(text, "", pugi::format_raw);
    }
    return text.str();
}

}  // namespace

Fields GameDO::read(int worldID, pugi::xml_node game, pugi::xml_node difficulty) {
    const pugi::xml_node instructions = difficulty.child("instructions");
    // The scores, the stars and their previous values are left out and keep their defaults, so a
    // fresh record has no progress.
    return {
        .worldID = worldID,
        .id = intAttribute(game, "id"),
        .name = textAttribute(game, "name"),
        .initClass = textAttribute(game, "initClass"),
        .spritesheets = textAttribute(game, "spritesheets"),
        .instructions = textOf(instructions),
        .instructionFrames = intAttribute(instructions, "frames"),
        .locked = intAttribute(difficulty, "locked"),
        .starScores = textAttribute(difficulty, "starScores"),
        .powerups = textAttribute(difficulty, "powerups"),
        .difficultyID = difficulty == game ? 0 : intAttribute(difficulty, "id"),
        .vars = varsOf(difficulty),
        .tv = intAttribute(difficulty, "tv"),
    };
}

Json GameDO::toObject() const {
    return toStoredForm(_fields, kFields);
}

Ref<GameDO> GameDO::fromObject(const Json& object) {
    std::optional<Fields> fields = fromStoredForm(object, kFields);
    return fields ? make<GameDO>(std::move(*fields)) : nullptr;
}

void GameDO::merge(Json& object, pugi::xml_node game, pugi::xml_node difficulty) {
    // The world id of 0 is a filler that never reaches the object, because only the entries named
    // below are copied. Scores, stars and the lock stay as stored.
    const Json fresh = toStoredForm(read(0, game, difficulty), kFields);
    for (const char* name : {"name", "spritesheets"}) object[name] = fresh[name];
    if (!difficulty) return;
    for (const char* name : {"instructions", "instructionFrames", "starScores", "powerups", "vars"})
        object[name] = fresh[name];
}

std::map<std::string, double> GameDO::settings() const {
    pugi::xml_document values;
    // The text is a row of v elements without a common root, which pugixml accepts only as a
    // fragment. If a name occurs twice, the later value wins.
    values.load_string(vars().c_str(), pugi::parse_default | pugi::parse_fragment);
    std::map<std::string, double> settings;
    for (const pugi::xml_node value : values.children("v"))
        settings[textAttribute(value, "name")] = toNumber(textAttribute(value, "val"));
    return settings;
}

// With thresholds 100,200,300 a score of 250 passes the first two and earns 2 stars; a score equal
// to a threshold earns its star.
int GameDO::starsFor(int score) const {
    int stars = 0;
    int position = 0;
    for (const std::string& threshold : splitList(starScores())) {
        ++position;
        if (score >= toNumber(threshold)) stars = position;
    }
    return stars;
}

}  // namespace vorlax
