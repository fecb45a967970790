#pragma once
// How a surface looks: a shader, a main colour, named float and colour
// properties ("_Dissolve", "_HorizonColor") and an optional texture.
// Materials are shared: every renderer holding the same Material changes
// when it changes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

enum class Shader : uint8_t {
    Lit,       // vertex colour x main colour x texture, directional light, ambient, fog
    Unlit,     // the same without lighting (fog still applies)
    Dissolve,  // Lit, cut away by the noise below "_Dissolve" (0 solid, 1 gone)
    Sky,       // background gradient: main colour overhead, "_HorizonColor", "_GroundColor";
               // with a texture, the texture alone
};

enum class BlendMode : uint8_t { Opaque, Alpha, Additive };

class Material {
  public:
    explicit Material(Shader shader = Shader::Lit, Color color = Color(1.0f));
    // A copy with the same properties and a new identity.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    static std::shared_ptr<Material> Create(Shader shader = Shader::Lit, Color color = Color(1.0f));

    std::string name;
    Shader shader;
    Color color;  // the main colour, also reachable as "_Color"
    BlendMode blend = BlendMode::Opaque;
    std::shared_ptr<Texture> mainTexture;

    // Named floats: absent names read `fallback` (0 unless given).
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    bool HasFloat(std::string_view property) const;
    // Named colours; "_Color" is the main colour.
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property, const Color& fallback = Color(1.0f)) const;

    uint32_t id() const { return id_; }

  private:
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Color>> colors_;
    uint32_t id_;
};

}  // namespace engine
