/*
 * Stores a material's named properties in small vectors of name and value pairs, searched linearly
 * by exact name. The main colour lives in its own field, and the colour accessors redirect
 * "_Color" to it. Every constructed material, copies included, draws a fresh id from a shared
 * counter.
 */
#include "engine/render/material.hpp"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Atomic, so materials created on different threads still get distinct ids. Counting starts at 1.
std::atomic<uint32_t> nextMaterialId{1};
constexpr std::string_view kMainColor = "_Color";

template <class Value>
auto Find(std::vector<std::pair<std::string, Value>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}
template <class Value>
auto Find(const std::vector<std::pair<std::string, Value>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}

template <class Value>
void Set(std::vector<std::pair<std::string, Value>>& list, std::string_view name, const Value& v) {
    // Overwriting a found entry keeps each name in the list once, so lookups can stop at the first
    // match.
    auto it = Find(list, name);
    if (it != list.end()) {
        it->second = v;
    } else {
        list.emplace_back(std::string(name), v);
    }
}

}  // namespace

Material::Material(Shader s, Color c) : shader(s), color(c), id_(nextMaterialId++) {}

// The property lists are copied by value, but the texture pointer is shared with the source
// material.
Material::Material(const Material& o)
    : name(o.name),
      shader(o.shader),
      color(o.color),
      blend(o.blend),
      mainTexture(o.mainTexture),
      floats_(o.floats_),
      colors_(o.colors_),
      id_(nextMaterialId++) {}

std::shared_ptr<Material> Material::Create(Shader s, Color c) {
    return std::make_shared<Material>(s, c);
}

void Material::SetFloat(std::string_view property, float value) {
    Set(floats_, property, value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = Find(floats_, property);
    return it == floats_.end() ? fallback : it->second;
}

bool Material::HasFloat(std::string_view property) const {
    return Find(floats_, property) != floats_.end();
}

void Material::SetColor(std::string_view property, const Color& value) {
    // Never stored in the list, so the field and the property cannot disagree.
    if (property == kMainColor) {
        color = value;
    } else {
        Set(colors_, property, value);
    }
}

Color Material::GetColor(std::string_view property, const Color& fallback) const {
    // The main colour always exists, so the fallback is ignored for it.
    if (property == kMainColor) return color;
    auto it = Find(colors_, property);
    return it == colors_.end() ? fallback : it->second;
}

}  // namespace engine
