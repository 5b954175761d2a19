#pragma once

#include "engine/core/Event.h"
#include "engine/log/Logger.h"
#include "engine/reflect/Describe.h"
#include "game/HeroEffects/EffectBase.h"
#include "game/Players/HeroEffect.h"

#include <vector>

namespace Scripts::Runtime::Heroes
{
    // The hero's morale (a probability; negative for bad morale) checked once per unit and battle
    // turn: a unit marked has used its check until the next battle turn. Only an effect that
    // played marks a unit; each copy keeps its own marks.
    class MoraleEffect : public External_Assets::HexCombat::Scripts::Core::Players::HeroEffect, public EffectBase
    {
    public:
        void NewTurn(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero) override;
        void AddUnitWithEffect(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                               External_Assets::HexCombat::Scripts::Core::IUnit* unit);
        bool IsMarked(const External_Assets::HexCombat::Scripts::Core::IUnit* unit) const;

        // The hero's Morale property; 0 without a hero.
        static float Morale(const External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero);

        std::vector<External_Assets::HexCombat::Scripts::Core::IUnit*> UnitsWithMoraleEffect;
    };

    // Negative morale: the unit loses its action.
    class BadMoraleEffect final : public Engine::DataAssetOf<BadMoraleEffect, MoraleEffect>
    {
    public:
        BadMoraleEffect();
        bool ShouldTrigger(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                           External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                           External_Assets::HexCombat::Scripts::Core::IUnit* unit) override;
        Engine::Task<void> Play(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                                External_Assets::HexCombat::Scripts::Core::IUnit* unit,
                                Engine::CancellationToken token) override;

        Engine::Logger Log;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<BadMoraleEffect>("BadMoraleEffect")
                .Field("EffectPrefabReference", &BadMoraleEffect::EffectPrefabReference);
        }
    };

    // Positive morale: the unit plays once more, at once, in the same battle turn; never a stunned one.
    class GoodMoraleEffect final : public Engine::DataAssetOf<GoodMoraleEffect, MoraleEffect>
    {
    public:
        // Raised with the unit: when its roll is made, and when the effect plays.
        static Engine::Event<External_Assets::HexCombat::Scripts::Core::IUnit*>& OnEffectQuery();
        static Engine::Event<External_Assets::HexCombat::Scripts::Core::IUnit*>& OnEffectTriggered();

        bool ShouldTrigger(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                           External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                           External_Assets::HexCombat::Scripts::Core::IUnit* unit) override;
        Engine::Task<void> Play(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                                External_Assets::HexCombat::Scripts::Core::IUnit* unit,
                                Engine::CancellationToken token) override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<GoodMoraleEffect>("GoodMoraleEffect")
                .Field("EffectPrefabReference", &GoodMoraleEffect::EffectPrefabReference);
        }
    };
} // namespace Scripts::Runtime::Heroes
