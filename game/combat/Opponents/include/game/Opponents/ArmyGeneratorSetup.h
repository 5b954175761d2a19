#pragma once

#include "engine/core/Vector2.h"
#include "game/Opponents/BezierSetup.h"

#include <cstdint>

namespace Scripts::Runtime::Opponents
{
    // Designer set-up of the opponent army generator: the spread of the slot values and the
    // curve from a rank's trophy band to its power range.
    class ArmyGeneratorSetup
    {
    public:
        float SlotVariance = 0.3f;
        Engine::Vector2 bezier_p0{0.0f, 0.0f};
        Engine::Vector2 bezier_p1{0.75f, 0.3f};
        Engine::Vector2 bezier_p2{1.0f, 1.0f};

        BezierSetup Bezier() const { return BezierSetup{bezier_p0, bezier_p1, bezier_p2}; }
    };

    // A curve set-up that can be replaced later; the army power calculator reads it before
    // every calculation.
    class DynamicBezierSetupProvider : public ISetupProvider<BezierSetup>
    {
    public:
        explicit DynamicBezierSetupProvider(BezierSetup setup) : m_setup(setup) {}

        int32_t Rank() const { return m_rank; }
        void UpdateSetup(int32_t rank, BezierSetup setup)
        {
            m_rank = rank;
            m_setup = setup;
        }
        BezierSetup GetSetup() override { return m_setup; }

    private:
        int32_t m_rank = 0;
        BezierSetup m_setup;
    };
} // namespace Scripts::Runtime::Opponents

#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Opponents::ArmyGeneratorSetup>()
{
    using T = Scripts::Runtime::Opponents::ArmyGeneratorSetup;
    return Record<T>("ArmyGeneratorSetup")
        .Field("SlotVariance", &T::SlotVariance)
        .Field("bezier_p0", &T::bezier_p0)
        .Field("bezier_p1", &T::bezier_p1)
        .Field("bezier_p2", &T::bezier_p2);
}
