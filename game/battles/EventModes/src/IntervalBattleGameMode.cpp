/*
 * Runs an event split into intervals, with a row of opponents to beat in each. EventStart restores
 * the saved record or makes a new one, then rebuilds the environment and the opponents from its
 * seed and army score. StartGame plays one unlocked battle, and BattleFinished records a win, adds
 * its chest and updates the progress. AdvanceInterval and UnlockBattle change which battles are
 * open, and EventFinish hands over the final chest. Initialize has to come before EventStart,
 * which uses the random source, and EventStart before StartGame, which needs the event and the
 * opponents.
 */
#include "game/EventModes/IntervalBattleGameMode.h"
#include "game/EventModes/Visuals/IntervalBattlePanels.h"

#include "engine/core/MathCs.h"
#include "engine/reflect/FieldJson.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Battle/BattleResult.h"
#include "game/Battle/IBattleService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/EventModes/EventEnvironment.h"
#include "game/EventModes/IntervalBattleGameModeDefinition.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/Rewards/ChestRewardsSetup.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/TimedEvents/TimedEventData.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/Utils/VeyraRandom.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    using Korvel::Framework::Core::Randomization::SeedRandom;

    // Picks the range for the score and raises the battles' army power by the score's distance
    // from the range's start. With a range starting at 1000 and a score of 1250 the shift is 250,
    // so a battle of power 900 becomes 1150. The shift goes into a copy, since changing the shared
    // definition would add it again on the next call.
    IntervalBattleSetup IntervalBattleRangedSetup::GetSettings(float setupScore) const
    {
        const IntervalBattleRangeSettings& chosen = ChooseRange(setupScore);
        IntervalBattleSetup copy = chosen.Settings;
        const float shift = setupScore - chosen.Range.x;
        for (IntervalSetup& interval : copy.IntervalsSetup)
            for (AI::Opponents::OpponentGenerationSetup& battle : interval.BattlesSetup)
                battle.ArmyPower += shift;
        return copy;
    }

    // The cast leaves m_Definition null when the setting has no definition or one of another kind.
    // ModeSetup turns that into an error when the definition is first needed.
    IntervalBattleGameMode::IntervalBattleGameMode(const SingleTimedEventSetting& setting)
        : m_Setting(&setting),
          m_Definition(dynamic_cast<const IntervalBattleGameModeDefinition*>(setting.GetOrLoadGameDefinition()))
    {
    }

    // Defaulted here, where VeyraRandom is a complete type, as m_OwnRandom needs to delete it.
    IntervalBattleGameMode::~IntervalBattleGameMode() = default;

    ITimedEventVisual* IntervalBattleGameMode::EventVisual() const
    {
        return m_Visual.get();
    }

    void IntervalBattleGameMode::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Visual = std::make_unique<IntervalBattleGamePrefabVisual>(*this, context);
        auto& locator = context.ServiceLocator();
        m_OpponentGeneratorService = locator.Get<AI::Opponents::IOpponentGeneratorService>();
        m_BattleService = locator.Get<Battle::IBattleService>();
        m_PlayerArmy = locator.Get<Player::IPlayerArmy>();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_CurrencyInventory = locator.Get<Currencies::ICurrencyInventory>();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        // m_Random points either at the registered service or into m_OwnRandom, so m_OwnRandom
        // must not be reset while m_Random is in use.
        m_Random = EventEnvironment::RegisteredOrOwnRandom(locator.Get<Utils::IRandomService>(), m_OwnRandom);
    }

    const IntervalBattleSettings& IntervalBattleGameMode::ModeSetup() const
    {
        if (m_Definition == nullptr)
            throw std::logic_error("The interval battle event '" + m_Setting->Name() +
                                   "' has no interval battle definition.");
        return m_Definition->ModeSetup;
    }

    // Depends on GeneratedScore, which is -1 in a new record until SetupOpponents measures the
    // army. The result is a fresh copy, so callers that keep references into it must hold on to
    // it.
    IntervalBattleSetup IntervalBattleGameMode::Tier() const
    {
        return ModeSetup().IntervalsSetup.GetSettings(m_ModeData.GeneratedScore);
    }

    void IntervalBattleGameMode::EventStart(ITimedEvent& timedEvent, TimedEventData& data)
    {
        // Read first, so a record that does not parse changes nothing.
        std::optional<IntervalBattleData> restored;
        if (!data.EventData.empty())
            restored = Engine::Reflect::FieldJson::FromJson<IntervalBattleData>(data.EventData);
        // Called for its exception alone: a missing definition stops the start before the base
        // class or the record is touched.
        ModeSetup();
        IntervalBasedGameMode::EventStart(timedEvent, data);
        if (restored.has_value())
            m_ModeData = std::move(*restored);
        else
            SetupData(timedEvent);
        // Gives -1 when the interval has no battle left to win. The current battle is not part of
        // the record, so it is worked out from the saved wins.
        m_CurrentBattle = FirstBattleNotWon(m_ModeData.CurrentInterval);
        m_GameSetup.reset();
        SetupOpponents();
    }

    void IntervalBattleGameMode::SetupData(const ITimedEvent& timedEvent)
    {
        const IntervalBattleRangedSetup& table = ModeSetup().IntervalsSetup;
        if (table.Settings.empty())
            throw std::logic_error("The interval battle event '" + m_Setting->Name() + "' has no tiers.");
        // The first tier gives the record its shape, because the score that picks the tier is not
        // measured yet. Battles are later looked up by the same indexes in the picked tier, so the
        // tiers need matching interval and battle counts.
        const IntervalBattleSetup& first = table.Settings.front().Settings;
        IntervalBattleData data;
        data.IntervalCount = static_cast<int32_t>(first.IntervalsSetup.size());
        const Engine::TimeSpan interval = GetInterval(timedEvent, data.IntervalCount);
        data.BattleInterval = interval;
        if (interval.Ticks() > 0 && m_TimeService != nullptr)
        {
            // Whole intervals since the scheduled start, cut toward zero and held within the run.
            // With five intervals of 24 hours, 60 hours give 2.5 and so interval 2; 200 hours give
            // 8, held to 4; a start 30 hours early gives -1, held to 0. The inner max keeps the
            // upper bound from falling below the lower one when there are no intervals.
            const double elapsed = (m_TimeService->Now() - timedEvent.ScheduledIn()).TotalSeconds();
            // A start outside the schedule's window (the debug schedule's) still lands on an
            // interval of the run.
            data.CurrentInterval = std::clamp(Engine::MathCs::TruncToInt(elapsed / interval.TotalSeconds()), 0,
                                              std::max(data.IntervalCount - 1, 0));
        }
        data.Seed = m_Random->Next();
        // A negative score marks the army as not measured yet; SetupOpponents replaces it.
        data.GeneratedScore = -1;
        for (const IntervalSetup& each : first.IntervalsSetup)
            data.IntervalBattles.push_back(IntervalBattles{std::vector<bool>(each.BattlesSetup.size(), false)});
        m_ModeData = std::move(data);
    }

    void IntervalBattleGameMode::SetupOpponents()
    {
        // A generator seeded from the record, so a restored event repeats its draws. The order
        // matters: first the constraint in Create, then the opponents by interval and battle.
        // Changing it would give running events other opponents.
        SeedRandom random(m_ModeData.Seed);
        const IntervalBattleSettings& settings = ModeSetup();
        m_Environment = EventEnvironment::Create(settings.EnvironmentTempalte, settings.UnitBuffs,
                                                 settings.UnitConstrains, random, false);
        // Measured once, after the environment exists, because its constraint can affect the
        // score. The stored score then keeps the tier the same after a restart, even if the army
        // has grown. A measured 0 is kept too, as only negative values count as unmeasured.
        if (m_ModeData.GeneratedScore < 0)
            m_ModeData.GeneratedScore = static_cast<float>(EventEnvironment::MeasureArmy(m_PlayerArmy, *m_Environment));
        const IntervalBattleSetup tier = Tier();
        // One row per interval of the record. Intervals the tier does not have keep an empty row,
        // which StartGame refuses to play.
        m_Oponents.assign(static_cast<size_t>(std::max(m_ModeData.IntervalCount, 0)), {});
        for (size_t i = 0; i < m_Oponents.size() && i < tier.IntervalsSetup.size(); ++i)
            for (const AI::Opponents::OpponentGenerationSetup& setup : tier.IntervalsSetup[i].BattlesSetup)
                m_Oponents[i].push_back(
                    m_OpponentGeneratorService != nullptr
                        ? m_OpponentGeneratorService->GetMeOpponent(setup, &random, m_Environment.get())
                        : AI::Opponents::GeneratedOpponent{});
        std::string powers;
        for (const auto& row : m_Oponents)
            for (const AI::Opponents::GeneratedOpponent& opponent : row)
                powers += (powers.empty() ? "" : ", ") + std::to_string(Engine::MathCs::RoundToInt(opponent.ArmyPower));
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<IntervalBattleGameMode>().Info(
            "Interval battles of '{}': seed {}, army score {}, interval {} of {}, opponents of power {}.",
            m_Setting->Name(), m_ModeData.Seed, m_ModeData.GeneratedScore, m_ModeData.CurrentInterval,
            m_ModeData.IntervalCount, powers);
    }

    void IntervalBattleGameMode::AdvanceInterval(int32_t count)
    {
        // In the last interval nothing changes, so the current battle keeps its place there.
        // Otherwise the step is capped: from interval 3 of five, a count of 3 lands on index 4,
        // not 6.
        if (m_ModeData.CurrentInterval >= m_ModeData.IntervalCount - 1)
            return;
        m_CurrentBattle = 0;
        m_ModeData.CurrentInterval = std::min(m_ModeData.CurrentInterval + count, m_ModeData.IntervalCount - 1);
    }

    std::vector<bool> IntervalBattleGameMode::GetIntervalBattleResults(int32_t interval) const
    {
        // An interval outside the record gives an empty list, which the callers read as no wins
        // and no battle to play.
        if (interval < 0 || interval >= static_cast<int32_t>(m_ModeData.IntervalBattles.size()))
            return {};
        return m_ModeData.IntervalBattles[static_cast<size_t>(interval)].Battles;
    }

    int32_t IntervalBattleGameMode::GetBattlesCompletedInInterval(int32_t interval) const
    {
        const std::vector<bool> results = GetIntervalBattleResults(interval);
        return static_cast<int32_t>(std::count(results.begin(), results.end(), true));
    }

    int32_t IntervalBattleGameMode::FirstBattleNotWon(int32_t interval) const
    {
        const std::vector<bool> results = GetIntervalBattleResults(interval);
        for (size_t j = 0; j < results.size(); ++j)
            if (!results[j])
                return static_cast<int32_t>(j);
        return -1;
    }

    bool IntervalBattleGameMode::IsCompleted(int32_t interval) const
    {
        const auto& completed = m_ModeData.CompletedIntervals;
        return std::find(completed.begin(), completed.end(), interval) != completed.end();
    }

    bool IntervalBattleGameMode::IsIntervalBattleUnlocked(int32_t interval, int32_t battle) const
    {
        // A battle is open if it is the current one, was bought open, or has been won before and
        // may be replayed. The first test does not check bounds: the current battle can be -1 or
        // one past the last, so callers must check before indexing.
        if (interval == m_ModeData.CurrentInterval && battle == m_CurrentBattle)
            return true;
        for (const IntervalBattleId& unlocked : m_ModeData.UnlockedIntevals)
            if (unlocked.IntervalIndex == interval && unlocked.BattleIndex == battle)
                return true;
        const std::vector<bool> results = GetIntervalBattleResults(interval);
        return battle >= 0 && battle < static_cast<int32_t>(results.size()) && results[static_cast<size_t>(battle)];
    }

    Engine::Task<> IntervalBattleGameMode::UnlockBattle(int32_t interval, int32_t battle)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr || m_CurrencyInventory == nullptr)
            throw std::logic_error("A battle cannot be unlocked without the screen holder and the wallet.");
        const Korvel::Framework::Currencies::CurrencyChange cost = ModeSetup().IntervalUnlockCost;
        Screens::Popups::CurrencyConfirmScreenData data;
        data.Cost = {cost};
        auto operation = holder->Show(Screens::Popups::CurrencyConfirmPopup::ID, std::move(data), true);
        Screens::Popups::CurrencyConfirmPopup* popup = co_await operation->WaitForShow();
        if (popup == nullptr)
            throw std::runtime_error("The currency confirmation could not be shown.");
        const bool confirmed = co_await popup->WaitToFinish();
        if (!confirmed)
            co_return;
        // Reached after a confirmation alone. The spending comes first, so if it throws, no unlock
        // is recorded.
        m_CurrencyInventory->WithReason(std::string("interval_unlock"), std::nullopt)->Spend(cost);
        m_ModeData.UnlockedIntevals.push_back(IntervalBattleId{interval, battle});
    }

    Engine::Task<> IntervalBattleGameMode::StartGame()
    {
        // A choice already held is kept; otherwise the current battle of the current interval is
        // played. BattleFinished reads the choice again, so it has to stay set until the battle is
        // over.
        if (!m_GameSetup.has_value())
            m_GameSetup = std::make_pair(m_ModeData.CurrentInterval, m_CurrentBattle);
        const auto [interval, battle] = *m_GameSetup;
        if (IsCompleted(interval))
            co_return;
        if (!IsIntervalBattleUnlocked(interval, battle) || interval < 0 ||
            interval >= static_cast<int32_t>(m_Oponents.size()) || battle < 0 ||
            battle >= static_cast<int32_t>(m_Oponents[static_cast<size_t>(interval)].size()))
        {
            m_GameSetup.reset();
            co_return;
        }
        if (m_BattleService == nullptr || m_Event == nullptr)
            throw std::logic_error("The interval battle event is not initialized and started.");
        auto source = std::make_shared<External_Assets::HexCombat::Scripts::Core::EventSourceData>(m_Event->Id());
        auto setup = co_await m_BattleService->PrepareCombat(
            m_Oponents[static_cast<size_t>(interval)][static_cast<size_t>(battle)], m_Environment, source);
        // No setup means there is no combat to start, so the choice is dropped and the next call
        // picks afresh.
        if (setup == nullptr)
        {
            m_GameSetup.reset();
            co_return;
        }
        std::shared_ptr<BattleResult> result = co_await m_BattleService->StartCombat(setup, source);
        co_await BattleFinished(result, *m_Event);
        m_GameSetup.reset();
    }

    Engine::Task<> IntervalBattleGameMode::BattleFinished(std::shared_ptr<BattleResult> result, ITimedEvent& timedEvent)
    {
        if (result == nullptr)
            throw std::invalid_argument("An interval battle finished without a result.");
        if (result->Won() && m_GameSetup.has_value())
        {
            const auto [interval, battle] = *m_GameSetup;
            // Both at calls throw for indexes outside the record, before any win is written.
            std::vector<bool>& won = m_ModeData.IntervalBattles.at(static_cast<size_t>(interval)).Battles;
            const bool newlyWon = !won.at(static_cast<size_t>(battle));
            won[static_cast<size_t>(battle)] = true;
            // Winning the current battle opens the next one. A replay or a battle bought open in
            // another interval leaves the current one where it is.
            if (interval == m_ModeData.CurrentInterval && battle == m_CurrentBattle)
                ++m_CurrentBattle;
            // Held in a local because setup below refers into it.
            const IntervalBattleSetup tier = Tier();
            // Counted after the win is marked, so this battle is included. With chests at ranks 2
            // and 3, the second new win gives 2 and pays the first of them.
            const int32_t wins = GetBattlesCompletedInInterval(interval);
            const IntervalSetup& setup = tier.IntervalsSetup.at(static_cast<size_t>(interval));
            // A replayed win does not pay the interval's chest again.
            if (newlyWon)
                for (const RankReachedRewards& reward : setup.IntervalRewards)
                    if (reward.Rank == wins)
                    {
                        Rewards::ChestRewardsSetup chest;
                        chest.ChestReward = reward.Chest;
                        chest.Rank = m_BattleProgress != nullptr ? m_BattleProgress->MaxArenaReached() : 0;
                        result->RewardsObtained.AddRewards(chest);
                        break;
                    }
            // The check for an earlier completion keeps an interval from being listed twice, which
            // would inflate both the progress and the final reward. Two completed intervals of
            // five give a progress of 0.4.
            if (wins >= static_cast<int32_t>(setup.BattlesSetup.size()) && !IsCompleted(interval))
                m_ModeData.CompletedIntervals.push_back(interval);
            if (m_ModeData.IntervalCount > 0)
                timedEvent.SetProgress(static_cast<float>(m_ModeData.CompletedIntervals.size()) /
                                       static_cast<float>(m_ModeData.IntervalCount));
        }
        // Runs for lost battles too. The chest has to be in the result by now, since the same
        // result is shown and then processed for its rewards.
        co_await m_BattleService->CloseCombatAndShowResult(result);
        co_await m_BattleService->ProcessBattleRewards(result);
    }

    std::optional<RankReachedRewards> IntervalBattleGameMode::GetFinalReward() const
    {
        const int32_t completed = static_cast<int32_t>(m_ModeData.CompletedIntervals.size());
        std::optional<RankReachedRewards> best;
        // Finds the highest rank that the number of completed intervals reaches: with rewards at
        // ranks 1, 3 and 5, four completed intervals earn the one at 3. On equal ranks the first
        // listed stays. Below the lowest rank there is no reward. The loop's binding to the
        // Rewards member keeps Tier's temporary copy alive.
        for (const RankReachedRewards& reward : Tier().Rewards)
            if (reward.Rank <= completed && (!best.has_value() || reward.Rank > best->Rank))
                best = reward;
        return best;
    }

    void IntervalBattleGameMode::EventFinish()
    {
        // Read from the record and tier as they stand at the end. Without a reward, a battle
        // service or a chest behind the reward, no chest is set.
        const std::optional<RankReachedRewards> reward = GetFinalReward();
        if (!reward.has_value() || m_BattleService == nullptr || reward->Chest.Shared() == nullptr)
            return;
        m_BattleService->SetChestReward(reward->Chest.Shared(),
                                        m_BattleProgress != nullptr ? m_BattleProgress->MaxArenaReached() : 0);
    }

    void IntervalBattleGameMode::SaveData(TimedEventData& data)
    {
        // Saves the record alone. The opponents, the environment and the current battle are left
        // out, because EventStart rebuilds them from the seed, the score and the wins.
        data.EventData = Engine::Reflect::FieldJson::ToJson(m_ModeData);
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
