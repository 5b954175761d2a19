/*
 * Runs the life of a dungeon record from discovery to claimed reward. Initialize gathers the
 * services and subscribes to map crossings, and OnStart must load the records before the other
 * calls can find them. A first crossing or SetDungeonAccessible makes a dungeon Locked,
 * UnlockDungeon takes the price, EnterDungeon shows the map and follows its progress, and
 * DungeonFinished starts the claim that RewardWasClaimed later records. The methods share the
 * saved records and m_CurrentDungeon, which decides whether a progress or leave callback has a
 * dungeon to act on. Changes to a record are followed by Save.
 */
#include "game/Dungeons/DungeonService.h"

#include "engine/async/OperationCanceled.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/ICommandService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/DebugService/IDebugService.h"
#include "game/Events/ChannelId.h"
#include "game/Map/IMapService.h"
#include "game/Map/Interactables/DynamicMapInteractableSettings.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapSettings.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/RewardServices/RankRewardsLookup.h"
#include "game/Rewards/ChestRewardPreview.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/Utils/AssetReferenceExtension.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Dungeons
{
    using Events::ChannelId;
    using Korvel::Framework::Core::Messages;
    using Map::DungeonState;

    namespace
    {
        // Turns an optional service pointer into a reference at the moment of use. The error names
        // both sides, as in "UnlockDungeon: the dungeons need ICurrencyInventory, which is not
        // registered."
        template <typename T> T& Use(T* service, const char* name, const char* operation)
        {
            if (service == nullptr)
                throw std::logic_error(std::string(operation) + ": the dungeons need " + name +
                                       ", which is not registered.");
            return *service;
        }

        // Unlike Use, this fails during Initialize itself, for a service without which no record
        // could be kept.
        template <typename T> T* Require(Boothstrap::IZelvanGameContext& context, const char* name)
        {
            T* service = context.ServiceLocator().Get<T>();
            if (service == nullptr)
                throw std::invalid_argument(std::string(name) +
                                            " service not registered in game context locator!! while calling "
                                            "Initialize at DungeonService");
            return service;
        }

        // A currency pick-up's kind is its currency's id; the currency settings' exchange rate
        // turns a share of a range's value into an amount of it. Other kinds keep their amounts.
        class CurrencySettingsPickupRates final : public Map::Interactables::ICurrencyPickupRates
        {
        public:
            // An empty result means that no conversion exists: either the currency settings are
            // not of the expected type or no currency has this id.
            std::optional<int32_t> CalculateCurrencyAmount(int32_t pickupType, float monetaryValue) const override
            {
                const auto* currencies =
                    dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
                if (currencies == nullptr)
                    return std::nullopt;
                std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency;
                try
                {
                    currency = currencies->GetCurrency(pickupType);
                }
                catch (const std::out_of_range&)
                {
                    // An unknown id is an expected case here, as pick-up kinds need not be
                    // currencies, so the exception becomes an empty result.
                    return std::nullopt;
                }
                return currencies->GetExchangeRate(currency).CalculateCurrencyAmount(monetaryValue);
            }
        };

        // Treats a missing definition and one with an empty reward list alike, so callers test a
        // single pointer. The record must have Settings, which holds for those obtained through
        // Record.
        Rewards::UpgradeCardRewardsDefinition* WithRewards(const DungeonData& record)
        {
            Rewards::UpgradeCardRewardsDefinition* definition = record.Settings->UpgradeCard.Get();
            return definition != nullptr && !definition->Rewards.empty() ? definition : nullptr;
        }
    } // namespace

    void DungeonService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Each service but the persistence manager is checked where it is used, so that a
        // start without one of them fails only the dungeon calls that need it.
        auto& locator = context.ServiceLocator();
        m_PlayerArmy = locator.Get<Player::IPlayerArmy>();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_CommandService = locator.Get<Commands::ICommandService>();
        // No call is made on the debug menu, and this build has none.
        m_DebugService = locator.Get<DebugService::IDebugService>();
        m_BattleProgressService = locator.Get<Arena::IBattleProgressService>();
        m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
        m_MapService = locator.Get<Map::IMapService>();
        m_ZelvanRemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        m_CurrencyInventory = locator.Get<Currencies::ICurrencyInventory>();
        m_CancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
        // Constructing the user data only registers it with the persistence manager; the records
        // are read in OnStart.
        m_DungeonUserData = std::make_unique<DungeonUserData>(
            *Require<Korvel::Framework::Persistence::IPersistenceManager>(context, "IPersistenceManager"));
        m_Messages.Add(ChannelId::Map::MAP_CROSSED, {this, &DungeonService::HandleMapExit});
    }

    void DungeonService::DeInitialize()
    {
        if (m_CancellationTokenSource != nullptr)
        {
            // Cancel comes before the reset because a map load in progress holds its own token and
            // learns through it that the service is stopping. The null check allows a call without
            // a preceding Initialize.
            m_CancellationTokenSource->Cancel();
            m_CancellationTokenSource.reset();
        }
        m_Messages.Stop();
        m_ProgressMessages.Stop();
    }

    void DungeonService::OnStart()
    {
        // Loading has to come first, since the scan below reads the loaded records and keeps
        // pointers into their vector.
        m_DungeonUserData->Load();
        m_UnclaimedRewards.clear();
        // Picks up claims that an earlier session did not complete: finished, not yet marked as
        // claimed, and still present in the settings. A finished record whose dungeon was removed
        // is passed over, as it has no reward to look up.
        for (DungeonData& record : m_DungeonUserData->Data())
            if (record.Settings != nullptr && record.State == DungeonState::Finished && !record.RawardWasClaimed)
                m_UnclaimedRewards.push_back(&record);
        for (DungeonData* record : m_UnclaimedRewards)
            Use(m_CommandService, "ICommandService", "OnStart").ClaimDungeonReward(record->ID, false);
    }

    // The common entry for operations that need an existing dungeon; the operation name only
    // serves the error text. Callers read Settings without a check, relying on the lookup to leave
    // out records that have none.
    DungeonData& DungeonService::Record(int32_t dungeonId, const char* operation)
    {
        DungeonData* record = m_DungeonUserData->GetDungeon(dungeonId);
        if (record == nullptr)
            throw std::invalid_argument(std::string(operation) + ": there is no dungeon with id " +
                                        std::to_string(dungeonId));
        return *record;
    }

    void DungeonService::Save()
    {
        m_DungeonUserData->Save();
    }

    std::optional<std::vector<DungeonData*>> DungeonService::GetDungeons(Map::DungeonClass dungeonClass)
    {
        return m_DungeonUserData->GetDungeons(dungeonClass);
    }

    DungeonData* DungeonService::GetDungeon(int32_t dungeonId)
    {
        return m_DungeonUserData->GetDungeon(dungeonId);
    }

    bool DungeonService::UnlockDungeon(int32_t dungeonId)
    {
        DungeonData& record = Record(dungeonId, "UnlockDungeon");
        // Only a discovered, unpaid dungeon is for sale: paying again for an open one would lose
        // the currency and its progress.
        if (record.State != DungeonState::Locked && record.State != DungeonState::Inaccessible)
            return false;
        // Copied so that the charge and the unlock event below work with the same price.
        const Korvel::Framework::Currencies::CurrencyChange price = record.Settings->UnlockCost;
        if (price.Currency.Get() == nullptr)
            throw std::invalid_argument("UnlockDungeon: dungeon " + std::to_string(dungeonId) +
                                        " has no unlock currency.");
        // The spending carries a reason and a label, "dungeon_7" for dungeon 7. If the currency
        // cannot be spent, the method returns before the record is touched.
        if (!Use(m_CurrencyInventory, "ICurrencyInventory", "UnlockDungeon")
                 .WithReason(Currencies::CurrencyReasons::DungeonUnlock, "dungeon_" + std::to_string(dungeonId))
                 ->TrySpend(*price.Currency.Get(), price.Value))
            return false;
        record.State = DungeonState::Unlocked;
        record.CelebrateOnFinish = true;
        // The army score is frozen at this moment. EnterDungeon scales the map from it, so an army
        // that grows from 500 to 900 after the unlock still meets a dungeon built for 500.
        record.UnlockArmyPower = static_cast<float>(Use(m_PlayerArmy, "IPlayerArmy", "UnlockDungeon").GetArmyScore());
        Save();
        // Raised after the record is complete and saved, so listeners read the new state and the
        // stored army score.
        m_OnDungeonUnlocked.Invoke(&record, price);
        return true;
    }

    void DungeonService::SetDungeonAccessible(int32_t dungeonId)
    {
        Record(dungeonId, "SetDungeonAccessible").State = DungeonState::Locked;
        Save();
        Messages::Publish(ChannelId::Dungeons::DUNGEON_DISCOVERED, dungeonId);
    }

    Engine::Task<> DungeonService::EnterDungeon(int32_t dungeonId)
    {
        DungeonData& record = Record(dungeonId, "EnterDungeon");
        // Moving straight from one dungeon to another ends the first: with 3 current and 5
        // requested, the exit event carries the record of 3. Entering the current dungeon again
        // raises no exit.
        if (m_CurrentDungeon != -1 && m_CurrentDungeon != dungeonId)
            m_OnDungeonExit.Invoke(&Record(m_CurrentDungeon, "EnterDungeon"));
        const Map::MapDefinition* map = DungeonMap(record);
        if (map == nullptr)
            throw std::invalid_argument("EnterDungeon: dungeon " + std::to_string(dungeonId) + " names no map.");
        Map::MapLoadSetup setup;
        setup.Map = map;
        // The coroutine may be suspended here. The new id is stored only further down, so a load
        // that fails never makes the requested dungeon the current one.
        std::shared_ptr<Map::MapSettings> settings = co_await LoadMapSettingsAsync(*map);
        if (settings == nullptr)
            throw std::runtime_error("The settings of dungeon map " + std::to_string(map->Id) +
                                     " could not be loaded.");
        // Exactly the scaling kind: its enemies and rewards follow the army of the unlock.
        if (settings->InteractableSettings != nullptr &&
            typeid(*settings->InteractableSettings) == typeid(Map::Interactables::DynamicMapInteractableSettings))
        {
            const auto& dynamic =
                static_cast<const Map::Interactables::DynamicMapInteractableSettings&>(*settings->InteractableSettings);
            // The scaled settings travel in the setup as an override, built from the army score of
            // the unlock; the loaded asset is only read. Other kinds of settings get no override.
            setup.InteractableSettingsOverride = std::make_shared<Map::Interactables::MapInteractablesSettings>(
                dynamic.GetSettings(record.UnlockArmyPower, CurrencySettingsPickupRates()));
        }
        Screens::MapScreenData data;
        data.MapSetup = setup;
        data.Navigation = false;
        data.OnMapLeft = [this] { OnDungeonLeft(); };
        // Showing the current dungeon again is not a new entry: no enter event is raised, the
        // progress subscription stays as it is, and the call does not wait for the screen.
        if (m_CurrentDungeon == dungeonId)
        {
            co_await ShowMapScreen(std::move(data), false);
            co_return;
        }
        // Set before the event so that a listener asking for CurrentDungeon already gets the new
        // id.
        m_CurrentDungeon = dungeonId;
        m_OnDungeonEnter.Invoke(&record);
        // The subscription may still be running from the previous dungeon when the player moves
        // directly to another. Adding a second one would record and save each progress message
        // twice.
        if (!m_ProgressMessages.Active())
            m_ProgressMessages.Add(ChannelId::Map::MAP_PROGRESS_CHANGED, {this, &DungeonService::OnMapProgressChanged});
        co_await ShowMapScreen(std::move(data), true);
    }

    void DungeonService::OnDungeonLeft()
    {
        // Makes a repeated leave callback harmless: once the id is cleared, no second exit event
        // is raised.
        if (m_CurrentDungeon == -1)
            return;
        DungeonData* record = m_DungeonUserData->GetDungeon(m_CurrentDungeon);
        // The id is cleared and progress tracking stopped before the event, so listeners already
        // see the player outside. The record was fetched first because its id is gone afterwards.
        m_CurrentDungeon = -1;
        m_ProgressMessages.Stop();
        if (record != nullptr)
            m_OnDungeonExit.Invoke(record);
    }

    // The map id in the message is not used; progress is read from the map of the current dungeon.
    void DungeonService::OnMapProgressChanged(int32_t)
    {
        // A message that arrives outside a dungeon has no dungeon to record.
        if (m_CurrentDungeon == -1)
            return;
        DungeonData& record = Record(m_CurrentDungeon, "MAP_PROGRESS_CHANGED");
        const Map::MapDefinition* map = DungeonMap(record);
        const Map::MapState state =
            Use(m_MapService, "IMapService", "MAP_PROGRESS_CHANGED").GetMap(map != nullptr ? map->Id : -1);
        // A map state without data counts as no progress and stores 0.
        record.Progress = state.Data != nullptr ? Map::MapState::CalculateProgress(*state.Data) : 0.0f;
        Save();
    }

    void DungeonService::DungeonFinished(int32_t dungeonId)
    {
        DungeonData& record = Record(dungeonId, "DungeonFinished");
        // Must be tested before the state is overwritten below. Only the change to Finished asks
        // for a celebration, so a repeated call after CelebrationDone does not bring it back.
        if (record.State != DungeonState::Finished)
            record.CelebrateOnFinish = true;
        record.State = DungeonState::Finished;
        Save();
        Messages::Publish(ChannelId::Dungeons::DUNGEON_FINISHED, dungeonId, record.DungeonClass());
        // The finish is saved before the claim is requested. If the claim does not complete,
        // OnStart finds the record finished with RawardWasClaimed still false and requests it
        // again, passing false where this call passes true.
        Use(m_CommandService, "ICommandService", "DungeonFinished").ClaimDungeonReward(dungeonId, true);
    }

    void DungeonService::CelebrationDone(int32_t dungeonId)
    {
        Record(dungeonId, "CelebrationDone").CelebrateOnFinish = false;
        Save();
    }

    void DungeonService::RewardWasClaimed(int32_t dungeonId)
    {
        // Without this mark, OnStart would request the claim again at each start.
        Record(dungeonId, "RewardWasClaimed").RawardWasClaimed = true;
        Save();
    }

    std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> DungeonService::
        GetRewardPreview(int32_t dungeonId)
    {
        DungeonData& record = Record(dungeonId, "GetRewardPreview");
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> previews;
        // Upgrade cards come first in the list, followed by the chest and then any content it
        // shows.
        if (Rewards::UpgradeCardRewardsDefinition* upgrades = WithRewards(record))
            for (auto& preview : upgrades->Preview(1))
                previews.push_back(std::move(preview));
        std::shared_ptr<Rewards::ZelvanRewardChest> chest = record.Settings->RewardChest.Shared();
        // A dungeon without a chest is a normal case and returns the upgrade previews alone, or an
        // empty list.
        if (chest == nullptr)
            return previews;
        previews.push_back(std::make_shared<Rewards::ChestRewardPreview>(*chest));
        // A chest that shows its content previews what it holds at the highest arena reached.
        if (chest->ShowContent && m_RewardService != nullptr && m_BattleProgressService != nullptr)
        {
            const auto* config =
                m_ZelvanRemoteConfigService != nullptr ? m_ZelvanRemoteConfigService->Config() : nullptr;
            // Without a remote configuration the lookup uses scaling variant 0. If it finds no
            // definition for the arena, the chest preview stands without its content.
            if (Rewards::RankRewardsDefinition* definition = Rewards::GetRankRewards(
                    chest->GetRankRewardsDefinitions(), m_BattleProgressService->MaxArenaReached(),
                    config != nullptr ? config->ChestRewardScalingVariant : 0))
                for (auto& preview : m_RewardService->GetRewardTypeCount(*definition))
                    previews.push_back(std::move(preview));
        }
        return previews;
    }

    std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> DungeonService::GetRewards(
        int32_t dungeonId)
    {
        DungeonData& record = Record(dungeonId, "GetRewards");
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> rewards;
        if (Rewards::UpgradeCardRewardsDefinition* upgrades = WithRewards(record))
            rewards = upgrades->Generate(1);
        Rewards::ZelvanRewardChest* chest = record.Settings->RewardChest.Get();
        // Returning here means that a dungeon paying only upgrade cards, or nothing, needs neither
        // the reward service nor the arena progress.
        if (chest == nullptr)
            return rewards;
        // A preview may leave out chest content when this service is missing, but a payout may
        // not, so here it is an error.
        if (m_RewardService == nullptr)
            throw std::logic_error("GetRewards: dungeon " + std::to_string(dungeonId) +
                                   " rewards a chest, and no reward service (IZelvanRewardService) is registered.");
        auto rolled = m_RewardService->GetRewards(
            *chest, Use(m_BattleProgressService, "IBattleProgressService", "GetRewards").MaxArenaReached());
        // The chest's rewards stay in front and the upgrade cards follow, the reverse of the
        // preview order.
        rolled.insert(rolled.end(), rewards.begin(), rewards.end());
        return rolled;
    }

    bool DungeonService::IsActive()
    {
        // Goes over the saved records directly, so those whose dungeon left the settings must be
        // skipped; otherwise an old unlocked record would keep the dungeons active.
        for (const DungeonData& record : m_DungeonUserData->Data())
            if (record.Settings != nullptr && record.State != DungeonState::Inaccessible)
                return true;
        return false;
    }

    bool DungeonService::TryGetRewardChest(int32_t dungeonId, std::shared_ptr<Rewards::ZelvanRewardChest>& chest)
    {
        // The output is overwritten in either case and is null when the result is false. An
        // unknown id still throws.
        chest = Record(dungeonId, "TryGetRewardChest").Settings->RewardChest.Shared();
        return chest != nullptr;
    }

    Miskana::Settings::DungeonSettings* DungeonService::GetSettings(int32_t dungeonId)
    {
        return Record(dungeonId, "GetSettings").Settings;
    }

    bool DungeonService::IsFinished(int32_t dungeonId)
    {
        // Asks the lookup directly instead of Record, because an unknown id answers false here and
        // does not throw.
        DungeonData* record = m_DungeonUserData->GetDungeon(dungeonId);
        return record != nullptr && record->State == DungeonState::Finished;
    }

    void DungeonService::HandleMapExit(int32_t fromMap, int32_t, bool firstCross)
    {
        if (!firstCross)
            return;
        // Uses only what is already loaded, as this message handler is synchronous and cannot wait
        // for an asset.
        std::shared_ptr<Map::MapSettings> settings = LoadedMapSettings(fromMap);
        if (settings == nullptr)
        {
            LoggingConfiguration::GetLogger<DungeonService>().Warning(
                "The settings of map {} are not loaded; its dungeons stay as they are.", fromMap);
            return;
        }
        for (int32_t dungeonId : settings->AdditionalSettings.DungeonsOnMap)
        {
            DungeonData* record = m_DungeonUserData->GetDungeon(dungeonId);
            // Only Inaccessible records move on, so a dungeon that is already unlocked or finished
            // is not put back up for sale.
            if (record != nullptr && record->State == DungeonState::Inaccessible)
                record->State = DungeonState::Locked;
        }
        // One save after the loop covers all the dungeons of the map.
        Save();
    }

    const Map::MapDefinition* DungeonService::DungeonMap(const DungeonData& record)
    {
        return Korvel::Framework::Settings::BaseSettingsManager::Get(record.Settings->DungeonMap);
    }

    Engine::Task<> DungeonService::ShowMapScreen(Screens::MapScreenData data, bool waitForShow)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            Use(m_ScreenHolderLocator, "IScreenHolderLocator", "EnterDungeon").GetScreenHolder();
        if (holder == nullptr)
            throw std::logic_error("The dungeon map cannot be shown: there is no screen holder.");
        // The operation is kept so that the wait can be attached to it; without the wait, the
        // coroutine ends once the screen has been requested.
        auto operation = holder->Show(Screens::MapScreen::ID, std::move(data), true);
        if (waitForShow)
            co_await operation->WaitForShow();
    }

    std::shared_ptr<Map::MapSettings> DungeonService::LoadedMapSettings(int32_t mapId)
    {
        Map::MapDefinition* map = Use(m_MapService, "IMapService", "HandleMapExit").GetMap(mapId).Definition;
        if (map == nullptr)
            return nullptr;
        // An asset that is not loaded, or is of another type, gives null, which HandleMapExit logs
        // before leaving the dungeons unchanged.
        return std::dynamic_pointer_cast<Map::MapSettings>(map->SettingsReference.Asset());
    }

    Engine::Task<std::shared_ptr<Map::MapSettings>> DungeonService::LoadMapSettingsAsync(const Map::MapDefinition& map)
    {
        // The token is copied before the wait, since DeInitialize destroys its source and the
        // check after the load still needs it.
        const Engine::CancellationToken token = m_CancellationTokenSource->Token();
        // The loader takes a mutable reference object while the map definition arrives as const,
        // hence the cast.
        auto* reference = const_cast<Map::AssetReferenceMapSettings*>(&map.SettingsReference);
        std::shared_ptr<Map::MapSettings> settings =
            co_await Utils::AssetReferenceExtension::GetOrLoadAssetAsync<Map::MapSettings>(reference, token);
        // Cancellation can arrive during the load even if the asset was delivered. Throwing here
        // keeps EnterDungeon from raising events and showing a screen for a stopped service.
        if (token.IsCancellationRequested())
            throw Engine::OperationCanceled(token);
        co_return settings;
    }
} // namespace Scripts::Runtime::Dungeons
