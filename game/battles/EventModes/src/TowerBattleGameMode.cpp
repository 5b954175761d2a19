/*
 * Runs a tower event, in which generated opponents are fought floor by floor. EventStart restores
 * or creates a small record of seed, army score and floor index, and the floors are generated
 * again from it, so the opponents themselves are not saved. StartGame fights the floor at the
 * index; a win raises the index, reports progress and adds the chest of that rank. Initialize has
 * to run before EventStart, and EventStart before StartGame.
 */
#include "game/EventModes/TowerBattleGameMode.h"
#include "game/EventModes/Visuals/TowerPanels.h"

#include "engine/core/MathCs.h"
#include "engine/reflect/FieldJson.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Battle/BattleResult.h"
#include "game/Battle/IBattleService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleSourceData.h"
#include "game/EventModes/EventEnvironment.h"
#include "game/EventModes/TowerBattleGameModeDefinition.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Rewards/ChestRewardsSetup.h"
#include "game/TimedEvents/TimedEventData.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/Utils/VeyraRandom.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    TowerBattleSetup TowerBattleRangedSettings::GetSettings(float setupScore) const
    {
        // The score's excess over the start of the range is added to each floor's own power before
        // the modifier applies. Score 1200, range start 1000, floor power 300 and modifier 1.5
        // give (200 + 300) * 1.5 = 750.
        const TowerBattleRangeSettings& chosen = ChooseRange(setupScore);
        TowerBattleSetup copy = chosen.Settings;
        for (AI::Opponents::OpponentGenerationSetup& floor : copy.OponentsSetups)
            floor.ArmyPower = (setupScore - chosen.Range.x + floor.ArmyPower) * BattlePowerModifier;
        return copy;
    }

    // Keeps a pointer to the setting, which has to outlive this object. The cast gives null for a
    // definition of another type, and ModeSetup then throws.
    TowerBattleGameMode::TowerBattleGameMode(const SingleTimedEventSetting& setting)
        : m_Setting(&setting),
          m_Definition(dynamic_cast<const TowerBattleGameModeDefinition*>(setting.GetOrLoadGameDefinition()))
    {
    }

    TowerBattleGameMode::~TowerBattleGameMode() = default;

    ITimedEventVisual* TowerBattleGameMode::EventVisual() const
    {
        return m_Visual.get();
    }

    void TowerBattleGameMode::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Visual = std::make_unique<TowerGamePrefabVisual>(*this, context);
        auto& locator = context.ServiceLocator();
        // A null generator, battle service or progress service is allowed for later: floors become
        // default opponents, StartGame throws, and a chest gets rank 0.
        m_OpponentGeneratorService = locator.Get<AI::Opponents::IOpponentGeneratorService>();
        m_BattleService = locator.Get<Battle::IBattleService>();
        m_PlayerArmy = locator.Get<Player::IPlayerArmy>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_Random = EventEnvironment::RegisteredOrOwnRandom(locator.Get<Utils::IRandomService>(), m_OwnRandom);
    }

    const TowerBattleSettings& TowerBattleGameMode::ModeSetup() const
    {
        if (m_Definition == nullptr)
            throw std::logic_error("The tower event '" + m_Setting->Name() + "' has no tower definition.");
        return m_Definition->ModeSetup;
    }

    // Worked out on each call from the saved score, not the current army, so the floors do not
    // grow with the army during the event.
    TowerBattleSetup TowerBattleGameMode::TowerSetup() const
    {
        return ModeSetup().BattleSetup.GetSettings(m_Data.GeneratedScore);
    }

    void TowerBattleGameMode::EventStart(ITimedEvent& timedEvent, TimedEventData& data)
    {
        // Read first, so a record that does not parse changes nothing.
        std::optional<TowerData> restored;
        if (!data.EventData.empty())
            restored = Engine::Reflect::FieldJson::FromJson<TowerData>(data.EventData);
        // Called for its check alone: a wrong definition throws here, before the base class and
        // the record are touched.
        ModeSetup();
        EventGameBase::EventStart(timedEvent, data);
        // A first start gets a new seed, a score of -1, which SetupOpponents takes as not yet
        // measured, and floor 0.
        if (restored.has_value())
            m_Data = *restored;
        else
            m_Data = TowerData{m_Random->Next(), -1, 0};
        SetupOpponents();
    }

    void TowerBattleGameMode::SetupOpponents()
    {
        // One generator feeds the environment and then the floors in order. An added or moved draw
        // would give a saved seed other opponents.
        Korvel::Framework::Core::Randomization::SeedRandom random(m_Data.Seed);
        const TowerBattleSettings& settings = ModeSetup();
        m_Environment = EventEnvironment::Create(settings.EnvironmentTempalte, settings.UnitBuffs,
                                                 settings.UnitConstrains, random, true);
        // Needs the environment made above, and has to come before TowerSetup, which picks its
        // range by this score.
        if (m_Data.GeneratedScore < 0)
            m_Data.GeneratedScore = static_cast<float>(EventEnvironment::MeasureArmy(m_PlayerArmy, *m_Environment));
        const TowerBattleSetup tower = TowerSetup();
        m_FloorCount = static_cast<int32_t>(tower.OponentsSetups.size());
        m_Oponents.clear();
        for (const AI::Opponents::OpponentGenerationSetup& floor : tower.OponentsSetups)
            m_Oponents.push_back(m_OpponentGeneratorService != nullptr
                                     ? m_OpponentGeneratorService->GetMeOpponent(floor, &random, m_Environment.get())
                                     : AI::Opponents::GeneratedOpponent{});
        std::string powers;
        for (const AI::Opponents::GeneratedOpponent& opponent : m_Oponents)
            powers += (powers.empty() ? "" : ", ") + std::to_string(Engine::MathCs::RoundToInt(opponent.ArmyPower));
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<TowerBattleGameMode>().Info(
            "The tower of '{}': seed {}, army score {}, floor {} of {}, opponents of power {}.", m_Setting->Name(),
            m_Data.Seed, m_Data.GeneratedScore, m_Data.BattleIndex, m_FloorCount, powers);
    }

    Engine::Task<> TowerBattleGameMode::StartGame()
    {
        // A beaten tower offers no floor.
        if (m_Data.BattleIndex < 0 || m_Data.BattleIndex >= static_cast<int32_t>(m_Oponents.size()))
        {
            GameFinished();
            co_return;
        }
        if (m_BattleService == nullptr || m_Event == nullptr)
            throw std::logic_error("The tower event is not initialized and started.");
        auto source = std::make_shared<External_Assets::HexCombat::Scripts::Core::EventSourceData>(m_Event->Id());
        auto setup = co_await m_BattleService->PrepareCombat(m_Oponents[static_cast<size_t>(m_Data.BattleIndex)],
                                                             m_Environment, source);
        // Without a prepared combat the game ends with no GameStarted, and the floor index stays
        // as it was.
        if (setup == nullptr)
        {
            GameFinished();
            co_return;
        }
        GameStarted();
        std::shared_ptr<BattleResult> result = co_await m_BattleService->StartCombat(setup, source);
        co_await BattleFinished(result, *m_Event);
        GameFinished();
    }

    Engine::Task<> TowerBattleGameMode::BattleFinished(std::shared_ptr<BattleResult> result, ITimedEvent& timedEvent)
    {
        if (result == nullptr)
            throw std::invalid_argument("A tower battle finished without a result.");
        if (result->Won())
        {
            // The index now counts the floors won and points to the next one. A lost battle leaves
            // it, so the same floor comes again.
            ++m_Data.BattleIndex;
            // The top floor beaten is the whole tower, for one floor as for five.
            const float progress =
                m_FloorCount > 1 ? static_cast<float>(m_Data.BattleIndex) / static_cast<float>(m_FloorCount - 1) : 1.0f;
            timedEvent.SetProgress(std::clamp(progress, 0.0f, 1.0f));
            // The first floor beaten pays rank 1, as the index is already raised. The loop binds
            // to a member of the returned temporary, which keeps the setup alive until the loop
            // ends.
            for (const RankReachedRewards& reward : TowerSetup().Rewards)
                if (reward.Rank == m_Data.BattleIndex)
                {
                    Rewards::ChestRewardsSetup chest;
                    chest.ChestReward = reward.Chest;
                    chest.Rank = m_BattleProgress != nullptr ? m_BattleProgress->MaxArenaReached() : 0;
                    result->RewardsObtained.AddRewards(chest);
                    break;
                }
        }
        // The chest has to be on the result by now, since both calls work from it.
        co_await m_BattleService->CloseCombatAndShowResult(result);
        co_await m_BattleService->ProcessBattleRewards(result);
    }

    void TowerBattleGameMode::EventFinish()
    {
        // With the list empty, a later StartGame finds the index out of range and finishes at
        // once.
        m_Oponents.clear();
    }

    void TowerBattleGameMode::SaveData(TimedEventData& data)
    {
        data.EventData = Engine::Reflect::FieldJson::ToJson(m_Data);
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
