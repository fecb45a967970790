/*
 * Turns a parsed TOML table into the garage's palette and car records, checking as it goes. A
 * small reader fetches each value and stops at the first bad one with its file, place and reason,
 * so a returned result has passed the checks. The palette is read before the cars because each
 * car's paint is checked against its size.
 */
#include "game/frontend/car_data.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "content/cars/player_cars.hpp"
#include "engine/core/data_file.hpp"

namespace game {
namespace {

// Typed access to the table: a bad value ends in Fail instead of an error result, so callers use
// what they get without checking it.
class Reader {
  public:
    explicit Reader(const std::string& fileName) : fileName_(fileName) {}

    // Must not return, since the methods below dereference their pointers and optionals straight
    // after the check that calls it.
    [[noreturn]] void Fail(const toml::source_region& where, const std::string& reason) const {
        engine::DataFaultAt(fileName_, where, reason);
    }

    const toml::array& List(const toml::table& table, const char* key, const char* what) const {
        const toml::array* list = table[key].as_array();
        if (!list) {
            // A key of the wrong type is reported where it stands, a missing one at the table that
            // lacks it.
            const toml::node* node = table.get(key);
            Fail(node ? node->source() : table.source(), std::string(key) + " should be " + what);
        }
        return *list;
    }

    template <class T>
    T Value(const toml::node& entry, const std::string& owner, const char* key,
            const char* kind) const {
        const toml::node* node = entry.as_table() ? entry.as_table()->get(key) : nullptr;
        if (!node) Fail(entry.source(), owner + " has no " + key);
        // value_exact does not convert, so 5.0 is refused where a whole number is wanted.
        const std::optional<T> value = node->value_exact<T>();
        if (!value) Fail(node->source(), owner + "'s " + key + " should be " + kind);
        return *value;
    }

    int Count(const toml::node& entry, const std::string& owner, const char* key) const {
        const int64_t value = Value<int64_t>(entry, owner, key, "a whole number");
        // Compared in 64 bits before the cast, so a number past INT32_MAX stops here instead of
        // being narrowed. Value has already found the key, so looking it up again for its place
        // cannot give null.
        if (value < 0 || value > INT32_MAX)
            Fail(entry.as_table()->get(key)->source(),
                 owner + "'s " + key + " should be 0 or more");
        return static_cast<int>(value);
    }

    engine::Color Colour(const toml::node& node, const std::string& owner) const {
        const std::optional<std::string> text = node.value_exact<std::string>();
        // The length is tested before the first character is read. The lambda takes an unsigned
        // char because isxdigit is undefined for negative values.
        const bool hex = text && text->size() == 7 && (*text)[0] == '#' &&
                         std::all_of(text->begin() + 1, text->end(),
                                     [](unsigned char c) { return std::isxdigit(c) != 0; });
        if (!hex) Fail(node.source(), owner + " should be a colour like \"#E0282E\"");
        // "#E0282E" becomes 0xE0282E, which the shifts part into 224, 40 and 46, or about 0.88,
        // 0.16 and 0.18 after the division; alpha is fixed at 1.
        const unsigned long rgb = std::strtoul(text->c_str() + 1, nullptr, 16);
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
    }

  private:
    // A reference, not a copy: the string has to outlive the reader.
    const std::string& fileName_;
};

// Every car but the first, which every player owns, unlocks after at least one
// advertisement: with none, the garage offers a car nobody bought as owned.
const engine::DataRange kGarageDataRanges[] = {
    {"palette", 1, 64},         {"car[].price", 0, 1'000'000}, {"car[0].adCount", 0, 1000},
    {"car[].adCount", 1, 1000}, {"car[].colorIndex", 0, 63},
};

}  // namespace

std::span<const engine::DataRange> GarageDataRanges() {
    return kGarageDataRanges;
}

GarageData ReadGarageData(const toml::table& table, const std::string& fileName) {
    const Reader read(fileName);
    GarageData data;
    const toml::array& palette = read.List(table, "palette", "a list of colours");
    if (palette.empty()) read.Fail(palette.source(), "the palette has no colours");
    for (const toml::node& colour : palette) {
        // The size before the push is this colour's index, so messages count paints from 0.
        data.colors.push_back(read.Colour(colour, "paint " + std::to_string(data.colors.size())));
    }
    const toml::array& cars = read.List(table, "car", "a list of [[car]] entries");
    // A record's place in the list is its car index, so the count has to match the models exactly.
    if (cars.size() != static_cast<size_t>(content::kPlayerCarCount)) {
        read.Fail(cars.source(),
                  "there are " + std::to_string(cars.size()) + " [[car]] entries, the " +
                      std::to_string(content::kPlayerCarCount) + " car models need one each");
    }
    for (const toml::node& entry : cars) {
        const std::string car = "car " + std::to_string(data.cars.size());
        CarData record;
        record.carName = read.Value<std::string>(entry, car, "carName", "a text in quotes");
        record.tagline = read.Value<std::string>(entry, car, "tagline", "a text in quotes");
        record.price = read.Count(entry, car, "price");
        record.adCount = read.Count(entry, car, "adCount");
        record.colorIndex = read.Count(entry, car, "colorIndex");
        // With 12 colours, 0 to 11 pass and 12 stops the load; the range table's fixed limit of 63
        // cannot know how long the palette is.
        if (record.colorIndex >= static_cast<int>(data.colors.size())) {
            read.Fail(entry.as_table()->get("colorIndex")->source(),
                      car + "'s colorIndex " + std::to_string(record.colorIndex) +
                          " is past the palette's " + std::to_string(data.colors.size()) +
                          " colours");
        }
        data.cars.push_back(std::move(record));
    }
    return data;
}

GarageData LoadGarageData() {
    return ReadGarageData(engine::LoadDataFile(kGarageDataFile, kGarageDataRanges));
}

}  // namespace game
