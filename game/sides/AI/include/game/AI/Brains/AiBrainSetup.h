#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerBrain;
}

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::AI::Brains
{
    // Designer asset: makes the brain an opponent gets for a battle (a new one on every call).
    // Brains are made for side 1; the caller gives them their side with SetPlayer.
    class AiBrainSetup : public Engine::DataAsset
    {
    public:
        virtual std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> GetAIBrain(
            Scripts::Runtime::Boothstrap::IZelvanGameContext& context) = 0;
    };

    // Always the caster brain.
    class OldAiSetup final : public Engine::DataAssetOf<OldAiSetup, AiBrainSetup>
    {
    public:
        float CastChance = 0.0f;

        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> GetAIBrain(
            Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
    };

    // Grows with the player's battles won: a brain that only walks before the first win, the
    // simple brain up to five wins, the caster brain from six.
    class TutorialAiSetup final : public Engine::DataAssetOf<TutorialAiSetup, AiBrainSetup>
    {
    public:
        float CastChance = 0.0f;

        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> GetAIBrain(
            Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;

    private:
        Scripts::Runtime::Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Power::IPowerCalculatorService* m_PowerCalculator = nullptr;
    };
} // namespace Scripts::AI::Brains

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Brains::OldAiSetup>()
{
    using T = Scripts::AI::Brains::OldAiSetup;
    return Record<T>("OldAiSetup").Field("CastChance", &T::CastChance);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Brains::TutorialAiSetup>()
{
    using T = Scripts::AI::Brains::TutorialAiSetup;
    return Record<T>("TutorialAiSetup").Field("CastChance", &T::CastChance);
}
