/*
 * Holds one list for the whole process of steps that copy a service from the game's locator into a
 * battle's. Add files a step by type, and CopyInto runs them in the order they were added.
 */
#include "game/Combat/BattleServices.h"

#include <utility>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace
    {
        struct Shared
        {
            std::type_index Type;
            std::function<void(const BattleServices::GameLocator&, BattleServices::BattleLocator&)> Copy;
        };

        std::vector<Shared>& SharedServices()
        {
            static std::vector<Shared> shared;
            return shared;
        }
    } // namespace

    void BattleServices::Add(std::type_index type, Copy copy)
    {
        auto& shared = SharedServices();
        // The first step for a type stays; a later one for the same type is dropped without
        // notice.
        for (const auto& entry : shared)
            if (entry.Type == type)
                return;
        shared.push_back({type, std::move(copy)});
    }

    void BattleServices::CopyInto(const GameLocator& game, BattleLocator& battle)
    {
        for (const auto& entry : SharedServices())
            entry.Copy(game, battle);
    }
} // namespace External_Assets::HexCombat::Scripts::Core
