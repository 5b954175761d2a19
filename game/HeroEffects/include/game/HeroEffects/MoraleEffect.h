#pragma once

#include "engine/core/Event.h"
#include "engine/log/Logger.h"
#include "game/HeroEffects/EffectBase.h"
#include "game/Players/PlayerGameEffects.h"

#include <vector>

namespace Scripts::Runtime::Heroes
{
    // The hero's morale (a probability; negative for bad morale) checked once per unit and battle
    // turn: a unit marked has used its check until the next battle turn. Only an effect that
    // played marks a unit; each copy keeps its own marks.
    class MoraleEffect : public EffectBase, public External_Assets::HexCombat::Scripts::Core::Players::IHeroPlayEffect
    {
    public:
        void OnNewTurn(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero) override;
        void AddUnitWithEffect(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                               External_Assets::HexCombat::Scripts::Core::IUnit* unit);
        bool IsMarked(const External_Assets::HexCombat::Scripts::Core::IUnit* unit) const;

        // The hero's Morale property; 0 without a hero.
        static float Morale(const External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero);

        std::vector<External_Assets::HexCombat::Scripts::Core::IUnit*> UnitsWithMoraleEffect;
    };

    // Negative morale: the unit loses its action.
    class BadMoraleEffect final : public MoraleEffect
    {
    public:
        BadMoraleEffect();
        bool ShouldTrigger(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                           External_Assets::HexCombat::Scripts::Core::IUnit* unit) override;
        Engine::Task<void> PlayAsync(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                     External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                                     External_Assets::HexCombat::Scripts::Core::IUnit* unit,
                                     Engine::CancellationToken token) override;
        std::shared_ptr<IHeroPlayEffect> Clone() const override { return std::make_shared<BadMoraleEffect>(*this); }

        Engine::Logger Log;
    };

    // Positive morale: the unit plays once more, at once, in the same battle turn; never a stunned one.
    class GoodMoraleEffect final : public MoraleEffect
    {
    public:
        // Raised with the unit: when its roll is made, and when the effect plays.
        static Engine::Event<External_Assets::HexCombat::Scripts::Core::IUnit*>& OnEffectQuery();
        static Engine::Event<External_Assets::HexCombat::Scripts::Core::IUnit*>& OnEffectTriggered();

        bool ShouldTrigger(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                           External_Assets::HexCombat::Scripts::Core::IUnit* unit) override;
        Engine::Task<void> PlayAsync(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                     External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                                     External_Assets::HexCombat::Scripts::Core::IUnit* unit,
                                     Engine::CancellationToken token) override;
        std::shared_ptr<IHeroPlayEffect> Clone() const override { return std::make_shared<GoodMoraleEffect>(*this); }
    };
} // namespace Scripts::Runtime::Heroes
