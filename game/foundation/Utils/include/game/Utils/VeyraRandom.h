#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/Randomization/IRandom.h"

#include <cstdint>

namespace Scripts::Runtime::Utils
{
    // The game's random source: the engine's global generator (seeded by --seed, scripted by
    // tests).
    class VeyraRandom : public Korvel::Framework::Core::Randomization::IRandom
    {
    public:
        ENGINE_DECLARE_BASES(VeyraRandom, Korvel::Framework::Core::Randomization::IRandom);

        // In [0, 1], both ends included.
        float Value() override;
        // Over the whole int range, negative values included, short of the largest int.
        int32_t Next() override;
        // In [from, to), the upper end excluded.
        int32_t Range(int32_t from, int32_t to) override;
        // In [from, to], both ends included.
        float Range(float from, float to) override;
    };

    // The random source as a game service.
    class IRandomService : public Korvel::Framework::Core::IService,
                           public Korvel::Framework::Core::Randomization::IRandom
    {
    public:
        ENGINE_DECLARE_BASES(IRandomService, Korvel::Framework::Core::IService,
                             Korvel::Framework::Core::Randomization::IRandom);
    };

    class VeyraRandomService final : public IRandomService
    {
    public:
        ENGINE_DECLARE_BASES(VeyraRandomService, IRandomService);

        float Value() override { return m_Random.Value(); }
        int32_t Next() override { return m_Random.Next(); }
        int32_t Range(int32_t from, int32_t to) override { return m_Random.Range(from, to); }
        float Range(float from, float to) override { return m_Random.Range(from, to); }

    private:
        VeyraRandom m_Random;
    };
} // namespace Scripts::Runtime::Utils
