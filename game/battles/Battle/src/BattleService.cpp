/*
 * Runs a battle from preparation to the result screen by passing it through BattlePreparation,
 * BattleStart, BattleRewards and BattleClosing. Initialize keeps the context and looks up the
 * services; EnsureReady builds those four parts on first use and throws while a required service
 * is absent. ArenaCombat shows the full order: prepare, fight and collect rewards, grant them,
 * then close. For granting, this object acts as the target of the reward collection, and it first
 * stores the battle's source and rank in members that chest opening reads.
 */
#include "game/Battle/BattleService.h"

#include "engine/l10n/Localization.h"
#include "engine/log/Logger.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Battle/BattleRules.h"
#include "game/Battle/BattleScreens.h"
#include "game/Battle/CombatScreenRunner.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/Player/IPlayerDetails.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/UI/IBattleGroundService.h"
#include "game/UI/IScreenEffects.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Battle
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    namespace
    {
        constexpr const char* PrepareForBattleTerm = "Captions/Prepare_for_Battle";

        // Without a translation the key itself is returned, so the caption still has a text.
        std::string PrepareForBattleCaption()
        {
            if (auto text = Engine::Localization::Current().GetTranslation(PrepareForBattleTerm))
                return *text;
            return PrepareForBattleTerm;
        }

        // The gem price of skipping a fight; no gems when the settings lack the gems or the price, so a
        // bribe then fails instead of costing a made-up price.
        BattlePreparation::Bribe BribeFromSettings()
        {
            // Stays default constructed on the early return below, so gems and price are set
            // together or not at all.
            BattlePreparation::Bribe bribe;
            const auto* currencies =
                dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
            const auto* maps = Korvel::Framework::Settings::BaseSettingsManager::Get<Settings::MapsSettingsFolder>();
            if (currencies == nullptr || maps == nullptr)
                return bribe;
            bribe.Gems = currencies->Gems.Get();
            bribe.GemCost = maps->FightSkipBribeGemCost;
            return bribe;
        }

        // Fills a slot only while it is empty. A service handed to the constructor is therefore
        // never replaced, and repeated calls look only for what is still absent.
        template <typename T>
        void Fetch(Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>& locator, T*& slot)
        {
            if (slot == nullptr)
                slot = locator.Get<T>();
        }

        // Overload resolution prefers this version for slots that point to const, so the locator
        // is asked for T and not for const T.
        template <typename T>
        void Fetch(Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>& locator, const T*& slot)
        {
            if (slot == nullptr)
                slot = locator.Get<T>();
        }

        // The trophies and competition points, and what a battle scores in competitions.
        void ScoringFromSettings(BattleRewards::Neighbours& rewards)
        {
            if (!rewards.Score || !rewards.CompetitionsScorePoints)
                if (const auto* currencies =
                        dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings()))
                {
                    // A currency that was handed in is kept; the settings fill only the gap.
                    if (!rewards.Score)
                        rewards.Score = currencies->Score;
                    if (!rewards.CompetitionsScorePoints)
                        rewards.CompetitionsScorePoints = currencies->CompetitionsScorePoints;
                }
            // Unlike the two currencies above, these point values overwrite what the neighbours
            // held whenever the settings are present.
            if (const auto* competitions = dynamic_cast<const Settings::CompetitionsSettings*>(
                    Settings::SettingsManager::CompetitionsSettings()))
            {
                rewards.Points.ScorePerArenaWin = competitions->ScorePerArenaWin;
                rewards.Points.ScorePerStackKill = competitions->ScorePerStackKill;
                rewards.Points.ScorePerAdventureFinish = competitions->ScorePerAdventureFinish;
            }
        }
    } // namespace

    BattleService::BattleService() = default;

    // Neighbours given here take precedence over the locator. Without a later Initialize there is
    // no context, so they are all the service has to work with, apart from the bribe settings.
    BattleService::BattleService(Neighbours neighbours) : m_Neighbours(std::move(neighbours)) {}

    BattleService::~BattleService() = default;

    // The context is kept as a plain pointer and read again by later calls, so it must outlive
    // this service. Absent services cause only warnings at this point, because they are looked up
    // again when a battle is about to run.
    void BattleService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        Resolve();
        for (const std::string& missing : Missing())
            LoggingConfiguration::GetLogger<BattleService>().Warning(
                "The battle service has no {0} yet: battles cannot start until it is installed.", missing);
    }

    // Can run repeatedly, since every step fills only what is still empty. Without a context it
    // returns at once and leaves the given neighbours as they are.
    void BattleService::Resolve()
    {
        if (m_Context == nullptr)
            return;
        auto& locator = m_Context->ServiceLocator();
        Neighbours& n = m_Neighbours;
        Fetch(locator, n.SetupFactory);
        Fetch(locator, n.Opponents);
        Fetch(locator, n.Progress);
        Fetch(locator, n.BattleGround);
        Fetch(locator, n.Currencies);
        Fetch(locator, n.Effects);
        Fetch(locator, n.Heroes);
        Fetch(locator, n.Power);
        Fetch(locator, n.Rewards.Details);
        Fetch(locator, n.Rewards.Slots);
        Fetch(locator, n.Rewards.Competitions);
        Fetch(locator, n.ChestRolls);
        Fetch(locator, n.Maps);
        Fetch(locator, n.Prompt);
        // The prompt has to be fetched before this block: the combat runner is built only when
        // both the screens and the prompt are there. If either is absent, the slot stays empty and
        // the next Resolve tries again.
        if (n.Combat == nullptr || n.Screens == nullptr)
        {
            if (auto* screens = locator.Get<Screens::IScreenHolderLocator>())
            {
                if (n.Combat == nullptr && n.Prompt != nullptr)
                {
                    // m_OwnCombat owns the runner while the neighbours hold a plain pointer to it,
                    // so resetting one without the other would leave that pointer dangling. The
                    // same holds for m_OwnScreens below.
                    m_OwnCombat = std::make_unique<CombatScreenRunner>(*screens, *n.Prompt);
                    n.Combat = m_OwnCombat.get();
                }
                if (n.Screens == nullptr)
                {
                    m_OwnScreens = std::make_unique<BattleScreens>(*screens);
                    n.Screens = m_OwnScreens.get();
                }
            }
        }
        // These reward tables are optional for a battle, so Missing does not list them. The rank
        // table sits inside the arena configuration, which can itself be null and is checked
        // first.
        if (auto* configuration = locator.Get<Configuration::IZelvanConfiguration>())
        {
            if (n.Rewards.Config == nullptr)
                n.Rewards.Config = configuration->BattleRewardsConfig();
            if (n.Rewards.Chests == nullptr)
                n.Rewards.Chests = configuration->ChestDefinitions();
            if (n.Rewards.Ranks == nullptr && configuration->ArenaConfig() != nullptr)
                n.Rewards.Ranks = configuration->ArenaConfig()->RankConfiguration();
        }
        if (!n.Arenas)
        {
            // The lambda captures the configuration pointer and asks for the arena table on each
            // call, so a table that is null now can still be found later. Each call builds a new
            // environment object for its battle, and a null result makes ArenaCombat throw.
            if (auto* configuration = locator.Get<Configuration::IZelvanConfiguration>())
                n.Arenas = [configuration](int rank) -> std::shared_ptr<BattleEnvironmentSetup>
                {
                    const auto* arenas = configuration->BattleArenas();
                    if (arenas == nullptr)
                        return nullptr;
                    return std::make_shared<BattleEnvironmentSetup>(arenas->GetObject(rank));
                };
        }
        if (!n.Caption)
            n.Caption = PrepareForBattleCaption;
    }

    // Resolves again before checking, so a service installed after Initialize is picked up. The
    // list holds only what a battle cannot start without; chest rolls, maps and the reward
    // services may be absent.
    std::vector<std::string> BattleService::Missing()
    {
        Resolve();
        const Neighbours& n = m_Neighbours;
        std::vector<std::string> missing;
        auto check = [&missing](const void* found, const char* name)
        {
            if (found == nullptr)
                missing.emplace_back(name);
        };
        check(n.SetupFactory, "IPlayerSetupFactory");
        check(n.Opponents, "IOpponentGeneratorService");
        check(n.Progress, "IBattleProgressService");
        check(n.BattleGround, "IBattleGroundService");
        check(n.Currencies, "ICurrencyInventory");
        check(n.Effects, "IScreenEffects");
        check(n.Heroes, "IPlayerHeroes");
        check(n.Power, "IPowerCalculatorService");
        check(n.Prompt, "IPreFightPrompt");
        if (n.Combat == nullptr || n.Screens == nullptr)
            missing.emplace_back("IScreenHolderLocator");
        if (!n.Arenas)
            missing.emplace_back("IZelvanConfiguration");
        return missing;
    }

    // Every public step calls this first, so the parts are built by whichever step comes first. If
    // something required is absent it throws with all the names joined, as in "IPlayerHeroes,
    // IPreFightPrompt", and a later call tries again.
    void BattleService::EnsureReady()
    {
        if (m_Preparation != nullptr)
            return;
        const auto missing = Missing();
        if (!missing.empty())
        {
            std::string names;
            for (const auto& name : missing)
                names += (names.empty() ? "" : ", ") + name;
            throw std::logic_error("The battle service cannot run a battle without " + names + ".");
        }
        Neighbours& n = m_Neighbours;
        // Gems mark a bribe that was handed in; only without them are gems and price read from the
        // settings.
        if (n.Bribe.Gems == nullptr)
            n.Bribe = BribeFromSettings();
        // Works on a copy, so dropping the chests below affects only BattleRewards. SetChestReward
        // still reads the definitions in m_Neighbours.
        BattleRewards::Neighbours rewards = n.Rewards;
        rewards.Progress = n.Progress;
        // Without a context, the score currencies and point values stay exactly as they were
        // given.
        if (m_Context != nullptr)
            ScoringFromSettings(rewards);
        // A chest that cannot be opened is not given: the cycle keeps it.
        if (n.ChestRolls == nullptr)
            rewards.Chests = nullptr;
        struct Absent
        {
            bool Missing;
            const char* What;
            const char* Earned;
        };
        // These gaps reduce what a battle earns but do not stop it, hence warnings instead of
        // exceptions. The test reads the adjusted copy, so chest definitions without chest rolls
        // are reported as missing chests too.
        for (const Absent& absent :
             {Absent{rewards.Config == nullptr, "battle reward table", "hero experience or trophies"},
              Absent{rewards.Chests == nullptr, "chest definitions or chest rolls", "chests"},
              Absent{rewards.Competitions == nullptr, "competitions service", "competition points"}})
            if (absent.Missing)
                LoggingConfiguration::GetLogger<BattleService>().Warning("No {0} yet: battles earn no {1}.",
                                                                         absent.What, absent.Earned);
        // The parts receive the services as resolved at this moment and are not rebuilt. An
        // optional service that is installed later therefore does not reach them, although
        // m_Neighbours may still pick it up.
        m_Rewards = std::make_unique<BattleRewards>(rewards);
        m_Preparation = std::make_unique<BattlePreparation>(*n.SetupFactory, *n.BattleGround, *n.Currencies, *n.Prompt,
                                                            n.Bribe, n.Caption);
        m_Start =
            std::make_unique<BattleStart>(*n.Effects, *n.BattleGround, *n.Combat, *n.Progress, *n.Heroes, *n.Power);
        m_Closing = std::make_unique<BattleClosing>(*n.BattleGround, *n.Screens);
    }

    // The order matters: StartCombat collects the rewards, ProcessBattleRewards grants them, and
    // only then is the result shown. An exception in one step ends the sequence, so a failed fight
    // grants nothing.
    Engine::Task<> BattleService::ArenaCombat()
    {
        EnsureReady();
        // Read once before the fight, so the arena and the battle source carry the same rank even
        // if the progress changes during the battle.
        const int rank = m_Neighbours.Progress->ArenaRank();
        auto arena = m_Neighbours.Arenas(rank);
        if (arena == nullptr)
            throw std::out_of_range("No battle arena for arena rank " + std::to_string(rank) + ".");
        const auto opponent = m_Neighbours.Opponents->GetMeOpponent(nullptr);
        std::shared_ptr<Core::BattleSourceData> source = std::make_shared<Core::ArenaSourceData>(rank);

        auto setup = co_await m_Preparation->PrepareArenaCombat(opponent, arena, source);
        // A null set-up means that no battle takes place, so there is nothing to reward or close.
        if (setup == nullptr)
            co_return;
        auto result = co_await StartCombat(setup, source);
        co_await ProcessBattleRewards(result);
        co_await CloseCombatAndShowResult(result);
    }

    // Adds the after-fight rewards to the result but does not grant them; a caller that skips
    // ProcessBattleRewards leaves the player without them.
    Engine::Task<std::shared_ptr<BattleService::BattleResult>> BattleService::StartCombat(
        std::shared_ptr<CombatSetup> setup, std::shared_ptr<BattleSourceData> source)
    {
        EnsureReady();
        // The set-up is moved, but the source is passed as a copy because the reward calculation
        // below still needs it after the wait.
        auto result = co_await m_Start->StartCombat(std::move(setup), source);
        for (const auto& reward : m_Rewards->GetAfterFightRewards(*result->BattleStats, source.get()))
            if (reward != nullptr)
                result->RewardsObtained.AddRewards(*reward);
        co_return result;
    }

    // This is not a coroutine: the work is done before the returned task exists, and a failed
    // check throws at the call instead of when the task is awaited. Nothing here remembers that a
    // result was granted, so it should be passed in once.
    Engine::Task<> BattleService::ProcessBattleRewards(std::shared_ptr<BattleResult> result)
    {
        EnsureReady();
        if (result == nullptr || result->BattleStats == nullptr)
            throw std::invalid_argument("A battle result with its statistics is needed to grant its rewards.");
        // Both members must be set before FillRewardsTarget, because SetChestReward takes its
        // chest source and default rank from them.
        m_LastBattleSource = result->Source;
        m_LastBattleRank = result->BattleStats->Rank;
        result->RewardsObtained.FillRewardsTarget(*this);
        return Engine::Task<>::CompletedTask();
    }

    // All lines go through one transaction, so they share the same reason.
    void BattleService::SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards)
    {
        EnsureReady();
        auto transaction = m_Neighbours.Currencies->WithReason("battle_reward", std::nullopt);
        for (const auto& line : rewards.Rewards)
            transaction->Add(line);
    }

    // A slot chest is only announced as acquired and stays closed. Any other chest is opened at
    // once: its contents are rolled, competition points are added and the result is published.
    // Null is ignored.
    void BattleService::SetChestReward(const std::shared_ptr<Rewards::ZelvanRewardChest>& chest, int32_t rank)
    {
        if (chest == nullptr)
            return;
        EnsureReady();
        const auto* chests = m_Neighbours.Rewards.Chests;
        if (chests != nullptr && chests->IsSLotChest(chest->Chest.get()))
        {
            Korvel::Framework::Core::Messages::Publish(Events::ChannelId::CHEST_ACQUIRED, chest->Chest.get());
            return;
        }
        if (m_Neighbours.ChestRolls == nullptr)
            throw std::logic_error("A chest to open at once needs the chest rolls, which are not installed.");
        // -1 stands for no rank given. After a battle with rank 4, a chest passed with -1 is
        // rolled for rank 4, while a chest passed with 2 keeps 2.
        if (rank == -1)
            rank = m_LastBattleRank;
        auto rewards = m_Neighbours.ChestRolls->GetRewards(*chest, rank);
        auto* maps = m_Neighbours.Maps;
        // Needs the source stored by ProcessBattleRewards, as a null one throws. An arena source
        // throws as well, so a chest won there can only be a slot chest. The lambda runs only for
        // map battles and yields None without a current map or definition, which GetChestSource
        // also rejects.
        const auto source = BattleRules::GetChestSource(m_LastBattleSource.get(),
                                                        [maps]
                                                        {
                                                            auto* map = maps != nullptr ? maps->CurrentMap() : nullptr;
                                                            return map != nullptr && map->Definition() != nullptr
                                                                       ? map->Definition()->MapType
                                                                       : Map::MapType::None;
                                                        });
        // The points join the rolled contents, so subscribers receive them in the same message as
        // the chest's own rewards.
        if (const auto* competitions = m_Neighbours.Rewards.Competitions)
            if (auto points = competitions->GetRewardForChestOpened(chest->Chest.get(), source))
                rewards.push_back(std::move(points));
        // The message carries the address of this local, so a subscriber that wants the data after
        // the publish call has to copy it. The rewards are announced before the chest is reported
        // as opened.
        auto acquired = ::Scripts::Events::RewardsAcquiredArgs::Create(
            std::move(rewards), ::Scripts::Events::RewardSource::Chest, chest->Id(), "", "");
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &acquired);
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::CHEST_OPENED, chest->Chest.get(), source);
    }

    // Published as a battle reward. The argument that holds the chest id for an opened chest is -1
    // here, because no chest is involved.
    void BattleService::SetCardRewards(const std::vector<std::shared_ptr<Rewards::CardRewardAmount>>& rewards)
    {
        ::Scripts::Events::RewardsAcquiredArgs::RewardList amounts(rewards.begin(), rewards.end());
        auto acquired = ::Scripts::Events::RewardsAcquiredArgs::Create(
            std::move(amounts), ::Scripts::Events::RewardSource::Battle, -1, "", "");
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &acquired);
    }

    void BattleService::CloseCombat(const BattleResult& result)
    {
        EnsureReady();
        m_Closing->CloseCombat(result);
    }

    Engine::Task<> BattleService::CloseCombatAndShowResult(std::shared_ptr<BattleResult> result)
    {
        EnsureReady();
        return m_Closing->CloseCombatAndShowResult(std::move(result));
    }

    // Builds a set-up directly, without going through BattlePreparation. The seats are fixed:
    // BattleStart refreshes the army of entry 0 as the player's, and the skipped-fight rules read
    // entry 1 as the opponent. The source is not set here, since StartCombat fills it in.
    std::shared_ptr<Core::CombatSetup> BattleService::CreateCombatSetup(
        const Runtime::Interaction::BattleSetup& setup, const Runtime::Interaction::HeroSetup& heroSetup,
        std::shared_ptr<Core::BattleEnvironmentSetup> battleArena)
    {
        EnsureReady();
        auto& factory = *m_Neighbours.SetupFactory;
        auto combat = std::make_shared<Core::CombatSetup>();
        combat->PlayersSetup = {factory.ConstructDefaultPlayerSetup(0),
                                factory.ConstructDefaultOpponent(
                                    1, m_Neighbours.Opponents->CreateArmyOpponent(setup, heroSetup), std::string())};
        combat->EnvironmentSetup = std::move(battleArena);
        return combat;
    }

    // Builds the same two sides as CreateCombatSetup but hands them to PrepareFight, whose task
    // yields the set-up. The opponent is created before this method returns, so errors from that
    // step are thrown at the call.
    Engine::Task<std::shared_ptr<Core::CombatSetup>> BattleService::PrepareCombat(
        const Runtime::Interaction::BattleSetup& setup, const Runtime::Interaction::HeroSetup& heroSetup,
        std::shared_ptr<Core::BattleEnvironmentSetup> battleArena, std::shared_ptr<Core::BattleSourceData> battleSource)
    {
        EnsureReady();
        auto& factory = *m_Neighbours.SetupFactory;
        auto player = factory.ConstructDefaultPlayerSetup(0);
        auto opponent = factory.ConstructDefaultOpponent(
            1, m_Neighbours.Opponents->CreateArmyOpponent(setup, heroSetup), std::string());
        return m_Preparation->PrepareFight(std::move(player), std::move(opponent), std::move(battleArena),
                                           std::move(battleSource), setup.PossibleRewards, true);
    }

    // Takes an opponent that has already been generated, so no army is created here and
    // BattlePreparation receives it as it is.
    Engine::Task<std::shared_ptr<Core::CombatSetup>> BattleService::PrepareCombat(
        const AI::Opponents::GeneratedOpponent& opponent, std::shared_ptr<Core::BattleEnvironmentSetup> battleArena,
        std::shared_ptr<Core::BattleSourceData> battleSource)
    {
        EnsureReady();
        return m_Preparation->PrepareCombat(opponent, std::move(battleArena), std::move(battleSource));
    }
} // namespace Scripts::Runtime::Battle
