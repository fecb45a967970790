/*
 * Turns the parsed level table into one LevelData per challenge level, in file order, so a level's
 * position in the vector is its number. The list's shape and length are checked first, then each
 * entry's description and place in turn, and the first fault found ends the reading through
 * DataFaultAt. The code after each check dereferences what was checked, so it depends on that call
 * not returning.
 */
#include "game/modes/level_data.hpp"

#include "engine/core/data_file.hpp"

namespace game {
namespace {

content::Place PlaceOf(const std::string& fileName, const toml::node& entry,
                       const std::string& level) {
    const toml::node* place = entry.at_path("place").node();
    // Only an absent place falls back to countryside; one that is present but not a string, or not
    // a known name, is a fault.
    if (!place) return content::Place::Countryside;
    const std::optional<std::string> name = place->value_exact<std::string>();
    const std::optional<content::Place> found = name ? content::PlaceNamed(*name) : std::nullopt;
    if (!found) {
        engine::DataFaultAt(
            fileName, place->source(),
            level + "'s place should be countryside, coast, desert, mountains or city");
    }
    return *found;
}

}  // namespace

std::vector<LevelData> ReadLevelData(const toml::table& levels, const std::string& fileName) {
    const toml::array* entries = levels["level"].as_array();
    if (!entries) {
        const toml::node* node = levels.get("level");
        engine::DataFaultAt(fileName, node ? node->source() : levels.source(),
                            "level should be a list of [[level]] entries");
    }
    if (entries->size() != static_cast<size_t>(kChallengeLevelCount)) {
        engine::DataFaultAt(fileName, entries->source(),
                            "there are " + std::to_string(entries->size()) +
                                " [[level]] entries, " + std::to_string(kChallengeLevelCount) +
                                " levels need one each");
    }
    std::vector<LevelData> result;
    for (const toml::node& entry : *entries) {
        // Counted from one for the messages, as the player sees it: with two levels already read,
        // the third entry is named level 3.
        const std::string level = "level " + std::to_string(result.size() + 1);
        const toml::node* description = entry.at_path("description").node();
        if (!description)
            engine::DataFaultAt(fileName, entry.source(), level + " has no description");
        const std::optional<std::string> text = description->value_exact<std::string>();
        if (!text)
            engine::DataFaultAt(fileName, description->source(),
                                level + "'s description should be a text in quotes");
        result.push_back({*text, PlaceOf(fileName, entry, level)});
    }
    return result;
}

std::vector<LevelData> LoadLevelData() {
    // Texts only: no number belongs in the file.
    return ReadLevelData(engine::LoadDataFile(kLevelDataFile, {}));
}

}  // namespace game
