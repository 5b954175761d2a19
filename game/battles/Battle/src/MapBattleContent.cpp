/*
 * Makes the battle environment asset and the map battle behaviours known to the loader by name.
 * Each behaviour is paired with a small reader that copies its authored fields into the component,
 * and RegisterMapBattleContent ties names, types and readers together. Services and live state are
 * not read here; the behaviours fetch those themselves when they are initialized.
 */
#include "game/Battle/MapBattleContent.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SceneDocument.h"
#include "game/Battle/CardRewardAfterBattleWon.h"
#include "game/Battle/ChestRewardForBattleWon.h"
#include "game/Battle/CurrencyRewardsForBattleFinishedBehaviour.h"
#include "game/Battle/DungeonRewardForBattleFinished.h"
#include "game/Battle/ShowBattleResultFinishedBehaviour.h"
#include "game/Battle/StartBattleBehaviour.h"
#include "game/Battle/UnitPromotionRewardForBattleFinished.h"
#include "game/Combat/BattleEnvironmentAsset.h"
#include "game/Configuration/ArenaObjectRepository.h"

#include <functional>

// Lists Setup as the asset's one described field. An explicit specialization has to be declared
// before any use that would instantiate the template, so it stands above the registration code.
template <>
constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentAsset>()
{
    using T = External_Assets::HexCombat::Scripts::Core::BattleEnvironmentAsset;
    return Record<T>("BattleEnvironmentAsset").Field("Setup", &T::Setup);
}

namespace Scripts::Runtime::Battle
{
    namespace
    {
        using Engine::SceneFields;
        namespace Behaviours = Interaction::Behaviours;

        // The enemy side comes from the map's battle records; only the component's own switches
        // are authored on it.
        void ReadStartBattle(Behaviours::StartBattleBehaviour& battle, SceneFields& fields)
        {
            fields.Read("SkipPreFight", battle.SkipPreFight);
            fields.Read("m_OverrideGraphic", battle.m_OverrideGraphic);
            // This switch matters only together with m_OverrideGraphic: ApplyGraphic returns at
            // once when the override is off, whatever is set here.
            fields.Read("m_HeroGraphic", battle.m_HeroGraphic);
        }

        void ReadShowResult(Behaviours::ShowBattleResultFinishedBehaviour& step, SceneFields& fields)
        {
            // The priority is all there is to author, since the result to show arrives with the
            // interaction's results.
            fields.Read("m_Priority", step.m_Priority);
        }

        // "m_Rewards": { "Rewards": [ { "Currency": address, "Value": n } ] }.
        void ReadCurrencyRewards(Behaviours::CurrencyRewardsForBattleFinishedBehaviour& step, SceneFields& fields)
        {
            fields.Read("m_Priority", step.m_Priority);
            fields.Read("m_Rewards", step.m_Rewards);
        }

        // "m_Rewards": { "CardRewards": [ { "CardReference": address, "Count": n } ] }.
        void ReadCardRewards(Behaviours::CardRewardAfterBattleWon& step, SceneFields& fields)
        {
            fields.Read("m_Priority", step.m_Priority);
            fields.Read("m_Rewards", step.m_Rewards);
        }

        // "m_Rewards": { "ChestReward": address }, "m_RewardRankSource": 0 map, 1 arena, 2 adventure.
        void ReadChestReward(Behaviours::ChestRewardForBattleWon& step, SceneFields& fields)
        {
            fields.Read("m_Priority", step.m_Priority);
            fields.Read("m_Rewards", step.m_Rewards);
            fields.Read("m_RewardRankSource", step.m_RewardRankSource);
        }

        // No reward is authored on this step; it is taken from the dungeon that is current at run
        // time.
        void ReadDungeonReward(Behaviours::DungeonRewardForBattleFinished& step, SceneFields& fields)
        {
            fields.Read("m_Priority", step.m_Priority);
        }

        void ReadPromotionReward(Behaviours::UnitPromotionRewardForBattleFinished& step, SceneFields& fields)
        {
            fields.Read("m_Priority", step.m_Priority);
            // The id is passed on to the promotion service after a won battle, so it has to name
            // the promotion this map object stands for.
            fields.Read("m_MapPromotionId", step.m_MapPromotionId);
        }

        // Wraps a plain reader function in the std::function handed to the scene document. The
        // component type is named at the call and must match the reader's first parameter, so
        // pairing a type with another type's reader does not compile.
        template <typename T> void Register(const char* name, void (*read)(T&, SceneFields&))
        {
            Engine::SceneDocument::RegisterComponent<T>(name, std::function<void(T&, SceneFields&)>(read));
        }
    } // namespace

    // The names are string literals independent of the C++ class names, so renaming a class leaves
    // its registered name as it is. Changing a literal changes the name that scene data has to
    // use.
    void RegisterMapBattleContent()
    {
        // This one is a data asset and not a scene component, so it goes to the asset registry;
        // StartBattleBehaviour later casts the map's environment asset to this type.
        Engine::DataAssetTypes::RegisterOnce<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentAsset>(
            "BattleEnvironmentAsset");
        Register<Behaviours::StartBattleBehaviour>("StartBattleBehaviour", &ReadStartBattle);
        Register<Behaviours::ShowBattleResultFinishedBehaviour>("ShowBattleResultFinishedBehaviour", &ReadShowResult);
        Register<Behaviours::CurrencyRewardsForBattleFinishedBehaviour>("CurrencyRewardsForBattleFinishedBehaviour",
                                                                        &ReadCurrencyRewards);
        Register<Behaviours::CardRewardAfterBattleWon>("CardRewardAfterBattleWon", &ReadCardRewards);
        Register<Behaviours::ChestRewardForBattleWon>("ChestRewardForBattleWon", &ReadChestReward);
        Register<Behaviours::DungeonRewardForBattleFinished>("DungeonRewardForBattleFinished", &ReadDungeonReward);
        Register<Behaviours::UnitPromotionRewardForBattleFinished>("UnitPromotionRewardForBattleFinished",
                                                                   &ReadPromotionReward);
    }
} // namespace Scripts::Runtime::Battle
