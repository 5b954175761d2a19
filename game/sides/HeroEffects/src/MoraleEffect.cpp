/*
 * Decides whether a hero's morale costs a unit its action or grants it another play, and carries
 * that out. ShouldTrigger compares a battle draw with the size of the morale, and Play applies the
 * outcome and marks the unit. A mark keeps the unit from triggering the same effect object again
 * until NewTurn clears the list.
 */
#include "game/HeroEffects/MoraleEffect.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/HeroEffects/CritticalEffect.h"
#include "game/HeroEffects/EffectBase.h"
#include "game/Units/ControlDebuffs.h"
#include "game/Units/UnitBuffsCollection.h"
#include "game/Utils/TaskHelper.h"

#include <algorithm>
#include <cmath>

namespace Scripts::Runtime::Heroes
{
    using External_Assets::HexCombat::Scripts::Core::AttackResultPtr;
    using External_Assets::HexCombat::Scripts::Core::BattleContext;
    using External_Assets::HexCombat::Scripts::Core::IPlayerHero;
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using External_Assets::HexCombat::Scripts::Core::Players::HeroPropertyType;

    void MoraleEffect::NewTurn(IPlayerHero*)
    {
        UnitsWithMoraleEffect.clear();
    }

    // Adds without looking for duplicates or null; IsMarked needs just one match and compares the
    // pointers without following them.
    void MoraleEffect::AddUnitWithEffect(IPlayerHero*, IUnit* unit)
    {
        UnitsWithMoraleEffect.push_back(unit);
    }

    bool MoraleEffect::IsMarked(const IUnit* unit) const
    {
        return std::find(UnitsWithMoraleEffect.begin(), UnitsWithMoraleEffect.end(), unit) !=
               UnitsWithMoraleEffect.end();
    }

    float MoraleEffect::Morale(const IPlayerHero* hero)
    {
        // The cast allows Properties() to be called on a const hero. No hero reads as morale 0,
        // which triggers neither effect.
        return hero != nullptr ? const_cast<IPlayerHero*>(hero)->Properties()[HeroPropertyType::Morale].Value() : 0.0f;
    }

    BadMoraleEffect::BadMoraleEffect()
        : Log(Korvel::Framework::Logging::LoggingConfiguration::GetLogger<BadMoraleEffect>())
    {
    }

    // The draw comes last in the condition, so a dead or marked unit uses none up. At morale -0.25
    // a draw of 0.25 triggers and one of 0.3 does not.
    bool BadMoraleEffect::ShouldTrigger(BattleContext& context, IPlayerHero* hero, IUnit* unit)
    {
        const float morale = Morale(hero);
        return morale < 0.0f && unit != nullptr && unit->Alive() && !IsMarked(unit) &&
               External_Assets::HexCombat::Scripts::Core::BattleDraws::Value(context) <= std::fabs(morale);
    }

    Engine::Task<void> BadMoraleEffect::Play(BattleContext& context, IPlayerHero* hero, IUnit* unit,
                                             Engine::CancellationToken token)
    {
        // With positive morale the unit is marked but keeps its action, and no effect is shown.
        if (Morale(hero) > 0.0f)
        {
            AddUnitWithEffect(hero, unit);
            co_return;
        }
        if (token.IsCancellationRequested())
            co_return;
        co_await Utils::TaskHelper::DelayScaledQuiet(ShowOn(unit, EffectPrefabReference), token);
        // The wait can end through cancellation, so the token is checked again before the action
        // is skipped and the unit marked.
        if (token.IsCancellationRequested())
            co_return;
        Log.Debug("Bad morale triggered {} player {}", unit->Name(), unit->PlayerNumber());
        if (context.Action != nullptr)
            context.Action->Skip = true;
        AddUnitWithEffect(hero, unit);
    }

    // A function-local static, so all good morale effects share one event, created on first use.
    Engine::Event<IUnit*>& GoodMoraleEffect::OnEffectQuery()
    {
        static Engine::Event<IUnit*> query;
        return query;
    }

    Engine::Event<IUnit*>& GoodMoraleEffect::OnEffectTriggered()
    {
        static Engine::Event<IUnit*> triggered;
        return triggered;
    }

    bool GoodMoraleEffect::ShouldTrigger(BattleContext& context, IPlayerHero* hero, IUnit* unit)
    {
        const float morale = Morale(hero);
        if (morale <= 0.0f || unit == nullptr || !unit->Alive() || IsMarked(unit))
            return false;
        // A blinded unit counts as stunned.
        if (unit->BuffsCollection() != nullptr && unit->BuffsCollection()->ContainsBuff<Units::StunDebuff>())
            return false;
        // Listeners are told before the draw, so they hear of units whose draw then fails, but not
        // of units ruled out above.
        OnEffectQuery().Invoke(unit);
        return External_Assets::HexCombat::Scripts::Core::BattleDraws::Value(context) <= std::fabs(morale);
    }

    Engine::Task<void> GoodMoraleEffect::Play(BattleContext& context, IPlayerHero* hero, IUnit* unit,
                                              Engine::CancellationToken token)
    {
        if (Morale(hero) <= 0.0f)
        {
            AddUnitWithEffect(hero, unit);
            co_return;
        }
        // Sent ahead of the first token check, so listeners are notified even if the play is
        // cancelled.
        OnEffectTriggered().Invoke(unit);
        if (token.IsCancellationRequested())
            co_return;
        co_await Utils::TaskHelper::DelayScaledQuiet(ShowOn(unit, EffectPrefabReference), token);
        if (token.IsCancellationRequested())
            co_return;
        // Put at the front, the unit plays before those already waiting: {B} becomes {A, B}.
        if (context.Turn != nullptr)
            context.Turn->TurnQueue.insert(context.Turn->TurnQueue.begin(), unit);
        unit->OnTurnStart(true);
        // Marking comes last, so a play cancelled earlier leaves the unit free to trigger again.
        AddUnitWithEffect(hero, unit);
    }
} // namespace Scripts::Runtime::Heroes
