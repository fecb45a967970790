/*
 * Works in two passes: the collision pairs of a step are first gathered into one entry per body in
 * pushes_, then each gathered body moves once. pushes_ holds nothing between steps, as it is
 * emptied at the start of each call.
 */
#include "engine/physics/body_push.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

void BodyPush::Apply(const ContactEvents& events) {
    pushes_.clear();
    for (const ContactPair& pair : events.pairs()) {
        if (pair.kind != PairKind::Collision || pair.depth <= 0.0 || !events.IsLive(pair)) {
            continue;
        }
        const bool aMoves = registry_.slot(pair.a.slot).dynamic();
        const bool bMoves = registry_.slot(pair.b.slot).dynamic();
        // With a depth of 0.2, two moving bodies go 0.1 each, while a single moving one goes the
        // full 0.2.
        const double share = aMoves && bMoves ? 0.5 : 1.0;
        const DVec3 outOfB = DVec3(pair.normal) * (pair.depth * share);
        if (aMoves) Add(pair.a, outOfB);
        if (bMoves) Add(pair.b, -outOfB);
    }
    for (const Push& push : pushes_) {
        Transform& t = push.body->transform();
        // Opposite pushes offset each other: +0.3 and -0.1 on x move the body by +0.2.
        t.SetPosition(t.position() + push.positive + push.negative);
    }
}

void BodyPush::Add(const PairSide& side, const DVec3& offset) {
    Rigidbody* body = registry_.slot(side.slot).body;
    if (!body->isActiveAndEnabled()) return;
    auto it = std::find_if(pushes_.begin(), pushes_.end(),
                           [body](const Push& p) { return p.body == body; });
    if (it == pushes_.end()) it = pushes_.insert(pushes_.end(), Push{body, DVec3(0.0), DVec3(0.0)});
    it->positive = glm::max(it->positive, offset);
    it->negative = glm::min(it->negative, offset);
}

}  // namespace engine
