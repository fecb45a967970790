// What the game's car components expect to find on every player car body.
#include "content/assembly/car_body.hpp"

#include <gtest/gtest.h>

#include <set>

#include "content/cars/player_cars.hpp"
#include "support/test_engine.hpp"

namespace content {
namespace {

using engine::GameObject;

bool Under(const GameObject* child, const GameObject* ancestor) {
    return child && child->transform().IsChildOf(ancestor->transform());
}

class CarBodyTest : public ::testing::TestWithParam<int> {
  protected:
    testing_support::TestEngine engine;
};

TEST_P(CarBodyTest, CarriesTheAnchorsAndEffectsTheGameSwitches) {
    const CarBody car = BuildPlayerCarBody(GetParam(), 0);
    engine->RunFrames(2);  // hooks have run: nothing may start by itself
    ASSERT_NE(car.root, nullptr);

    std::set<GameObject*> wheels(car.wheels.begin(), car.wheels.end());
    EXPECT_EQ(wheels.size(), 4u);
    for (GameObject* w : car.wheels) {
        ASSERT_TRUE(Under(w, car.model));
        EXPECT_NE(w->GetComponent<engine::MeshRenderer>(), nullptr);
        // The pivot is the axle: the wheel's mesh is centred on its object.
        const engine::Bounds b = w->GetComponent<engine::MeshRenderer>()->bounds();
        EXPECT_NEAR(glm::distance(engine::DVec3(b.center), w->transform().position()), 0.0, 0.01);
    }
    EXPECT_GT(car.wheelRadius_m, 0.25f);

    ASSERT_GE(car.brakeLights.size(), 2u);
    for (GameObject* lamp : car.brakeLights) EXPECT_FALSE(lamp->activeSelf());
    ASSERT_NE(car.hoodAnchor, nullptr);
    EXPECT_TRUE(car.hoodAnchor->IsChildOf(car.root->transform()));
    EXPECT_FALSE(car.exhausts.empty());

    ASSERT_GE(car.skidmarks.size(), 2u);
    for (const engine::TrailRenderer* t : car.skidmarks) {
        EXPECT_FALSE(t->emitting);
        EXPECT_EQ(t->pointCount(), 0);
    }
    // Element 0 is the left mark, 1 the right, both behind the middle.
    EXPECT_LT(car.skidmarks[0]->transform().localPosition().x, 0.0);
    EXPECT_GT(car.skidmarks[1]->transform().localPosition().x, 0.0);
    EXPECT_LT(car.skidmarks[0]->transform().localPosition().z, 0.0);

    EXPECT_EQ(car.flames.size(), car.exhausts.size());
    EXPECT_EQ(car.nosBodies.size(), car.exhausts.size());
    for (GameObject* o : car.flames) EXPECT_FALSE(o->activeSelf());
    for (GameObject* o : car.nosBodies) EXPECT_FALSE(o->activeSelf());
    ASSERT_NE(car.goldenGlow, nullptr);
    EXPECT_FALSE(car.goldenGlow->activeSelf());
    ASSERT_FALSE(car.gearBursts.empty());
    for (const engine::ParticleSystem* p : car.gearBursts) EXPECT_FALSE(p->isPlaying());

    ASSERT_NE(car.shadow, nullptr);
    EXPECT_TRUE(car.shadow->activeInHierarchy());
    EXPECT_NE(car.shadow->GetComponent<engine::MeshRenderer>(), nullptr);

    ASSERT_NE(car.dissolveCopy, nullptr);
    EXPECT_FALSE(car.dissolveCopy->activeSelf());
    // Hiding the real body during the fade must not hide the copy with it.
    EXPECT_FALSE(Under(car.dissolveCopy, car.model));
    ASSERT_NE(car.dissolveMaterial, nullptr);
    EXPECT_EQ(car.dissolveMaterial->shader, engine::Shader::Dissolve);
    EXPECT_NE(car.contactSpark.build, nullptr);
    EXPECT_NE(car.collisionBurst.build, nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryCar, CarBodyTest, ::testing::Range(0, kPlayerCarCount));

TEST(CarPaint, EachCarHasItsOwnPaintAndTheCopyFadesInInIt) {
    testing_support::TestEngine engine;
    std::set<engine::Material*> paints;
    std::vector<CarBody> cars;
    for (int i = 0; i < kPlayerCarCount; ++i) {
        cars.push_back(BuildPlayerCarBody(i, 0));
        EXPECT_EQ(cars.back().body->sharedMaterial, cars.back().paint);
        paints.insert(cars.back().paint.get());
    }
    EXPECT_EQ(paints.size(), static_cast<size_t>(kPlayerCarCount));

    const engine::Color before = cars[5].paint->color;
    const engine::Color blue(0.1f, 0.3f, 0.9f, 1.0f);
    cars[2].paint->color = blue;
    EXPECT_EQ(cars[5].body->sharedMaterial->color, before);

    // The game animates one material; the copy's paint and trim follow it.
    cars[2].dissolveCopy->SetActive(true);
    cars[2].dissolveMaterial->SetFloat("_Dissolve", 0.4f);
    engine->RunFrame();
    EXPECT_EQ(cars[2].dissolveMaterial->color, blue);
    for (auto* r : cars[2].dissolveCopy->GetComponentsInChildren<engine::MeshRenderer>()) {
        EXPECT_FLOAT_EQ(r->sharedMaterial->GetFloat("_Dissolve"), 0.4f);
    }
    cars[2].paint->color = before;  // the paint is shared process-wide
}

}  // namespace
}  // namespace content
