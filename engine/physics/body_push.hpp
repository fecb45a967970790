#pragma once
// The one response to contact: at the end of a step, each non-kinematic body
// that overlaps a solid collider still running after the step's events moves
// out along the contact normal by the overlap depth. Two such bodies share the
// distance. A body pressed from several sides takes, along each world axis, the
// largest push each way, so parallel contacts do not add up.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/contact_events.hpp"

namespace engine {

class Rigidbody;

class BodyPush {
  public:
    explicit BodyPush(const ColliderRegistry& registry) : registry_(registry) {}
    void Apply(const ContactEvents& events);

  private:
    struct Push {
        Rigidbody* body;
        DVec3 positive;  // largest push along +x, +y, +z
        DVec3 negative;  // largest push along -x, -y, -z
    };
    void Add(const PairSide& side, const DVec3& offset);

    const ColliderRegistry& registry_;
    std::vector<Push> pushes_;
};

}  // namespace engine
