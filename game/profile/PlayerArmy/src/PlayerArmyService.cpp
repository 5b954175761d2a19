/*
 * Keeps the player's army in two forms: m_Army, the live stacks the game works on, and
 * m_PlayerData, the saved record of card ids and counts. OnStart loads the record and builds the
 * live army from it; FlushData goes the other way and saves. Initialize must come first, as it
 * sets the services that OnStart and the scoring read. The healing subservice is given this object
 * as its data store, so creatures it heals are saved through FlushData. Army scores add up the
 * best stacks, each scored at its full size.
 */
#include "game/PlayerArmy/PlayerArmyService.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Player
{
    void PlayerArmyService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        auto* manager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        auto* unitCards = locator.Get<Cards::Units::IZelvanUnitCardService>();
        auto* progress = locator.Get<Arena::IBattleProgressService>();
        auto* configuration = locator.Get<Configuration::IZelvanConfiguration>();
        const Configuration::HeroConfigurations* heroes =
            configuration != nullptr ? configuration->HeroConfig() : nullptr;
        // Only these four are required here. The power calculator, the health manager and the
        // wallet may be null: scoring and paying then throw when they are used, and healing timers
        // are skipped.
        if (manager == nullptr || unitCards == nullptr || progress == nullptr || heroes == nullptr)
            throw std::invalid_argument("The player army needs the persistence manager, the unit card service, the "
                                        "battle progress and the hero configurations of the root configuration.");
        Initialize(*manager, locator.Get<AI::Power::IPowerCalculatorService>(), *unitCards, *heroes, *progress,
                   &context, locator.Get<IUnitsHealthManager>(), locator.Get<Currencies::ICurrencyInventory>());
    }

    void PlayerArmyService::Initialize(Korvel::Framework::Persistence::IPersistenceManager& manager,
                                       AI::Power::IPowerCalculatorService* power,
                                       Cards::Units::IZelvanUnitCardService& unitCards,
                                       const Configuration::HeroConfigurations& heroes,
                                       const Arena::IBattleProgressService& progress,
                                       Boothstrap::IZelvanGameContext* context, IUnitsHealthManager* health,
                                       Currencies::ICurrencyInventory* wallet)
    {
        m_PowerCalculatorService = power;
        m_UnitCardService = &unitCards;
        m_HeroConfig = &heroes;
        m_BattleProgress = &progress;
        RegisterToManager(manager);
        // Without a context there is no healing subservice. Healing() then throws, while OnStart
        // and ChangeStack check for null and go on without it.
        if (context != nullptr)
        {
            m_HealingSubservice = std::make_unique<PlayerArmyHealingSubservice>(*context, *this, health, wallet);
            m_HealingSubservice->Initialize();
        }
    }

    // Only ends the subscription to timer ticks. The subservice itself is kept, so Healing() still
    // answers afterwards.
    void PlayerArmyService::DeInitialize()
    {
        if (m_HealingSubservice != nullptr)
            m_HealingSubservice->Deinitialize();
    }

    IPlayerArmyHealingSubservice& PlayerArmyService::Healing()
    {
        if (m_HealingSubservice == nullptr)
            throw std::logic_error("The player army has no healing before it is initialized with the game context.");
        return *m_HealingSubservice;
    }

    // The list is a copy but the stacks are shared, so healing them changes the army itself. The
    // army must have been built already.
    IPlayerArmyHealingSubservice::Stacks PlayerArmyService::Stacks() const
    {
        IPlayerArmyHealingSubservice::Stacks stacks;
        for (const auto& stack : *m_Army)
            stacks.push_back(stack);
        return stacks;
    }

    // Both load results leave a record that is not null, empty if need be, because OnStart and
    // FlushData use it without checking.
    void PlayerArmyService::OnLoadSuccessful(std::shared_ptr<PlayerArmyData> loadedData)
    {
        m_PlayerData = loadedData != nullptr ? std::move(loadedData) : std::make_shared<PlayerArmyData>();
    }

    void PlayerArmyService::OnLoadUnSuccessful()
    {
        m_PlayerData = std::make_shared<PlayerArmyData>();
    }

    void PlayerArmyService::OnStart()
    {
        Load();
        Units::UnitCardArmy::StackList stacks;
        for (const CardStack& saved : m_PlayerData->PlayerArmy)
        {
            // Caught per stack, so one card that can no longer be resolved does not cost the
            // player the rest of the army.
            try
            {
                auto stack = std::make_shared<Units::CardUnitStack>();
                auto unitTemplate = m_UnitCardService->GetPlayerUnitTemplate(saved.CardId);
                if (unitTemplate == nullptr)
                    throw std::out_of_range("Unit card with ID " + std::to_string(saved.CardId) + " has no template");
                stack->SetUnitTemplate(std::move(unitTemplate));
                stack->SetCount(saved.Count);
                // The count at load also becomes the starting count.
                stack->SetStartingCount(saved.Count);
                // The maximum is not in the record; it comes from the card's current state, so a
                // card that has grown since the last save makes the stack count as damaged.
                stack->SetMaxCount(m_UnitCardService->GetCardCurrentState(saved.CardId)->Count());
                stacks.push_back(std::move(stack));
            }
            catch (const std::exception& error)
            {
                LoggingConfiguration::GetLogger<PlayerArmyService>().Error(
                    "The saved stack of card {} is left out of the army: {}", saved.CardId, error.what());
            }
        }
        // The army must be in place before the refresh, since both Stacks() and the save behind it
        // read m_Army.
        m_Army = std::make_shared<Units::UnitCardArmy>(std::move(stacks));
        // The refresh saves too, which drops the left-out stacks from the record.
        if (m_HealingSubservice != nullptr)
            m_HealingSubservice->RefreshArmyHealing(Stacks());
        else
            FlushData();
    }

    std::vector<ArmyStackCard> PlayerArmyService::GetCardArmy()
    {
        std::vector<ArmyStackCard> cards;
        for (const auto& stack : *m_Army)
        {
            const int32_t id = stack->UnitTemplate()->Id();
            // The live stack is handed out, not a copy.
            cards.push_back(ArmyStackCard{id, m_UnitCardService->GetZelvanCard(id), stack});
        }
        return cards;
    }

    // Starts an empty army when there is none yet. The save follows the insertion because the
    // record is rebuilt from m_Army.
    void PlayerArmyService::AddStack(std::shared_ptr<Units::CardUnitStack> stack)
    {
        if (m_Army == nullptr)
            m_Army = std::make_shared<Units::UnitCardArmy>();
        m_Army->AddStack(std::move(stack));
        FlushData();
    }

    // Gives the first stack whose template has this id, or null, which callers take to mean that
    // the card is not in the army.
    std::shared_ptr<Units::CardUnitStack> PlayerArmyService::FindStack(int32_t cardId) const
    {
        for (const auto& stack : *m_Army)
            if (stack != nullptr && stack->UnitTemplate() != nullptr && stack->UnitTemplate()->Id() == cardId)
                return stack;
        return nullptr;
    }

    // Only swaps the template for the one the card service now gives. Nothing is saved, as the
    // record holds the id and the count but not the template. The second argument is not used.
    void PlayerArmyService::ChangeVariant(const Cards::Units::ZelvanUnitCard& card, int32_t)
    {
        if (auto stack = FindStack(card.Id()))
            stack->SetUnitTemplate(m_UnitCardService->GetPlayerUnitTemplate(card.Id()));
    }

    // The change is added to the current count, so earlier damage stays: a stack of 6 of 10 whose
    // card grows to 12 with a change of 2 becomes 8 of 12, still 4 short. The record is saved even
    // when the card is not in the army.
    void PlayerArmyService::ChangeStack(const Cards::Units::ZelvanUnitCard& card, int32_t countChange)
    {
        if (auto stack = FindStack(card.Id()))
        {
            stack->SetUnitTemplate(m_UnitCardService->GetPlayerUnitTemplate(card.Id()));
            stack->SetMaxCount(card.CurrentState() != nullptr ? card.CurrentState()->Count() : 0);
            stack->SetCount(stack->Count() + countChange);
            // Comes after the new count is set, because the timer starts counting again from what
            // the stack holds at this moment.
            if (m_HealingSubservice != nullptr)
                m_HealingSubservice->RefreshUnitHealing(stack);
        }
        FlushData();
    }

    // The number of slots depends on the highest arena reached, so it can grow between calls.
    int32_t PlayerArmyService::GetArmySlots() const
    {
        return m_HeroConfig->GetUnitSlotCount(m_BattleProgress->MaxArenaReached());
    }

    const AI::Power::IPowerCalculatorService& PlayerArmyService::Power() const
    {
        if (m_PowerCalculatorService == nullptr)
            throw std::logic_error("The player army cannot be scored: no power calculator service "
                                   "(IPowerCalculatorService) is registered.");
        return *m_PowerCalculatorService;
    }

    // Uses MaxCount and not Count, so wounded stacks score as if they were healed.
    int64_t PlayerArmyService::StackScore(const Units::CardUnitStack& stack) const
    {
        const auto* unitTemplate = stack.UnitTemplate().get();
        return static_cast<int64_t>(Power().ComputeUnitScore(unitTemplate, stack.MaxCount(), unitTemplate->Level()));
    }

    int64_t PlayerArmyService::BestScores(const std::vector<const Units::CardUnitStack*>& stacks,
                                          int32_t bestUnits) const
    {
        std::vector<int64_t> scores;
        for (const auto* stack : stacks)
            scores.push_back(StackScore(*stack));
        return SumOfBest(std::move(scores), bestUnits);
    }

    // Adds the bestUnits highest scores: 50, 80 and 30 with 2 give 130. With fewer scores than
    // that all are added, and with 0 or less the sum is 0. The list is taken by value because it
    // gets sorted.
    int64_t PlayerArmyService::SumOfBest(std::vector<int64_t> scores, int32_t bestUnits)
    {
        std::sort(scores.begin(), scores.end(), std::greater<>());
        int64_t sum = 0;
        // The index is cast to a signed type so that a negative bestUnits ends the loop at once
        // instead of turning into a huge unsigned number.
        for (size_t i = 0; i < scores.size() && static_cast<int64_t>(i) < bestUnits; ++i)
            sum += scores[i];
        return sum;
    }

    int64_t PlayerArmyService::GetArmyScore(int32_t bestUnits) const
    {
        std::vector<const Units::CardUnitStack*> stacks;
        for (const auto& stack : *m_Army)
            stacks.push_back(stack.get());
        return BestScores(stacks, bestUnits);
    }

    // Meeting a condition shuts a stack out, and one met condition is enough. Null conditions are
    // ignored. As many of the remaining stacks count as the army has slots.
    int64_t PlayerArmyService::GetArmyScore(const std::vector<const Units::IUnitTemplateCondition*>& constraints) const
    {
        std::vector<const Units::CardUnitStack*> stacks;
        for (const auto& stack : *m_Army)
        {
            const bool excluded =
                std::any_of(constraints.begin(), constraints.end(),
                            [&](const auto* condition)
                            { return condition != nullptr && condition->IsConditionMet(stack->UnitTemplate().get()); });
            if (!excluded)
                stacks.push_back(stack.get());
        }
        return BestScores(stacks, GetArmySlots());
    }

    int64_t PlayerArmyService::GetArmyScore(
        const std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>>*
            unitBuffs,
        const std::vector<std::shared_ptr<Units::UnitTemplateConstrain>>& unitConstrain) const
    {
        // Plain pointers are enough here: unitConstrain keeps the conditions alive for the whole
        // call.
        std::vector<const Units::IUnitTemplateCondition*> constraints;
        for (const auto& constraint : unitConstrain)
            constraints.push_back(constraint.get());
        // Without buffs the scores need no buff list, so the overload above does the work with the
        // same exclusion rule.
        if (unitBuffs == nullptr || unitBuffs->empty())
            return GetArmyScore(constraints);
        std::vector<int64_t> scores;
        for (const auto& stack : *m_Army)
        {
            const auto* unitTemplate = stack->UnitTemplate().get();
            const bool excluded = std::any_of(
                constraints.begin(), constraints.end(),
                [&](const auto* condition) { return condition != nullptr && condition->IsConditionMet(unitTemplate); });
            if (excluded)
                continue;
            // Collected afresh for each stack, since a modificator applies only to templates that
            // meet its condition. The buffs of all matching modificators are joined into one list,
            // duplicates included.
            std::vector<Heroes::AbilityUnitBuffDefinition> buffs;
            for (const auto& modificator : *unitBuffs)
                if (modificator != nullptr && modificator->IsConditionMet(unitTemplate, 0) &&
                    modificator->Buffs != nullptr)
                    buffs.insert(buffs.end(), modificator->Buffs->begin(), modificator->Buffs->end());
            scores.push_back(static_cast<int64_t>(
                Power().ComputeUnitScore(unitTemplate, stack->MaxCount(), unitTemplate->Level(), &buffs)));
        }
        return SumOfBest(std::move(scores), GetArmySlots());
    }

    // Replaces the record with the given stacks and saves it. The live army is not touched;
    // building it from the record is left to OnStart.
    void PlayerArmyService::MigrateFromPlayerData(const std::vector<CardStack>& army)
    {
        m_PlayerData = std::make_shared<PlayerArmyData>();
        m_PlayerData->PlayerArmy = army;
        Save();
    }

    // Rebuilds the whole record from the live army, so whatever is not in m_Army drops out of the
    // save. Both the record and the army must exist by now.
    void PlayerArmyService::FlushData()
    {
        m_PlayerData->PlayerArmy.clear();
        for (const auto& stack : *m_Army)
            m_PlayerData->PlayerArmy.push_back(CardStack{stack->UnitTemplate()->Id(), stack->Count()});
        Save();
    }
} // namespace Scripts::Runtime::Player
