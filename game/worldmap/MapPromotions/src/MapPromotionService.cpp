/*
 * Carries out the promotion calls on top of the saved entries: look the entry up, change it, save,
 * and hand reward claims to the command service. Calls that change or reward a promotion go
 * through Entry, which throws for an unknown id, while captions and plain lookups answer with an
 * empty text or null. An entry found by id has its settings linked, so those paths read Settings
 * unchecked; loops over the whole list must test it first. The saved Finished state together with
 * the claim flag carries an unpaid reward over to the next start.
 */
#include "game/MapPromotions/MapPromotionService.h"

#include "engine/text/NumberFormat.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/ICommandService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/DebugService/IDebugService.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/Settings/DungeonSettingsCollection.h"
#include "game/Settings/SettingsManager.h"
#include "game/UnitCards/UnitCard.h"

#include <stdexcept>
#include <string>

namespace Scripts::Cards
{
    using Scripts::Runtime::Map::DungeonState;
    using Scripts::Runtime::Rewards::UpgradeCardRewardsDefinition;

    namespace
    {
        // Fails at start-up with the service's name in the message, for example
        // "IPersistenceManager service not registered ...", so that later code can use the pointer
        // without a check.
        template <typename T> T* Require(Scripts::Runtime::Boothstrap::IZelvanGameContext& context, const char* name)
        {
            T* service = context.ServiceLocator().Get<T>();
            if (service == nullptr)
                throw std::invalid_argument(std::string(name) +
                                            " service not registered in game context locator!! while calling "
                                            "Initialize at MapPromotionService");
            return service;
        }

        // The definition when it is there and names at least one reward.
        UpgradeCardRewardsDefinition* WithRewards(const Engine::AssetLink<UpgradeCardRewardsDefinition>& link)
        {
            UpgradeCardRewardsDefinition* definition = link.Get();
            return definition != nullptr && !definition->Rewards.empty() ? definition : nullptr;
        }

        // Compares only the first reward's unit card with the given unit. WithRewards has ruled
        // out an empty list by then, which is what makes front() valid.
        bool Promotes(const Engine::AssetLink<UpgradeCardRewardsDefinition>& link, const UnitCard& unit)
        {
            UpgradeCardRewardsDefinition* definition = WithRewards(link);
            return definition != nullptr && definition->Rewards.front().UpgradeCard.Id() == unit.Id();
        }
    } // namespace

    // The service pointers and the user data keep their null defaults, so a copy never shares the
    // saved record with its source.
    MapPromotionService::MapPromotionService(const MapPromotionService& other)
        : DataAssetOf(other), m_UnitMapLocationCaption(other.m_UnitMapLocationCaption),
          m_UnitDungeonLocationCaption(other.m_UnitDungeonLocationCaption),
          m_UnitDungeonSelectLocationCaption(other.m_UnitDungeonSelectLocationCaption),
          m_UnitDungeonEnterScreenLocationCaption(other.m_UnitDungeonEnterScreenLocationCaption)
    {
    }

    void MapPromotionService::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_CommandService = Require<Scripts::Runtime::Commands::ICommandService>(context, "ICommandService");
        m_CurrencyInventory = Require<Scripts::Runtime::Currencies::ICurrencyInventory>(context, "ICurrencyInventory");
        auto* persistence =
            Require<Korvel::Framework::Persistence::IPersistenceManager>(context, "IPersistenceManager");
        // Nothing is added to the debug menu; this build has none.
        m_DebugService = context.ServiceLocator().Get<Scripts::Runtime::DebugService::IDebugService>();
        // Created last, after the required services were found: its constructor registers it with
        // the persistence manager, which a throw above would leave untouched. The manager is not
        // kept here, as only the user data needs it.
        m_MapPromotionUserData = std::make_unique<MapPromotionUserData>(*persistence);
    }

    void MapPromotionService::OnStart()
    {
        // The load has to come before the scan for claims, because the scan reads the loaded
        // entries and would find none in the empty record.
        m_MapPromotionUserData->Load();
        ProcessUnclaimedRewards();
    }

    // Picks up promotions that were won in an earlier run but whose claim did not get as far as
    // RewardWasClaimed.
    void MapPromotionService::ProcessUnclaimedRewards()
    {
        // The ids are collected before any command is issued, so that the walk over the entries is
        // over and nothing a command does to them can disturb it.
        std::vector<int32_t> unclaimed;
        // An entry whose promotion is gone from the settings has nothing left to claim.
        for (const MapPromotionData& entry : m_MapPromotionUserData->GetAllMapPromotions())
            if (entry.Settings != nullptr && entry.State == DungeonState::Finished && !entry.RewardWasClaimed)
                unclaimed.push_back(entry.ID);
        // False here against true in MapPromotionFinished: these claims are queued without being
        // run at once.
        for (int32_t id : unclaimed)
            m_CommandService->ClaimUnitPromotionReward(id, false);
    }

    // The reference leads into the loaded record, so assigning to a field of the result changes
    // what the next Save writes.
    MapPromotionData& MapPromotionService::Entry(int32_t mapPromotionId, const char* operation)
    {
        // An entry that is saved but no longer in the settings is not in the id table, so it
        // counts as unknown here as well.
        MapPromotionData* entry = m_MapPromotionUserData->GetMapPromotionData(mapPromotionId);
        if (entry == nullptr)
            throw std::invalid_argument(std::string(operation) + ": there is no map promotion with id " +
                                        std::to_string(mapPromotionId));
        return *entry;
    }

    std::string MapPromotionService::Caption(const Korvel::Framework::Localization::LocalizedTermId& caption,
                                             int32_t mapPromotionID)
    {
        MapPromotionData* entry = m_MapPromotionUserData->GetMapPromotionData(mapPromotionID);
        if (entry == nullptr)
            return std::string();
        // With the caption "Select {0}" and a map named Hills the result is "Select Hills".
        // Settings needs no test, since the id lookup returns linked entries only.
        return Engine::Text::Format(caption.GetTranslation(), {entry->Settings->MapNameTerm.GetTranslation()});
    }

    // Searches the promotions in the order of the saved entries, then the dungeons in the order of
    // their collection, and returns at the first match. A unit that both promote is therefore
    // reported at the map gate.
    std::string MapPromotionService::GetPromotionLocation(const UnitCard& unit)
    {
        for (const MapPromotionData& entry : m_MapPromotionUserData->GetAllMapPromotions())
            if (entry.Settings != nullptr && Promotes(entry.Settings->UpgradeCard, unit))
                return Engine::Text::Format(m_UnitMapLocationCaption.GetTranslation(),
                                            {entry.Settings->MapNameTerm.GetTranslation()});
        // When the dungeon settings are missing or of another type the cast gives null, the search
        // is skipped and the unit counts as promoted nowhere.
        if (auto* dungeons = dynamic_cast<Scripts::Runtime::Settings::DungeonSettingsCollection*>(
                Scripts::Runtime::Settings::SettingsManager::Dungeons()))
            for (Miskana::Settings::DungeonSettings* dungeon : *dungeons)
                if (dungeon != nullptr && Promotes(dungeon->UpgradeCard, unit))
                    return Engine::Text::Format(m_UnitDungeonLocationCaption.GetTranslation(),
                                                {dungeon->NameId.GetTranslation()});
        return std::string();
    }

    std::string MapPromotionService::GetPromotionLocation(int32_t mapPromotionID)
    {
        return Caption(m_UnitMapLocationCaption, mapPromotionID);
    }

    std::string MapPromotionService::GetDungeonEnterScreenCaption(int32_t mapPromotionID)
    {
        return Caption(m_UnitDungeonEnterScreenLocationCaption, mapPromotionID);
    }

    std::string MapPromotionService::GetDungeonLocationCaption(int32_t mapPromotionID)
    {
        return Caption(m_UnitDungeonSelectLocationCaption, mapPromotionID);
    }

    std::optional<std::vector<MapPromotionData*>> MapPromotionService::GetPromotions(
        Scripts::Runtime::Map::DungeonClass dungeonClass)
    {
        // The vector is the caller's own copy, but its pointers still lead to the live entries.
        return m_MapPromotionUserData->GetPromotions(dungeonClass);
    }

    const std::vector<MapPromotionData>& MapPromotionService::GetAllMapPromotions()
    {
        return m_MapPromotionUserData->GetAllMapPromotions();
    }

    MapPromotionData* MapPromotionService::GetMapPromotion(int32_t mapPromotionId)
    {
        return m_MapPromotionUserData->GetMapPromotionData(mapPromotionId);
    }

    void MapPromotionService::SetMapPromotionMet(int32_t mapPromotionId)
    {
        // Entry throws before the assignment for an unknown id, so nothing is changed or saved in
        // that case.
        Entry(mapPromotionId, "SetMapPromotionMet").State = DungeonState::Locked;
        m_MapPromotionUserData->Save();
    }

    // The order matters: the entry is looked up and the balance tested before anything changes,
    // the payment is made next, and only then is the gate opened and saved. An exception from
    // Spend leaves the gate as it was.
    bool MapPromotionService::UnlockMapPromotionGate(int32_t mapPromotionId)
    {
        MapPromotionData& entry = Entry(mapPromotionId, "UnlockMapPromotionGate");
        // A copy taken once, so the amount tested and the amount spent are the same.
        const Korvel::Framework::Currencies::CurrencyChange price = entry.Settings->UnlockCost;
        if (!m_CurrencyInventory->HasEnough(price, std::nullopt))
            return false;
        // The payment is booked under the unlock reason with a detail that names the gate, such as
        // "promotion_3" for id 3.
        m_CurrencyInventory
            ->WithReason(Scripts::Runtime::Currencies::CurrencyReasons::MapPromotionUnlock,
                         "promotion_" + std::to_string(mapPromotionId))
            ->Spend(price);
        entry.State = DungeonState::Unlocked;
        m_MapPromotionUserData->Save();
        return true;
    }

    void MapPromotionService::MapPromotionFinished(int32_t mapPromotionId)
    {
        Entry(mapPromotionId, "MapPromotionFinished").State = DungeonState::Finished;
        // Saved before the claim is issued: should the game end before the reward is claimed, the
        // next start finds the entry Finished and unclaimed and queues the claim again.
        m_MapPromotionUserData->Save();
        m_CommandService->ClaimUnitPromotionReward(mapPromotionId, true);
    }

    UpgradeCardRewardsDefinition* MapPromotionService::UpgradeCard(int32_t mapPromotionId, const char* operation)
    {
        // Settings can be read directly because Entry returns linked entries only.
        return WithRewards(Entry(mapPromotionId, operation).Settings->UpgradeCard);
    }

    std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> MapPromotionService::
        GetRewardPreview(int32_t mapPromotionId)
    {
        UpgradeCardRewardsDefinition* definition = UpgradeCard(mapPromotionId, "GetRewardPreview");
        // The scaling is fixed at 1, here and in GetRewards, so the preview and the reward are
        // asked for at the same size. A promotion without rewards gives an empty list, not an
        // error.
        return definition != nullptr
                   ? definition->Preview(1)
                   : std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>>();
    }

    std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> MapPromotionService::
        GetRewards(int32_t mapPromotionId)
    {
        UpgradeCardRewardsDefinition* definition = UpgradeCard(mapPromotionId, "GetRewards");
        return definition != nullptr
                   ? definition->Generate(1)
                   : std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>();
    }

    void MapPromotionService::RewardWasClaimed(int32_t mapPromotionId)
    {
        // Ends the repetition at start-up: once this flag is saved, ProcessUnclaimedRewards passes
        // the entry over.
        Entry(mapPromotionId, "RewardWasClaimed").RewardWasClaimed = true;
        m_MapPromotionUserData->Save();
    }
} // namespace Scripts::Cards
