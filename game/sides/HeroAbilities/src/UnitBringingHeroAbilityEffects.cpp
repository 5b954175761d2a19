/*
 * Brings extra stacks into a battle for hero abilities: a summon at combat start, and a
 * conversion, raising or resurrection when a stack dies. Definitions build the tooltip texts and
 * create the effects, which read fractions and visuals back from them. An effect finds the army or
 * the dead stack in the battle's result records, sizes the new stack with LevelFactor and queues a
 * spawn action instead of placing units itself. OnCombatStart must come before the first reported
 * death, because it stores the side that deaths are compared with. m_Triggered is set only once a
 * spawn is queued, so an attempt that yields nothing leaves the effect ready.
 */
#include "game/HeroAbilities/UnitBringingHeroAbilityEffects.h"

#include "HeroAbilityShared.h"

#include "engine/core/MathCs.h"
#include "engine/text/NumberFormat.h"
#include "framework/Core/ILocator.h"
#include "framework/Extensions/ColorExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/Players/SpawnUnitAction.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitStats.h"
#include "game/Utils/TaskHelper.h"

#include <algorithm>
#include <cstdint>

namespace Scripts::Runtime::Heroes
{
    namespace ColorExtensions = Korvel::Framework::Core::Extensions::ColorExtensions;
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // The result record of the side with the number, or none.
        Core::PlayerResult* RecordOf(Core::BattleContext& battle, int playerNumber)
        {
            // The pointer returned is borrowed from the battle's result and is valid only as long
            // as that record is.
            for (const auto& record : battle.Result.Result)
                if (record != nullptr && record->Player != nullptr && record->Player->PlayerNumber() == playerNumber)
                    return record.get();
            return nullptr;
        }

        // Accepts a null record, so the result of RecordOf can be passed straight in. Units are
        // matched by instance id, which keeps two stacks of the same creature apart.
        Core::UnitCombat* StackRecordOf(Core::PlayerResult* record, const Core::IUnit& unit)
        {
            if (record == nullptr)
                return nullptr;
            for (const auto& stack : record->UnitState)
                if (stack != nullptr && stack->InstanceId == unit.InstanceUniqueId())
                    return stack.get();
            return nullptr;
        }

        // Level 0 for a missing record, player or hero leaves just the base fraction in
        // LevelFactor.
        int HeroLevelOf(const Core::PlayerResult* record)
        {
            if (record == nullptr || record->Player == nullptr || record->Player->PlayerHero() == nullptr)
                return 0;
            return record->Player->PlayerHero()->Level();
        }

        // Health of a single creature; callers multiply it by a count to get the worth of a stack.
        float HealthOf(const Core::IUnitTemplate& unitTemplate)
        {
            return unitTemplate.CurrentStats().Health;
        }

        // The two counts differ for a revived stack: 3 creatures may return from a stack that
        // started with 6. Summoned and converted stacks pass the same number twice.
        std::shared_ptr<Units::CardUnitStack> StackOf(std::shared_ptr<Core::IUnitTemplate> unitTemplate, int count,
                                                      int startingCount)
        {
            auto stack = std::make_shared<Units::CardUnitStack>();
            stack->SetUnitTemplate(std::move(unitTemplate));
            stack->SetCount(count);
            stack->SetStartingCount(startingCount);
            return stack;
        }

        // Only appends to the battle's action list; the unit does not exist yet when this returns.
        // A null cell means that the caller chose no place.
        void QueueSpawn(Core::BattleContext& battle, std::shared_ptr<Units::CardUnitStack> stack,
                        Core::Grid::Cell* cell, int playerNumber,
                        const std::shared_ptr<Effects::UnitEffectPrefabReference>& effect)
        {
            auto action = std::make_shared<Core::SpawnUnitAction>(std::move(stack), cell, playerNumber, false);
            action->WithEffect(effect);
            // The action context may not exist yet, for example at combat start, so it is made on
            // first use.
            if (battle.Action == nullptr)
                battle.Action = std::make_shared<Core::ActionContext>();
            battle.Action->ModifyBattleActions.push_back(std::move(action));
        }

        // Plays the trigger visual under the origin and waits its time.
        Engine::Task<void> PlayTrigger(const std::shared_ptr<Effects::UnitEffectPrefabReference>& reference,
                                       Engine::Transform* origin)
        {
            // Without a visual the caller goes on at once, with no delay.
            if (!Effects::UnitEffectPrefabReferenceExtension::IsSetSafe(reference.get()))
                co_return;
            auto* pool = Effects::UnitEffectsPool::Instance();
            if (pool == nullptr)
                co_return;
            if (auto* effect = pool->GetEffect(reference.get(), origin))
                co_await Utils::TaskHelper::DelayScaled(effect->WaitTime());
        }

        // Takes an index into PlayersSetup, whereas HeroAbilityShared::OriginOfFirstSetup searches
        // for a matching player number. The negative test comes before the cast to size_t, where
        // -1 would turn into a huge index.
        Engine::Transform* OriginOfSetupAt(Core::BattleContext& battle, int position)
        {
            if (battle.Setup == nullptr || position < 0 ||
                static_cast<size_t>(position) >= battle.Setup->PlayersSetup.size() ||
                battle.Setup->PlayersSetup[static_cast<size_t>(position)] == nullptr)
                return nullptr;
            return battle.Setup->PlayersSetup[static_cast<size_t>(position)]->SpellOrigin();
        }

        // Null when either the card service or the card is missing, so callers have one result to
        // test.
        std::shared_ptr<Core::IUnitTemplate> TemplateOf(Cards::Units::IZelvanUnitCardService* cards,
                                                        const ::Scripts::Cards::UnitCard* unit)
        {
            if (cards == nullptr || unit == nullptr)
                return nullptr;
            return cards->CreateUnitTemplate(unit->Id(), 1, 0);
        }
    } // namespace

    // The value is in percentage points per hero level: a base of 0.1 with value 1 at level 10
    // gives 0.1 + 0.1 = 0.2.
    float UnitBringingAbilityEffectDefinition::LevelFactor(float value, int heroLevel) const
    {
        return BaseFraction + value * static_cast<float>(heroLevel) * 0.01f;
    }

    // The same sum as LevelFactor but in percent, so the two must change together or the tooltip
    // will promise another share than the battle uses. Fractions are cut: 25 + 3 x 2.5 = 32.5
    // shows as 32%. Without a hero just the base is shown.
    std::string UnitBringingAbilityEffectDefinition::TotalText(Core::IPlayerHero* hero, float value) const
    {
        const int level = hero != nullptr ? hero->Level() : 0;
        return Engine::Text::Format(
            "{0}%", {Engine::MathCs::TruncToInt(BaseFraction * 100.0f + static_cast<float>(level) * value)});
    }

    std::string UnitBringingAbilityEffectDefinition::BaseText() const
    {
        return Engine::Text::Format("{0}%", {Engine::MathCs::TruncToInt(BaseFraction * 100.0f)});
    }

    // Kept unrounded, unlike the total and the base, so that a share such as 2.5 stays readable.
    std::string UnitBringingAbilityEffectDefinition::PerLevelText(float value) const
    {
        return Engine::Text::Format("<color={0}>{1}%</color>", {ColorExtensions::ToHexString(ValuesTextColor), value});
    }

    // A definition without a unit gives an empty coloured name instead of failing.
    std::string UnitCardBringingAbilityEffectDefinition::UnitText() const
    {
        const std::string name = Unit.Get() != nullptr ? Unit->DisplayName() : std::string();
        return "<color=" + ColorExtensions::ToHexString(UnitTextColor) + ">" + name + "</color>";
    }

    // The order of the arguments is fixed by the numbered places in the description text: here the
    // unit is {0}.
    std::string SummonUnitHeroAbilityEffectDefinition::GetDescription(Core::IPlayerHero* hero, float value, int) const
    {
        return Engine::Text::Format(Description(),
                                    {UnitText(), TotalText(hero, value), BaseText(), PerLevelText(value)});
    }

    // The unit comes last here, as {3}, so a text written for the summon does not fit this
    // ability.
    std::string ConvertDeadUnitAbilityEffectDefinition::GetDescription(Core::IPlayerHero* hero, float value, int) const
    {
        return Engine::Text::Format(Description(),
                                    {TotalText(hero, value), BaseText(), PerLevelText(value), UnitText()});
    }

    // For abilities that bring back the dead stack's own creature and so have no unit to name.
    std::string UnitBringingAbilityEffectDefinition::ShareDescription(Core::IPlayerHero* hero, float value) const
    {
        return Engine::Text::Format(Description(), {TotalText(hero, value), BaseText(), PerLevelText(value)});
    }

    std::string RaiseDeadHeroAbilityEffectDefinition::GetDescription(Core::IPlayerHero* hero, float value, int) const
    {
        return ShareDescription(hero, value);
    }

    std::string ResurrectionHeroAbilityEffectDefinition::GetDescription(Core::IPlayerHero* hero, float value, int) const
    {
        return ShareDescription(hero, value);
    }

    std::shared_ptr<Core::IHeroAbilityEffect> SummonUnitHeroAbilityEffectDefinition::CreateAbility(
        std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const
    {
        return HeroAbilityShared::Create<SummonUnitHeroAbilityEffect>(*this, std::move(ability), level, argValue);
    }

    std::shared_ptr<Core::IHeroAbilityEffect> ConvertDeadUnitAbilityEffectDefinition::CreateAbility(
        std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const
    {
        return HeroAbilityShared::Create<ConvertDeadUnitAbilityEffect>(*this, std::move(ability), level, argValue);
    }

    std::shared_ptr<Core::IHeroAbilityEffect> RaiseDeadHeroAbilityEffectDefinition::CreateAbility(
        std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const
    {
        return HeroAbilityShared::Create<RaiseDeadHeroAbilityEffect>(*this, std::move(ability), level, argValue);
    }

    std::shared_ptr<Core::IHeroAbilityEffect> ResurrectionHeroAbilityEffectDefinition::CreateAbility(
        std::shared_ptr<Core::Players::HeroAbilitySetup> ability, int level, float argValue) const
    {
        return HeroAbilityShared::Create<ResurrectionHeroAbilityEffect>(*this, std::move(ability), level, argValue);
    }

    // Summoning.

    template <typename TDefinition>
    void UnitCardBringingEffect<TDefinition>::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Has to run before the battle hooks. Without the service TemplateOf returns null, and
        // then the summon logs an error and the conversion does nothing.
        m_ZelvanUnitCardService = context.ServiceLocator().Get<Cards::Units::IZelvanUnitCardService>();
    }

    // The member template is defined in this source file, so other sources can link only to the
    // versions instantiated here. Another card-bringing definition needs its own line.
    template class UnitCardBringingEffect<SummonUnitHeroAbilityEffectDefinition>;
    template class UnitCardBringingEffect<ConvertDeadUnitAbilityEffectDefinition>;

    Engine::Task<void> SummonUnitHeroAbilityEffect::OnCombatStart(Core::BattleContext& battle,
                                                                  Core::IZelvanPlayer* side)
    {
        if (m_Triggered || side == nullptr)
            co_return;
        const auto unitTemplate = TemplateOf(m_ZelvanUnitCardService, SummonedUnit());
        if (unitTemplate == nullptr)
        {
            LoggingConfiguration::GetLogger<SummonUnitHeroAbilityEffect>().Error(
                "The summoning ability has no unit to summon; nothing summoned");
            co_return;
        }
        const int playerNumber = side->PlayerNumber();
        // The side's army at set-up, in sixths of its health; stacks that came later have no record.
        uint64_t armySize = 0;
        // Stacks are read from the result record by starting count, so losses do not shrink the
        // army. Without a record the size stays 0.
        if (const Core::PlayerResult* record = RecordOf(battle, playerNumber))
            for (const auto& stack : record->UnitState)
                if (stack != nullptr && stack->UnitTemplate() != nullptr)
                {
                    const float health = HealthOf(*stack->UnitTemplate()) * static_cast<float>(stack->StartingCount());
                    // Each stack becomes a whole number before it is added. The clamp at 0
                    // precedes the unsigned cast, where a negative number would wrap to an
                    // enormous army.
                    armySize += static_cast<uint64_t>(std::max<int64_t>(
                        0, Engine::MathCs::SaturatingCast<int64_t>(static_cast<double>(health) / 6.0)));
                }
        const int level = side->PlayerHero() != nullptr ? side->PlayerHero()->Level() : 0;
        const double factor = m_Settings->LevelFactor(m_Value, level);
        // With factor 0.2, army size 100 and a creature of 10 health this gives 2. The lower bound
        // of 1 means that even an empty army gets one creature.
        const int count = std::max(1, Engine::MathCs::RoundToInt(factor * static_cast<double>(armySize) /
                                                                 static_cast<double>(HealthOf(*unitTemplate))));
        QueueSpawn(battle, StackOf(unitTemplate, count, count), nullptr, playerNumber,
                   m_Settings->SpawnPrefabReference);
        // Set before the wait below, so a second call during the visual cannot queue another
        // summon.
        m_Triggered = true;
        co_await PlayTrigger(m_Settings->TriggerPrefabReference, OriginOfSetupAt(battle, playerNumber));
    }

    // Compares the card pointers, so two separate card objects with the same id do not merge.
    bool SummonUnitHeroAbilityEffect::CanMerge(const Core::Players::IMergeable* other) const
    {
        const auto* same = dynamic_cast<const SummonUnitHeroAbilityEffect*>(other);
        return same != nullptr && same->AbilityId() == AbilityId() && same->SummonedUnit() == SummonedUnit();
    }

    // Keeps the stronger effect whole instead of adding the values; on a tie this one stays.
    Core::Players::IMergeable* SummonUnitHeroAbilityEffect::Merge(Core::Players::IMergeable* other)
    {
        const auto* same = dynamic_cast<const SummonUnitHeroAbilityEffect*>(other);
        if (same != nullptr && same->m_Value > m_Value)
            return other;
        return this;
    }

    // Conversion.

    Engine::Task<void> ConvertDeadUnitAbilityEffect::OnCombatStart(Core::BattleContext&, Core::IZelvanPlayer* side)
    {
        // OnUnitDied gets no side, so the number is remembered here to tell enemy deaths from own
        // ones.
        if (side != nullptr)
            m_PlayerNumber = side->PlayerNumber();
        return {};
    }

    Engine::Task<void> ConvertDeadUnitAbilityEffect::OnUnitDied(Core::BattleContext& battle, Core::IUnit* unit)
    {
        // Deaths on the own side never convert.
        if (unit == nullptr || m_Triggered || unit->PlayerNumber() == m_PlayerNumber)
            co_return;
        Core::PlayerResult* victims = RecordOf(battle, unit->PlayerNumber());
        const Core::PlayerResult* mine = RecordOf(battle, m_PlayerNumber);
        Core::UnitCombat* stack = StackRecordOf(victims, *unit);
        // Also covers a missing victim record, since StackRecordOf returns null for one; that is
        // why victims can be used below without a test of its own.
        if (stack == nullptr || stack->UnitTemplate() == nullptr)
            co_return;
        const auto unitTemplate = TemplateOf(m_ZelvanUnitCardService, SummonedUnit());
        if (unitTemplate == nullptr)
            co_return;
        const float factor = m_Settings->LevelFactor(m_Value, HeroLevelOf(mine));
        // Compares total health, with the dead stack taken at its starting count. Factor 0.5 and
        // 12 creatures of 20 health are worth 120, which makes 3 creatures of 40 health.
        const float size = factor * HealthOf(*stack->UnitTemplate()) * static_cast<float>(stack->StartingCount()) /
                           HealthOf(*unitTemplate);
        const int count = Engine::MathCs::RoundToInt(static_cast<double>(size));
        // There is no lower bound of one here. Too small a stack is passed over with m_Triggered
        // still false, so a later and larger one can be converted.
        if (count <= 0)
            co_return;
        QueueSpawn(battle, StackOf(unitTemplate, count, count), victims->GetDeathPosition(stack), m_PlayerNumber,
                   m_Settings->SpawnPrefabReference);
        m_Triggered = true;
        // The origin is asked for only when there is something to show.
        if (Effects::UnitEffectPrefabReferenceExtension::IsSetSafe(m_Settings->TriggerPrefabReference.get()))
            co_await PlayTrigger(m_Settings->TriggerPrefabReference, battle.SpellOrigin());
    }

    // The cards may differ; Merge then decides which of them survives.
    bool ConvertDeadUnitAbilityEffect::CanMerge(const Core::Players::IMergeable* other) const
    {
        const auto* same = dynamic_cast<const ConvertDeadUnitAbilityEffect*>(other);
        return same != nullptr && same->AbilityId() == AbilityId();
    }

    Core::Players::IMergeable* ConvertDeadUnitAbilityEffect::Merge(Core::Players::IMergeable* other)
    {
        const auto* same = dynamic_cast<const ConvertDeadUnitAbilityEffect*>(other);
        if (same == nullptr)
            return this;
        const ::Scripts::Cards::UnitCard* theirs = same->SummonedUnit();
        const ::Scripts::Cards::UnitCard* mine = SummonedUnit();
        // Compares ids as well as pointers, so two card objects for the same unit count as one
        // card and the value decides.
        const bool sameCard = theirs == mine || (theirs != nullptr && mine != nullptr && theirs->Id() == mine->Id());
        if (!sameCard)
        {
            // A missing card or rarity ranks as 0. Rarity outweighs value: rarity 3 with value 1
            // beats rarity 1 with value 9, and equal rarities of different cards keep this effect.
            const auto rarity = [](const ::Scripts::Cards::UnitCard* card)
            { return card != nullptr && card->Rarity() != nullptr ? card->Rarity()->Value : 0; };
            return rarity(theirs) > rarity(mine) ? other : this;
        }
        return same->m_Value > m_Value ? other : this;
    }

    // Raise dead and resurrection.

    template <typename TDefinition, bool OwnStacks>
    Engine::Task<void> RevivingHeroAbilityEffect<TDefinition, OwnStacks>::OnCombatStart(Core::BattleContext&,
                                                                                        Core::IZelvanPlayer* side)
    {
        if (side != nullptr)
            m_PlayerNumber = side->PlayerNumber();
        return {};
    }

    template <typename TDefinition, bool OwnStacks>
    Engine::Task<void> RevivingHeroAbilityEffect<TDefinition, OwnStacks>::OnCombatEnd(Core::BattleContext&,
                                                                                      Core::IZelvanPlayer*)
    {
        // Makes the effect usable again when the same object serves another battle.
        m_Triggered = false;
        return {};
    }

    template <typename TDefinition, bool OwnStacks>
    Engine::Task<void> RevivingHeroAbilityEffect<TDefinition, OwnStacks>::OnUnitDied(Core::BattleContext& battle,
                                                                                     Core::IUnit* unit)
    {
        // OwnStacks picks the deaths that count: with true an enemy death is skipped, with false
        // an own one.
        if (unit == nullptr || m_Triggered || (unit->PlayerNumber() == m_PlayerNumber) != OwnStacks)
            co_return;
        Core::PlayerResult* victims = RecordOf(battle, unit->PlayerNumber());
        const Core::PlayerResult* mine = RecordOf(battle, m_PlayerNumber);
        Core::UnitCombat* stack = StackRecordOf(victims, *unit);
        if (stack == nullptr || stack->UnitTemplate() == nullptr)
            co_return;
        const float factor = this->m_Settings->LevelFactor(this->m_Value, HeroLevelOf(mine));
        // Works on the number of creatures, not on health, because the same creature comes back.
        // Factor 0.25 of 10 gives 2.5, rounded to 2, and of 2 gives 0.5, which is lifted from 0 to
        // 1.
        const int count = std::max(
            1, Engine::MathCs::RoundToInt(static_cast<double>(factor * static_cast<float>(stack->StartingCount()))));
        // No grave to rise from, or someone stands on it: ready for a later death.
        Core::Grid::Cell* cell = victims->GetDeathPosition(stack);
        if (cell == nullptr || cell->IsTaken)
            co_return;
        // Reuses the template of the dead stack, so no card service is needed. The original
        // starting count goes along, while the new stack fights for the effect's side, also when
        // it was an enemy.
        QueueSpawn(battle, StackOf(stack->UnitTemplate(), count, stack->StartingCount()), cell, m_PlayerNumber,
                   this->m_Settings->SpawnPrefabReference);
        m_Triggered = true;
        co_await PlayTrigger(this->m_Settings->TriggerPrefabReference,
                             HeroAbilityShared::OriginOfFirstSetup(battle, m_PlayerNumber));
    }

    // The flag is the whole difference in whose dead are used: false for enemy stacks, true for
    // the side's own.
    template class RevivingHeroAbilityEffect<RaiseDeadHeroAbilityEffectDefinition, false>;
    template class RevivingHeroAbilityEffect<ResurrectionHeroAbilityEffectDefinition, true>;
} // namespace Scripts::Runtime::Heroes
