/*
 * Reads the mission table, measures a finished run against the held missions and moves the profile
 * on. HeldMissions pairs each slot's stored index and best with an entry of the table;
 * SettleMissions starts from those lines, raises them with MissionFigure, then pays and refills
 * the slots that were met. Stored indices are positions in the table, and each MissionLine points
 * into the caller's vector, so that vector has to outlive the lines and stay unchanged.
 */
#include "game/modes/missions.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/data_file.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"

namespace game {
namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

struct KindName {
    const char* name;
    MissionKind kind;
};
// The names the file may use for a kind; the message in ReadMissions spells out the same list and
// must be kept in step.
constexpr KindName kKinds[] = {
    {"closeCalls", MissionKind::kCloseCalls},
    {"distance", MissionKind::kDistance},
    {"coins", MissionKind::kCoins},
    {"nitro", MissionKind::kNitro},
    {"cleanDistance", MissionKind::kCleanDistance},
    {"chain", MissionKind::kChain},
};

std::string HeldKey(int slot) {
    return ProfileKeys::IndexedKey(ProfileKeys::Mission, slot);
}
std::string BestKey(int slot) {
    return ProfileKeys::IndexedKey(ProfileKeys::MissionBest, slot);
}

bool InKilometres(MissionKind kind) {
    return kind == MissionKind::kDistance || kind == MissionKind::kCleanDistance;
}

// Slots hold the first three on a fresh profile; a stored index past the table
// (a shorter table than the profile knew) wraps into it.
void HandOutFirstThree(size_t count) {
    // The handed-out count doubles as the sign of a fresh profile, so later calls do not reset the
    // held missions and their bests.
    if (PlayerPrefs::GetInt(ProfileKeys::MissionsHanded) > 0) return;
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        PlayerPrefs::SetInt(HeldKey(slot), static_cast<int>(static_cast<size_t>(slot) % count));
        PlayerPrefs::SetFloat(BestKey(slot), 0.0f);
    }
    PlayerPrefs::SetInt(ProfileKeys::MissionsHanded, kMissionSlots);
}

// A negative stored index counts as 0 and one past the end wraps: 12 in a table of 10 gives entry
// 2. The table must not be empty.
const Mission& Held(const std::vector<Mission>& missions, int slot) {
    const int index = std::max(PlayerPrefs::GetInt(HeldKey(slot)), 0);
    return missions[static_cast<size_t>(index) % missions.size()];
}

}  // namespace

float MissionFigure(const Mission& m, const MissionRun& run) {
    // A traffic of -1 skips this test; a mismatch gives 0, which cannot raise the stored best in
    // SettleMissions.
    if (m.traffic >= 0 && m.traffic != run.trafficDirection) return 0.0f;
    switch (m.kind) {
        case MissionKind::kCloseCalls:
            return static_cast<float>(run.closeCalls);
        case MissionKind::kDistance:
            return run.distance_km;
        case MissionKind::kCoins:
            return static_cast<float>(run.coins);
        case MissionKind::kNitro:
            return run.nitro_s;
        case MissionKind::kCleanDistance:
            return run.cleanDistance_km;
        case MissionKind::kChain:
            return static_cast<float>(run.longestChain);
    }
    return 0.0f;
}

std::string MissionLine::ProgressLabel() const {
    // Capped at the goal and then cut, not rounded, so 4.96 of 5 kilometres shows 4.9 and does not
    // look met.
    const float shown = std::min(progress, mission->goal);
    if (InKilometres(mission->kind)) {
        return FormatShort(std::floor(shown * 10.0f) / 10.0f) + "/" + FormatShort(mission->goal) +
               " KM";
    }
    return std::to_string(static_cast<int>(shown)) + "/" + FormatShort(mission->goal);
}

// Needs a goal above zero, hence the lower bound in MissionDataRanges; 7 of 10 gives 0.7, and a
// run beyond the goal fills the bar at 1.
float MissionLine::Fraction() const {
    return std::clamp(progress / mission->goal, 0.0f, 1.0f);
}

std::span<const engine::DataRange> MissionDataRanges() {
    static const engine::DataRange ranges[] = {
        {"mission[].goal", 0.1, 1'000'000},
        {"mission[].coins", 1, 100'000},
    };
    return ranges;
}

std::vector<Mission> ReadMissions(const toml::table& table, const std::string& fileName) {
    const engine::DataReader read(table, fileName);
    const toml::node* node = table.get("mission");
    const toml::array* list = node ? node->as_array() : nullptr;
    if (!list || list->size() < static_cast<size_t>(kMissionSlots))
        read.Fail(node ? *node : table, "there should be at least 3 [[mission]] entries");
    std::vector<Mission> missions;
    for (const toml::node& entry : *list) {
        const std::string owner = "mission " + std::to_string(missions.size() + 1);
        const toml::table* t = entry.as_table();
        // An entry that is not a table has no keys, so it already fails on the first lookup; that
        // is why t is used unchecked further down.
        auto field = [&](const char* key) -> const toml::node& {
            const toml::node* f = t ? t->get(key) : nullptr;
            if (!f) read.Fail(entry, owner + " has no " + key);
            return *f;
        };
        Mission m;
        const std::optional<std::string> text = field("text").value<std::string>();
        if (!text || text->empty()) read.Fail(field("text"), owner + "'s text should be a text");
        m.text = *text;
        const std::optional<std::string> kind = field("kind").value<std::string>();
        const auto known = std::find_if(std::begin(kKinds), std::end(kKinds),
                                        [&](const KindName& k) { return kind && *kind == k.name; });
        if (known == std::end(kKinds))
            read.Fail(field("kind"), owner +
                                         "'s kind should be one of closeCalls, "
                                         "distance, coins, nitro, cleanDistance, chain");
        m.kind = known->kind;
        // Number paths count entries from 0 while the messages count from 1: the first entry is
        // mission[0] and "mission 1".
        const std::string at = "mission[" + std::to_string(missions.size()) + "].";
        field("goal");  // neither has a default: every mission names both
        field("coins");
        m.goal = static_cast<float>(read.Number(at + "goal", 0));
        m.coins = static_cast<int>(read.Number(at + "coins", 0));
        if (const toml::node* traffic = t->get("traffic")) {
            const std::optional<std::string> way = traffic->value<std::string>();
            // The kind has to be read before this, since traffic is refused on anything but a
            // distance.
            if (!way || (*way != "one-way" && *way != "two-way") ||
                m.kind != MissionKind::kDistance)
                read.Fail(*traffic,
                          owner + "'s traffic should be \"one-way\" or \"two-way\", on a distance");
            m.traffic = *way == "one-way" ? TrafficDirection::kOneWay : TrafficDirection::kTwoWay;
        }
        missions.push_back(std::move(m));
    }
    return missions;
}

std::array<MissionLine, kMissionSlots> HeldMissions(const std::vector<Mission>& missions) {
    HandOutFirstThree(missions.size());
    std::array<MissionLine, kMissionSlots> lines;
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        lines[static_cast<size_t>(slot)] = {&Held(missions, slot),
                                            PlayerPrefs::GetFloat(BestKey(slot))};
    }
    return lines;
}

// Call once per run: a second call would measure the same run against the newly handed missions
// and could pay again.
std::array<MissionLine, kMissionSlots> SettleMissions(const std::vector<Mission>& missions,
                                                      const MissionRun& run) {
    std::array<MissionLine, kMissionSlots> lines = HeldMissions(missions);
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        MissionLine& line = lines[static_cast<size_t>(slot)];
        // Runs do not add up: 4 and then 5 towards a goal of 10 leaves 5, not 9.
        line.progress = std::max(line.progress, MissionFigure(*line.mission, run));
        line.done = line.progress >= line.mission->goal;
        if (!line.done) {
            PlayerPrefs::SetFloat(BestKey(slot), line.progress);
            continue;
        }
        PlayerPrefs::SetInt(ProfileKeys::Currency,
                            PlayerPrefs::GetInt(ProfileKeys::Currency) + line.mission->coins);
        // The count is also the next index: with 10 missions, 3 gives entry 3 and 10 wraps to
        // entry 0. It is read anew for each met slot, so two met by one run get successive
        // entries.
        const int handed = PlayerPrefs::GetInt(ProfileKeys::MissionsHanded);
        PlayerPrefs::SetInt(HeldKey(slot),
                            static_cast<int>(static_cast<size_t>(handed) % missions.size()));
        // The best belonged to the mission just replaced; left in place, it would count towards
        // the new one.
        PlayerPrefs::SetFloat(BestKey(slot), 0.0f);
        PlayerPrefs::SetInt(ProfileKeys::MissionsHanded, handed + 1);
    }
    return lines;
}

}  // namespace game
