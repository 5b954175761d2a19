/*
 * Turns game messages into challenge scores. Each module subscribes to one channel in OnStart and
 * unsubscribes in OnFinish, with m_Listening passed to Listen both times. In between, the handler
 * drops messages that do not fit the module's settings and hands the details of the rest to Score
 * as a context.
 */
#include "game/Challenges/Modules/GameEventModules.h"

#include "framework/Core/Messages.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/Battle/BattleResult.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <algorithm>

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        using Korvel::Framework::Core::Messages;
        using Channels = Events::ChannelId;

        using detail::Listen;
    } // namespace

    // The channel and handler given here must be the same pair that OnFinish names, or the
    // subscription would not be matched when the challenge ends. The same holds for the other
    // modules below.
    void CurrencyObtainedChallengeModule::OnStart(CurrentChallengeData&)
    {
        Listen(m_Listening, true, Channels::CURRENCY_CHANGE,
               {this, &CurrencyObtainedChallengeModule::OnCurrencyChange});
    }

    void CurrencyObtainedChallengeModule::OnFinish(CurrentChallengeData&)
    {
        Listen(m_Listening, false, Channels::CURRENCY_CHANGE,
               {this, &CurrencyObtainedChallengeModule::OnCurrencyChange});
    }

    void CurrencyObtainedChallengeModule::OnCurrencyChange(Korvel::Framework::Currencies::CurrencyChange* change)
    {
        // A message without a change or without a currency cannot be matched to the list, so it is
        // dropped before the id is read.
        if (change == nullptr || !change->Currency)
            return;
        const int32_t id = change->Currency->Id();
        // Currencies are compared by id, not by object. Empty slots in m_Currencies are skipped,
        // and an empty list matches nothing.
        const bool listed = std::any_of(m_Currencies.begin(), m_Currencies.end(),
                                        [id](const Currency& currency) { return currency && currency->Id() == id; });
        if (!listed)
            return;
        // The sign picks the direction to count. With m_ForSpending a change of -50 becomes 50 and
        // scores, while a gain of 50 becomes -50 and is dropped below; without it the reverse
        // holds. Score thus receives a positive count.
        const int32_t value = m_ForSpending ? -change->Value : change->Value;
        if (value <= 0)
            return;
        Score({.Currency = change->Currency.Get(), .Count = value});
    }

    void DungeonFinishedChallengeModule::OnStart(CurrentChallengeData&)
    {
        Listen(m_Listening, true, Channels::Dungeons::DUNGEON_FINISHED,
               {this, &DungeonFinishedChallengeModule::OnDungeonFinished});
    }

    void DungeonFinishedChallengeModule::OnFinish(CurrentChallengeData&)
    {
        Listen(m_Listening, false, Channels::Dungeons::DUNGEON_FINISHED,
               {this, &DungeonFinishedChallengeModule::OnDungeonFinished});
    }

    // The class alone decides; which dungeon it was makes no difference. With an empty m_Classes
    // no dungeon scores.
    void DungeonFinishedChallengeModule::OnDungeonFinished(int32_t dungeonId, Map::DungeonClass dungeonClass)
    {
        (void)dungeonId;
        if (std::find(m_Classes.begin(), m_Classes.end(), dungeonClass) != m_Classes.end())
            Score({.Class = dungeonClass});
    }

    void FightArenaChallengeModule::OnStart(CurrentChallengeData&)
    {
        Listen(m_Listening, true, Channels::Combat::BATTLE_RESULTED,
               {this, &FightArenaChallengeModule::OnBattleResulted});
    }

    void FightArenaChallengeModule::OnFinish(CurrentChallengeData&)
    {
        Listen(m_Listening, false, Channels::Combat::BATTLE_RESULTED,
               {this, &FightArenaChallengeModule::OnBattleResulted});
    }

    void FightArenaChallengeModule::OnBattleResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result)
    {
        // Source is checked before IsArena is called on it, so a result without a source is
        // ignored like a fight outside the arena.
        if (result == nullptr || result->Source == nullptr || !result->Source->IsArena())
            return;
        // Lost fights are passed on too, with Win set to false, which leaves their worth to the
        // scoring. Without battle stats the rank is given as 0.
        Score({.Win = result->Won(), .Arena = result->BattleStats != nullptr ? result->BattleStats->Rank : 0});
    }

    void OpenChestsChallengeModule::OnStart(CurrentChallengeData&)
    {
        Listen(m_Listening, true, Channels::CHEST_OPENED, {this, &OpenChestsChallengeModule::OnChestOpened});
    }

    void OpenChestsChallengeModule::OnFinish(CurrentChallengeData&)
    {
        Listen(m_Listening, false, Channels::CHEST_OPENED, {this, &OpenChestsChallengeModule::OnChestOpened});
    }

    // Where the chest came from is not considered; it only has to be listed in m_Chests.
    void OpenChestsChallengeModule::OnChestOpened(Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest,
                                                  Scripts::Events::ChestSource source)
    {
        (void)source;
        if (chest == nullptr)
            return;
        // Matches by id, so a different object for the same chest still counts. Empty slots are
        // skipped before their id is read.
        const bool listed = std::any_of(m_Chests.begin(), m_Chests.end(),
                                        [chest](const Chest& each) { return each && each->Id() == chest->Id; });
        if (listed)
            Score({.Chest = chest});
    }

    void PickMapInteractablesChallengeModule::OnStart(CurrentChallengeData&)
    {
        Listen(m_Listening, true, Channels::Map::MAP_OBJECT_EXHAUSTED,
               {this, &PickMapInteractablesChallengeModule::OnObjectExhausted});
    }

    void PickMapInteractablesChallengeModule::OnFinish(CurrentChallengeData&)
    {
        Listen(m_Listening, false, Channels::Map::MAP_OBJECT_EXHAUSTED,
               {this, &PickMapInteractablesChallengeModule::OnObjectExhausted});
    }

    // The map id is the only filter here. Object type and building travel on in the context, and
    // building may be empty, so the scoring must cope with an object that has none.
    void PickMapInteractablesChallengeModule::OnObjectExhausted(
        int32_t mapId, int32_t objectId, Map::Interactables::MapInetractableType type,
        std::optional<Map::Interactables::InteractableBuildingType> building)
    {
        (void)objectId;
        // An empty m_MapIds matches no map, so nothing scores; it does not stand for every map.
        if (std::find(m_MapIds.begin(), m_MapIds.end(), mapId) != m_MapIds.end())
            Score({.ObjectType = type, .BuildingType = building});
    }
} // namespace Scripts::Runtime::Challenges
