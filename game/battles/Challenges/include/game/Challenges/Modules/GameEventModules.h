/*
 * Turns currency changes, finished dungeons, arena battles, opened chests and used-up map objects
 * into challenge points. A module first gets its points listener through the inherited Initialize,
 * then listens from OnStart to OnFinish. Its private handler receives the message, and the event
 * is priced through the one calculator the module owns, whose result goes to the listener through
 * Score and AddPoints. Initialize has to come before the first message, because AddPoints drops
 * points while no listener is set. The modules share no state: each has its own calculator, filter
 * and subscriptions.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/Challenges/Modules/ChallengeModule.h"
#include "game/Challenges/Points/ChallengePointsContexts.h"
#include "game/Map/Interactables/MapInetractableType.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Settings/DungeonClass.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Korvel::Framework::Currencies
{
    class CurrencyChange;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleResult;
}

namespace Scripts::Events
{
    // The fixed underlying type lets the enum be passed by value from this declaration alone; it
    // must match the one in the enum's definition.
    enum class ChestSource : int32_t;
}

// The point modules that count one game message each, other than the card ones.
namespace Scripts::Runtime::Challenges
{
    // Scores a change of a listed currency: gains, or spending when ForSpending is set.
    class CurrencyObtainedChallengeModule final
        : public CalculatorChallengeModule<CurrencyObtainedChallengePointsContext>
    {
    public:
        using Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>;

        // Takes ownership of the calculator, which must not be null: Score and Calc dereference it
        // without a check.
        CurrencyObtainedChallengeModule(
            std::unique_ptr<ChallengePointCalculator<CurrencyObtainedChallengePointsContext>> calculator,
            std::vector<Currency> currencies, bool forSpending)
            : CalculatorChallengeModule(std::move(calculator)), m_Currencies(std::move(currencies)),
              m_ForSpending(forSpending)
        {
        }

        void OnStart(CurrentChallengeData& data) override;
        void OnFinish(CurrentChallengeData& data) override;
        const std::vector<Currency>& Currencies() const { return m_Currencies; }

    private:
        // The pointer lets this header do with a forward declaration; the source file needs the
        // full type to read the change.
        void OnCurrencyChange(Korvel::Framework::Currencies::CurrencyChange* change);

        std::vector<Currency> m_Currencies;
        // One module counts one direction. With this set, spending 30 of a listed currency counts
        // and gaining 30 does not; a challenge that wants both needs two modules.
        bool m_ForSpending;
        Korvel::Framework::Core::MessageSubscriptions m_Listening;
    };

    // Scores a finished dungeon of a listed class.
    class DungeonFinishedChallengeModule final : public CalculatorChallengeModule<DungeonClassChallengePointsContext>
    {
    public:
        DungeonFinishedChallengeModule(
            std::unique_ptr<ChallengePointCalculator<DungeonClassChallengePointsContext>> calculator,
            std::vector<Map::DungeonClass> classes)
            : CalculatorChallengeModule(std::move(calculator)), m_Classes(std::move(classes))
        {
        }

        void OnStart(CurrentChallengeData& data) override;
        void OnFinish(CurrentChallengeData& data) override;
        const std::vector<Map::DungeonClass>& Classes() const { return m_Classes; }

    private:
        void OnDungeonFinished(int32_t dungeonId, Map::DungeonClass dungeonClass);

        // This list decides which classes count, while the calculator's own table decides what
        // they are worth. The two are filled separately, so a class has to be in both to bring
        // points.
        std::vector<Map::DungeonClass> m_Classes;
        Korvel::Framework::Core::MessageSubscriptions m_Listening;
    };

    // Scores every arena battle, won or lost.
    class FightArenaChallengeModule final : public CalculatorChallengeModule<ArenaFightChallengePointsContext>
    {
    public:
        using CalculatorChallengeModule::CalculatorChallengeModule;

        void OnStart(CurrentChallengeData& data) override;
        void OnFinish(CurrentChallengeData& data) override;

    private:
        // There is no filter list here: the outcome goes into the context's Win flag, and the
        // calculator picks the points for a won or a lost fight.
        void OnBattleResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result);

        Korvel::Framework::Core::MessageSubscriptions m_Listening;
    };

    // Scores an opened chest that is one of the listed chests, wherever it was opened.
    class OpenChestsChallengeModule final : public CalculatorChallengeModule<ChestChallengePointsContext>
    {
    public:
        using Chest = Engine::AssetLink<Rewards::ZelvanRewardChest>;

        OpenChestsChallengeModule(std::unique_ptr<ChallengePointCalculator<ChestChallengePointsContext>> calculator,
                                  std::vector<Chest> chests)
            : CalculatorChallengeModule(std::move(calculator)), m_Chests(std::move(chests))
        {
        }

        void OnStart(CurrentChallengeData& data) override;
        void OnFinish(CurrentChallengeData& data) override;

    private:
        void OnChestOpened(Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest,
                           Scripts::Events::ChestSource source);

        // The filter names single chests, whereas the chest type calculator prices by type, so two
        // chests of one type can differ in whether they count but not in their points.
        std::vector<Chest> m_Chests;
        Korvel::Framework::Core::MessageSubscriptions m_Listening;
    };

    // Scores map objects used up on the listed maps.
    class PickMapInteractablesChallengeModule final : public CalculatorChallengeModule<MapInteractableTypePointsContext>
    {
    public:
        PickMapInteractablesChallengeModule(
            std::unique_ptr<ChallengePointCalculator<MapInteractableTypePointsContext>> calculator,
            std::vector<int32_t> mapIds, Korvel::Framework::Localization::LocalizedTermId mapsName)
            : CalculatorChallengeModule(std::move(calculator)), m_MapIds(std::move(mapIds)),
              m_MapsName(std::move(mapsName))
        {
        }

        void OnStart(CurrentChallengeData& data) override;
        void OnFinish(CurrentChallengeData& data) override;
        const Korvel::Framework::Localization::LocalizedTermId& MapsName() const { return m_MapsName; }

    private:
        // The object type and the optional building type correspond to the two fields of
        // MapInteractableTypePointsContext; the map id serves the filter and is not part of the
        // context.
        void OnObjectExhausted(int32_t mapId, int32_t objectId, Map::Interactables::MapInetractableType type,
                               std::optional<Map::Interactables::InteractableBuildingType> building);

        std::vector<int32_t> m_MapIds;
        // Kept for callers that name the maps in text; it is set apart from m_MapIds, so a change
        // to one needs a matching change to the other.
        Korvel::Framework::Localization::LocalizedTermId m_MapsName;
        Korvel::Framework::Core::MessageSubscriptions m_Listening;
    };
} // namespace Scripts::Runtime::Challenges
