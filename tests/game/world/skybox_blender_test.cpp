// The time of day: the phase sequence for each cycle length and what a phase
// change tints and swaps.
#include "game/world/skybox_blender.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "engine/core/random.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/texture.hpp"
#include "world_fixture.hpp"

namespace {

using engine::Color;
using engine::Material;
using game::SkyboxBlender;

// Drives a blender through its phases and checks the sky, light, ambient colour, fog and texture
// memory that go with them. Build wires up a light, a dome and a blender; the first RunFrame then
// puts day on show, and each ChangeSkybox call moves one slot on. Shown finds the phase from the
// sky material and checks the colours against it, and Sequence collects those answers over a run.
// The enum's values index the colour and look tables, so their order must match.
enum Phase { D, E, N };

class SkyboxBlenderTest : public ::testing::Test {
  protected:
    static SkyboxBlender::Materials Skies(const char* prefix, int count) {
        SkyboxBlender::Materials skies;
        for (int i = 0; i < count; ++i) {
            skies.push_back(Material::Create(engine::Shader::Sky));
            skies.back()->name = prefix + std::to_string(i);
        }
        return skies;
    }

    // The blender must be filled in before its first frame, when it picks the first sky. The slots
    // start empty, and their number sets the length of the cycle. The fixed seed makes the random
    // choice of skies repeatable.
    SkyboxBlender& Build(int slots, int skiesPerPhase = 2) {
        engine::Random::InitState(7);
        engine::GameObject& sun = engine::CreateObject("Sun");
        light = &sun.AddComponent<engine::Light>();
        engine::GameObject& dome = engine::CreateObject("Skydome");
        sky = &dome.AddComponent<engine::MeshRenderer>();
        blender = &engine::CreateObject("SkyboxBlender").AddComponent<SkyboxBlender>();
        blender->directionalLight = light;
        blender->_renderer = sky;
        blender->dayColor = kColors[D];
        blender->eveningColor = kColors[E];
        blender->nightColor = kColors[N];
        blender->dayMaterials = Skies("day", skiesPerPhase);
        blender->eveningMaterials = Skies("evening", skiesPerPhase);
        blender->nightMaterials = Skies("night", skiesPerPhase);
        blender->_materials.resize(static_cast<size_t>(slots));
        blender->_environmentMaterials = {Material::Create(), Material::Create()};
        return *blender;
    }

    // The phase on show, checked across everything a phase change touches.
    Phase Shown() const {
        const SkyboxBlender::Materials* sets[] = {
            &blender->dayMaterials, &blender->eveningMaterials, &blender->nightMaterials};
        for (Phase p : {D, E, N}) {
            // The sets stand in enum order, so p picks its own phase's materials. The sky
            // identifies the phase; the colours are then checked against it, so a change that
            // updates just some of them fails here.
            if (std::ranges::find(*sets[p], sky->sharedMaterial) == sets[p]->end()) continue;
            EXPECT_EQ(light->color, kColors[p]);
            EXPECT_EQ(engine::RenderSettings::Current().ambientEquatorColor, kColors[p]);
            for (const auto& m : blender->_environmentMaterials) EXPECT_EQ(m->color, kColors[p]);
            return p;
        }
        ADD_FAILURE() << "the sky shows no phase's material";
        return D;
    }

    // The phases of the first frame and of `triggers` trigger entries after it.
    std::vector<Phase> Sequence(int triggers) {
        // Holds triggers + 1 phases, because the first one comes from the frame and not from a
        // trigger.
        std::vector<Phase> shown;
        e->RunFrame();
        shown.push_back(Shown());
        for (int i = 0; i < triggers; ++i) {
            blender->ChangeSkybox();
            shown.push_back(Shown());
        }
        return shown;
    }

    static constexpr Color kColors[] = {
        {1.0f, 0.95f, 0.9f, 1.0f}, {0.9f, 0.5f, 0.3f, 1.0f}, {0.1f, 0.15f, 0.3f, 1.0f}};
    testing_support::TestEngine e;
    engine::Light* light = nullptr;
    engine::MeshRenderer* sky = nullptr;
    SkyboxBlender* blender = nullptr;
};

TEST_F(SkyboxBlenderTest, PhaseSequenceFollowsTheNumberOfSlots) {
    // Slots take the phases in turn, day, evening, night, and start over from slot 0 after the
    // last. With 4 slots, slot 3 is day again and is followed by slot 0, also day, so day shows
    // twice in a row.
    const struct {
        int slots;
        std::vector<Phase> phases;
    } cases[] = {
        {1, {D, D, D, D}},
        {2, {D, E, D, E, D}},
        {3, {D, E, N, D, E, N}},
        {4, {D, E, N, D, D, E, N, D, D}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.slots << " slots");
        Build(c.slots);
        EXPECT_EQ(Sequence(static_cast<int>(c.phases.size()) - 1), c.phases);
        // Build makes new objects in the same engine, so the blender just tested is removed before
        // the next case.
        engine::Destroy(blender->gameObject());
    }
}

TEST_F(SkyboxBlenderTest, TheRunStartsInDaytimeAtTheFirstFrame) {
    Build(3);
    const Color before = light->color;
    EXPECT_EQ(sky->sharedMaterial, nullptr) << "nothing changes before the first frame";
    e->RunFrame();
    EXPECT_EQ(Shown(), D);
    EXPECT_NE(light->color, before);
    EXPECT_EQ(sky->sharedMaterial, blender->_materials[0]) << "slot 0 holds the day sky on show";
}

TEST_F(SkyboxBlenderTest, EachVisitDrawsAFreshSkyFromThePhaseSet) {
    Build(1, 4);
    std::set<const Material*> daySkies;
    e->RunFrame();
    for (int i = 0; i < 40; ++i) {
        daySkies.insert(sky->sharedMaterial.get());
        blender->ChangeSkybox();
    }
    EXPECT_EQ(daySkies.size(), 4u) << "one slot: a new random day sky at every trigger";

    Build(3, 4);
    std::set<const Material*> nightSkies;
    e->RunFrame();
    for (int i = 0; i < 60; ++i) {
        blender->ChangeSkybox();
        // The first frame shows day, so i = 0 brings evening, i = 1 night and i = 2 day again: a
        // remainder of 1 is night, 20 visits in all.
        if (i % 3 == 1) nightSkies.insert(sky->sharedMaterial.get());
    }
    EXPECT_GT(nightSkies.size(), 1u) << "visits to night differ in sky";
}

TEST_F(SkyboxBlenderTest, NoSlotsLeaveTheLookAsItIs) {
    // With no slots there is nothing to move to, so neither the first frame nor a trigger may
    // touch the light or the sky.
    Build(0);
    const Color before = light->color;
    e->RunFrame();
    blender->ChangeSkybox();
    EXPECT_EQ(light->color, before);
    EXPECT_EQ(sky->sharedMaterial, nullptr);
}

// Four slots visit day twice in a row: each step sets its phase's whole look,
// not only the first change of the run.
TEST_F(SkyboxBlenderTest, FogAmbientAndLightFollowEveryPhaseChange) {
    Build(4);
    const game::PhaseLook looks[] = {
        {.ambientSky = kColors[D],
         .lightIntensity = 1.0f,
         .fogColor = kColors[D],
         .fogStart_m = 150.0f,
         .fogEnd_m = 800.0f},
        {.ambientSky = kColors[E],
         .lightIntensity = 0.9f,
         .fogColor = kColors[E],
         .fogStart_m = 110.0f,
         .fogEnd_m = 650.0f},
        {.ambientSky = kColors[N],
         .lightIntensity = 0.55f,
         .lightRotation = glm::angleAxis(1.0f, engine::Vec3{1.0f, 0.0f, 0.0f}),
         .fogColor = kColors[N],
         .fogStart_m = 80.0f,
         .fogEnd_m = 480.0f}};
    blender->dayLook = looks[D];
    blender->eveningLook = looks[E];
    blender->nightLook = looks[N];
    e->RunFrame();
    const engine::RenderSettings& settings = engine::RenderSettings::Current();
    // The first frame took slot 0, so the list starts at evening in slot 1. The two days in the
    // middle are slot 3 and then slot 0.
    for (Phase expected : {E, N, D, D, E, N, D}) {
        blender->ChangeSkybox();
        // Stops at a wrong phase, as comparing the rest with another phase's look would only add
        // noise.
        ASSERT_EQ(Shown(), expected);
        const game::PhaseLook& look = looks[expected];
        EXPECT_EQ(settings.fogColor, look.fogColor);
        EXPECT_FLOAT_EQ(settings.fogStartDistance, look.fogStart_m);
        EXPECT_FLOAT_EQ(settings.fogEndDistance, look.fogEnd_m);
        EXPECT_EQ(settings.ambientSkyColor, look.ambientSky);
        EXPECT_FLOAT_EQ(light->intensity, look.lightIntensity);
        // The dot product of two unit quaternions is 1 when they are equal, which allows for
        // rounding where comparing parts exactly would not.
        EXPECT_NEAR(glm::dot(light->transform().rotation(), look.lightRotation), 1.0f, 1e-5f);
    }
}

TEST_F(SkyboxBlenderTest, APhaseWithoutALookLeavesTheFogAsItIs) {
    Build(3);
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.fogColor = kColors[E];
    // Night alone has a look, so the fog colour set by hand must outlast the first frame's day and
    // the evening, then give way to night's.
    blender->nightLook = game::PhaseLook{.fogColor = kColors[N]};
    e->RunFrame();
    blender->ChangeSkybox();
    EXPECT_EQ(settings.fogColor, kColors[E]) << "evening has no look";
    blender->ChangeSkybox();
    EXPECT_EQ(settings.fogColor, kColors[N]);
}

// A baked sky holds about 2 MB: only the one on show, and the next phase's
// once the sky has settled, may hold pixels.
TEST_F(SkyboxBlenderTest, OnlyTheSkyOnShowAndTheNextPhasesSkyToComeHoldPixels) {
    Build(3);
    for (const SkyboxBlender::Materials* set :
         {&blender->dayMaterials, &blender->eveningMaterials, &blender->nightMaterials}) {
        for (const auto& m : *set) {
            // Two pixels by one at four bytes each make the 8 bytes.
            m->mainTexture =
                engine::Texture::CreateBaked(2, 1, [] { return std::vector<uint8_t>(8, 200); });
        }
    }
    // Which of day 0, day 1, evening 0, evening 1, night 0, night 1 hold pixels.
    const auto held = [&] {
        // Two flags a phase, in the order day, evening, night: day is at 0 and 1, evening at 2 and
        // 3, night at 4 and 5. The start indices passed to onShow and bakedAhead rely on this
        // order.
        std::vector<bool> out;
        for (const SkyboxBlender::Materials* set :
             {&blender->dayMaterials, &blender->eveningMaterials, &blender->nightMaterials}) {
            for (const auto& m : *set) out.push_back(m->mainTexture->held());
        }
        return out;
    };
    const auto only = [&](std::initializer_list<size_t> shown) {
        std::vector<bool> out(6, false);
        for (size_t i : shown) out[i] = true;
        return out;
    };
    const auto onShow = [&](const SkyboxBlender::Materials& set, size_t first) {
        return first + (sky->sharedMaterial == set[0] ? 0 : 1);
    };
    // Every sky baked already, as a finished phase would have left them.
    for (const SkyboxBlender::Materials* set :
         {&blender->dayMaterials, &blender->eveningMaterials, &blender->nightMaterials}) {
        // Starting with all six held shows that the first frame releases the other five, not
        // merely that it leaves them unbaked.
        for (const auto& m : *set) m->mainTexture->Prepare();
    }
    e->RunFrame();
    const size_t day = onShow(blender->dayMaterials, 0);
    EXPECT_EQ(held(), only({day})) << "the first frame bakes the day sky on show alone";
    // The delay in frames at 60 a second. The checks stand about 10 frames before and after it, so
    // they do not hang on the exact frame.
    const int frames = static_cast<int>(SkyboxBlender::kPrepareNextAfterSeconds * 60.0f);
    e->RunFrames(frames - 10);
    EXPECT_EQ(held(), only({day})) << "the next phase waits until the sky has settled";
    // Beside the sky on show, one of the next phase's two skies (first, first + 1).
    const auto bakedAhead = [&](size_t shown, size_t first) {
        // The next sky is drawn at random, so either of the two will do, but not both and nothing
        // else.
        return held() == only({shown, first}) || held() == only({shown, first + 1});
    };
    e->RunFrames(20);
    EXPECT_TRUE(bakedAhead(day, 2)) << "then the evening sky to come bakes ahead, alone";
    // Copied before the change, to show that the sky baked ahead is the one used and not a new
    // draw that would have to bake on the spot.
    const std::vector<bool> ahead = held();
    blender->ChangeSkybox();
    const size_t evening = onShow(blender->eveningMaterials, 2);
    EXPECT_TRUE(ahead[evening]) << "the evening shows the sky that baked ahead";
    EXPECT_EQ(held(), only({evening})) << "the day sky lets go";
    // The wait starts again at each change, so night's sky takes another full delay to appear.
    e->RunFrames(frames + 10);
    EXPECT_TRUE(bakedAhead(evening, 4));
    // Two changes without a frame between them pass through night back to day, so the sky to bake
    // next is an evening one, at 2 or 3.
    blender->ChangeSkybox();
    blender->ChangeSkybox();
    e->RunFrames(frames + 10);
    EXPECT_TRUE(bakedAhead(onShow(blender->dayMaterials, 0), 2)) << "the cycle wraps";
}

}  // namespace
