/*
 * Adds a map object's currency, card and chest rewards to the result of the battle fought there.
 * LoadFrom replaces the designer's reward with the one from the map's settings, where those can be
 * resolved. When the interaction finishes, each step looks up the won battle through WonBattle and
 * adds its reward to RewardsObtained; nothing is granted here. The chest step also needs
 * Initialize, which finds its services and turns the loaded chest id into a chest.
 */
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Battle/BattleResult.h"
#include "game/Battle/CardRewardAfterBattleWon.h"
#include "game/Battle/ChestRewardForBattleWon.h"
#include "game/Battle/CurrencyRewardsForBattleFinishedBehaviour.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/CardPickableItemType.h"
#include "game/Interaction/CurrencyPickableItemType.h"
#include "game/Interaction/IInteractionMap.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/PickableItemTypeLookup.h"
#include "game/Map/Interactables/InteractableSettings.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Settings/MapDefinition.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Interaction::Behaviours
{
    namespace
    {
        // The result of a won battle among the interaction's results, or null.
        External_Assets::HexCombat::Scripts::Core::BattleResult* WonBattle(const InteractionResultsCollection& results)
        {
            // Interactions without a battle, battles without a result and lost battles all give
            // null, so the steps need a single check.
            const auto battle = results.Get<BattleInteractionResult>();
            if (battle == nullptr || battle->Result == nullptr || !battle->BattleWon())
                return nullptr;
            // The pointer owns nothing and leads to the shared result itself, so rewards added
            // through it are seen by the steps that run later.
            return battle->Result.get();
        }
    } // namespace

    void CurrencyRewardsForBattleFinishedBehaviour::LoadFrom(
        const Map::Interactables::ResourceInteractableSettings& settings)
    {
        // The cast gives null both for an unknown type and for a type of another kind. Either way,
        // or when the kind has no currency, the designer's rewards stay as they are.
        auto kind = std::dynamic_pointer_cast<CurrencyPickableItemType>(PickableItemTypeLookup::Find(settings.Type));
        if (kind == nullptr || kind->Currency.Get() == nullptr)
            return;
        Korvel::Framework::Currencies::CurrencyChange change;
        change.Currency = kind->Currency;
        change.Value = settings.Value;
        // Replaces the whole list. If the scene lists two currencies and the settings give one
        // with value 50, the battle pays only that one line of 50.
        m_Rewards.Rewards = {change};
    }

    void CardRewardAfterBattleWon::LoadFrom(const Map::Interactables::ResourceInteractableSettings& settings)
    {
        auto kind = std::dynamic_pointer_cast<CardPickableItemType>(PickableItemTypeLookup::Find(settings.Type));
        // Settings that name something other than a card leave the designer's card rewards in
        // place.
        if (kind == nullptr)
            return;
        m_Rewards.CardRewards = {{kind->GetCard(settings.ResourceId), settings.Value}};
    }

    Engine::Task<> CurrencyRewardsForBattleFinishedBehaviour::OnInteractionFinished(
        const InteractionResultsCollection& resultsCollection, IInteractable*)
    {
        // An empty reward is not added, so the result holds no entry that pays nothing.
        if (auto* won = WonBattle(resultsCollection); won != nullptr && !m_Rewards.Rewards.empty())
            won->RewardsObtained.AddRewards(m_Rewards);
        co_return;
    }

    Engine::Task<> CardRewardAfterBattleWon::OnInteractionFinished(
        const InteractionResultsCollection& resultsCollection, IInteractable*)
    {
        if (auto* won = WonBattle(resultsCollection); won != nullptr && !m_Rewards.CardRewards.empty())
            won->RewardsObtained.AddRewards(m_Rewards);
        co_return;
    }

    void ChestRewardForBattleWon::LoadFrom(const Map::Interactables::ChestInteractableSettings& settings)
    {
        // Only the id is kept, because the chest catalogue comes from the service locator, which
        // is first available in Initialize.
        m_LoadedChestId = settings.ChestReference;
    }

    void ChestRewardForBattleWon::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_MapService = locator.Get<IInteractionMap>();
        m_BattleProgresService = locator.Get<Arena::IBattleProgressService>();
        m_AdventureService = locator.Get<Adventure::IAdventureService>();
        // The catalogue may be null here; TakeLoadedChest then treats the id as unknown.
        TakeLoadedChest(locator.Get<ChestSlots::IZelvanChestSlotsService>());
    }

    void ChestRewardForBattleWon::TakeLoadedChest(const ChestSlots::IZelvanChestSlotsService* chests)
    {
        // No id is waiting when the settings gave none or an earlier call already resolved it, so
        // the current chest stays.
        if (!m_LoadedChestId)
            return;
        const int32_t id = *m_LoadedChestId;
        const Rewards::ZelvanRewardChestReference* reference = chests != nullptr ? chests->GetReference(id) : nullptr;
        std::shared_ptr<Rewards::ZelvanRewardChest> chest = reference != nullptr ? reference->Asset() : nullptr;
        // An unknown chest keeps the designer's: the battle still pays what the scene says.
        if (chest == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ChestRewardForBattleWon>().Error(
                "The battle reward of '{}' names chest {}, which the chest catalogue does not know", Name(), id);
            return;
        }
        m_Rewards.ChestReward = chest;
        // Cleared only on success. After a failed lookup the id remains, and the next Initialize
        // tries it again.
        m_LoadedChestId.reset();
    }

    int32_t ChestRewardForBattleWon::RewardRank() const
    {
        // There is no default case, so a value outside the enumeration falls through to the throw
        // at the end instead of passing as some rank.
        switch (m_RewardRankSource)
        {
        case RankRewardSource::MapRank:
        {
            // A missing map service or map gives rank 0, whereas the other two sources throw when
            // their service is absent.
            const Map::MapDefinition* map = m_MapService != nullptr ? m_MapService->CurrentMapDefinition() : nullptr;
            return map != nullptr ? map->MapRank : 0;
        }
        case RankRewardSource::ArenaRank:
            if (m_BattleProgresService == nullptr)
                throw std::logic_error(
                    "IBattleProgressService is not registered: the chest cannot read the arena rank.");
            return m_BattleProgresService->MaxArenaReached();
        case RankRewardSource::AdventureRank:
            if (m_AdventureService == nullptr)
                throw std::logic_error(
                    "IAdventureService is not registered: the chest cannot read the adventure rank.");
            return m_AdventureService->GetAdventureRank();
        }
        throw std::invalid_argument("m_RewardRankSource: " + std::to_string(static_cast<int32_t>(m_RewardRankSource)) +
                                    " is no RankRewardSource");
    }

    // The rank is worked out before the win is checked, so the exceptions of RewardRank can
    // surface after a lost battle too.
    Engine::Task<> ChestRewardForBattleWon::OnInteractionFinished(const InteractionResultsCollection& resultsCollection,
                                                                  IInteractable*)
    {
        // Set before adding: the result keeps a copy, which must carry the rank.
        m_Rewards.Rank = RewardRank();
        // IsSet guards against a step that has neither a designer's chest nor a resolved one.
        if (auto* won = WonBattle(resultsCollection); won != nullptr && m_Rewards.ChestReward.IsSet())
            won->RewardsObtained.AddRewards(m_Rewards);
        co_return;
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
