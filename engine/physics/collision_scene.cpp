#include "engine/physics/collision_scene.hpp"

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine {
namespace {

constexpr int kMeetsAll = -1;
constexpr int kMeetsNone = 0;
// Box-box contacts come only from touching or overlapping boxes; this keeps
// rounding on exact contact from reading as a gap.
constexpr double kTouchingDistance = 1e-9;
// How far outside a box a reported contact point may sit, for rounding.
constexpr double kInsideSlack = 1e-9;
// The broadphase gets a box grown by a margin and by the last move times a few
// steps, so a box driving along the road updates its broadphase entry every
// few steps rather than every step. A move longer than kLongestPredictedMove
// is a jump (a pooled object sent ahead) and predicts nothing.
constexpr double kBroadphaseMargin = 0.2;
constexpr double kPredictedSteps = 8.0;
constexpr double kLongestPredictedMove = 2.0;

btVector3 ToBullet(const DVec3& v) {
    return {v.x, v.y, v.z};
}
DVec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// New boxes wait far below the road, each in its own spot, until first placed.
btVector3 WaitingSpot(int index) {
    return {static_cast<double>(index) * 4.0, -1.0e9, 0.0};
}

struct Box {
    // Zero margin: the shape is exactly the collider's box.
    Box() : shape(btVector3(0.5, 0.5, 0.5)) { shape.setMargin(0.0); }
    bool Holds(const btVector3& point) const {
        const btVector3 local = object.getWorldTransform().invXform(point).absolute();
        const btVector3 limit =
            shape.getHalfExtentsWithoutMargin() + btVector3(1, 1, 1) * kInsideSlack;
        return local.x() <= limit.x() && local.y() <= limit.y() && local.z() <= limit.z();
    }
    btBoxShape shape;
    btCollisionObject object;
    // The box's own axis-aligned bounds, and what the broadphase holds while it is placed.
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};
    bool placed = false;  // has had a real place (new boxes wait far away)
    bool parked = false;  // out of every pair, left where it was
    btVector3 fatMin{0, 0, 0};
    btVector3 fatMax{0, 0, 0};
    btVector3 lastCenter{0, 0, 0};
};

bool BoundsMeet(const Box& a, const Box& b) {
    const btVector3 slack(kTouchingDistance, kTouchingDistance, kTouchingDistance);
    const btVector3 aMin = a.min - slack;
    const btVector3 aMax = a.max + slack;
    return aMin.x() <= b.max.x() && b.min.x() <= aMax.x() && aMin.y() <= b.max.y() &&
           b.min.y() <= aMax.y() && aMin.z() <= b.max.z() && b.min.z() <= aMax.z();
}

bool Encloses(const btVector3& outerMin, const btVector3& outerMax, const btVector3& min,
              const btVector3& max) {
    return outerMin.x() <= min.x() && outerMin.y() <= min.y() && outerMin.z() <= min.z() &&
           max.x() <= outerMax.x() && max.y() <= outerMax.y() && max.z() <= outerMax.z();
}

// Bullet gives each contact as a point on either surface. Halfway between them
// lies inside both boxes for most contacts, but where a face meets a slanted
// face it can fall outside the slanted box; the point on that box's own
// surface is then the one inside both.
btVector3 PointInBoth(const btManifoldPoint& p, const Box& a, const Box& b) {
    const btVector3 onA = p.getPositionWorldOnA();
    const btVector3 onB = p.getPositionWorldOnB();
    const btVector3 candidates[] = {(onA + onB) * 0.5, onA, onB};
    for (const btVector3& c : candidates) {
        if (a.Holds(c) && b.Holds(c)) return c;
    }
    return candidates[0];
}

// Leaves out, before any narrowphase work, the pairs whose own bounds are apart
// (the broadphase works with grown boxes) and the pairs the listener does not want.
class FilteringDispatcher final : public btCollisionDispatcher {
  public:
    FilteringDispatcher(btCollisionConfiguration* config, CollisionScene::Listener& listener)
        : btCollisionDispatcher(config), listener_(listener) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return BoundsMeet(BoxOf(*a), BoxOf(*b)) &&
               listener_.WantsPair(a->getUserIndex(), b->getUserIndex());
    }
    static const Box& BoxOf(const btCollisionObject& o) {
        return *static_cast<const Box*>(o.getUserPointer());
    }

  private:
    CollisionScene::Listener& listener_;
};

// Makes the pairs of one proxy with every leaf its box touches.
class PairFinder final : public btBroadphaseAabbCallback {
  public:
    PairFinder(btDbvtBroadphase& broadphase, btBroadphaseProxy& proxy)
        : pairs_(*broadphase.getOverlappingPairCache()), proxy_(proxy) {}
    bool process(const btBroadphaseProxy* other) override {
        if (other != &proxy_)
            pairs_.addOverlappingPair(&proxy_, const_cast<btBroadphaseProxy*>(other));
        return true;
    }

  private:
    btOverlappingPairCache& pairs_;
    btBroadphaseProxy& proxy_;
};

}  // namespace

// Bullet's default pools hold 4096 contact manifolds and as many pair
// algorithms, about 7 MB; a highway's few hundred boxes meet in a few dozen
// pairs at a time. Past the pools Bullet allocates, so a crowd still meets.
btDefaultCollisionConstructionInfo PoolsForTheScene() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

struct CollisionScene::Impl {
    explicit Impl(Listener& l)
        : listener(l),
          config(PoolsForTheScene()),
          dispatcher(&config, l),
          world(&dispatcher, &broadphase, &config) {}

    btBroadphaseProxy& Proxy(int index) { return *boxes[index]->object.getBroadphaseHandle(); }
    void SetMeets(int index, int mask) {
        btBroadphaseProxy& proxy = Proxy(index);
        proxy.m_collisionFilterGroup = mask;
        proxy.m_collisionFilterMask = mask;
    }

    Listener& listener;
    btDefaultCollisionConfiguration config;
    FilteringDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    std::vector<std::unique_ptr<Box>> boxes;  // outlives the world, which unlinks them
    btCollisionWorld world;
};

CollisionScene::CollisionScene(Listener& listener) : impl_(std::make_unique<Impl>(listener)) {}
CollisionScene::~CollisionScene() = default;

void CollisionScene::Ensure(int index) {
    auto& boxes = impl_->boxes;
    if (static_cast<size_t>(index) >= boxes.size()) boxes.resize(static_cast<size_t>(index) + 1);
    auto& box = boxes[static_cast<size_t>(index)];
    if (box) return;
    box = std::make_unique<Box>();
    box->object.setCollisionShape(&box->shape);
    box->object.setUserIndex(index);
    box->object.setUserPointer(box.get());
    box->object.setWorldTransform(btTransform(btQuaternion::getIdentity(), WaitingSpot(index)));
    impl_->world.addCollisionObject(&box->object, kMeetsNone, kMeetsNone);
}

void CollisionScene::Place(int index, const OrientedBox& placed) {
    Box& box = *impl_->boxes[static_cast<size_t>(index)];
    box.shape.setImplicitShapeDimensions(ToBullet(placed.halfExtents));
    const glm::dquat q = placed.exactRotation();
    const btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(placed.center));
    box.object.setWorldTransform(pose);
    box.shape.getAabb(pose, box.min, box.max);
    const btVector3 move = pose.getOrigin() - box.lastCenter;
    box.lastCenter = pose.getOrigin();
    const bool rejoining = box.parked;
    box.parked = false;
    impl_->SetMeets(index, kMeetsAll);
    btBroadphaseProxy* proxy = &impl_->Proxy(index);
    if (!box.placed || !Encloses(box.fatMin, box.fatMax, box.min, box.max)) {
        const btVector3 margin(kBroadphaseMargin, kBroadphaseMargin, kBroadphaseMargin);
        box.fatMin = box.min - margin;
        box.fatMax = box.max + margin;
        if (box.placed && move.length() <= kLongestPredictedMove) {
            const btVector3 ahead = move * kPredictedSteps;
            for (int axis = 0; axis < 3; ++axis) {
                (ahead[axis] > 0 ? box.fatMax : box.fatMin)[axis] += ahead[axis];
            }
        }
        box.placed = true;
        impl_->broadphase.setAabb(proxy, box.fatMin, box.fatMax, &impl_->dispatcher);
    } else if (!move.fuzzyZero()) {
        // Unchanged, but it keeps a moving box in the broadphase's moving set
        // instead of shuttling it to the static set and back.
        impl_->broadphase.setAabb(proxy, box.fatMin, box.fatMax, &impl_->dispatcher);
    }
    if (rejoining) {
        // The tree may not have looked for its pairs (nothing left its grown box).
        PairFinder finder(impl_->broadphase, *proxy);
        impl_->broadphase.aabbTest(box.fatMin, box.fatMax, finder);
    }
}

void CollisionScene::Park(int index) {
    Box& box = *impl_->boxes[static_cast<size_t>(index)];
    box.parked = true;
    impl_->SetMeets(index, kMeetsNone);
    impl_->broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(
        &impl_->Proxy(index), &impl_->dispatcher);
}

void CollisionScene::Drop(int index) {
    auto& box = impl_->boxes[static_cast<size_t>(index)];
    if (!box) return;
    impl_->world.removeCollisionObject(&box->object);
    box.reset();
}

void CollisionScene::Detect() {
    Impl& s = *impl_;
    s.world.computeOverlappingPairs();
    // This build of Bullet keeps box-box points from step to step; only this
    // step's points describe the overlap now.
    for (int m = 0; m < s.dispatcher.getNumManifolds(); ++m) {
        s.dispatcher.getManifoldByIndexInternal(m)->clearManifold();
    }
    s.dispatcher.dispatchAllCollisionPairs(s.broadphase.getOverlappingPairCache(),
                                           s.world.getDispatchInfo(), &s.dispatcher);
    RawContact contacts[MANIFOLD_CACHE_SIZE];
    for (int m = 0; m < s.dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *s.dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject& objectA = *manifold.getBody0();
        const btCollisionObject& objectB = *manifold.getBody1();
        if (manifold.getNumContacts() == 0) continue;
        const int a = objectA.getUserIndex();
        const int b = objectB.getUserIndex();
        const Box& boxA = FilteringDispatcher::BoxOf(objectA);
        const Box& boxB = FilteringDispatcher::BoxOf(objectB);
        size_t count = 0;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > kTouchingDistance) continue;
            contacts[count++] = {FromBullet(PointInBoth(point, boxA, boxB)),
                                 Vec3(FromBullet(point.m_normalWorldOnB)), point.getDistance()};
        }
        if (count > 0) s.listener.Touching(a, b, {contacts, count});
    }
}

}  // namespace engine
