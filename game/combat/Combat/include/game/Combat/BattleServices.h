#pragma once

#include "framework/Core/ILocator.h"
#include "framework/Core/IService.h"

#include <functional>
#include <typeindex>
#include <typeinfo>

namespace External_Assets::HexCombat::Scripts::Core
{
    // The game services every battle's locator holds too, after the generators: spells, unit
    // abilities and battle actions look them up there. The combat core cannot name them, so
    // the module that defines a service's interface shares it, once.
    class BattleServices
    {
    public:
        using GameLocator = Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>;
        using BattleLocator = Korvel::Framework::Core::ILocator<Engine::RootType>;

        // Sharing the same interface again changes nothing.
        template <typename T> static void ShareOnce()
        {
            Add(typeid(T),
                [](const GameLocator& game, BattleLocator& battle)
                {
                    for (const auto& service : game.template GetAllDescriptors<T>())
                        battle.Register(BattleLocator::Descriptor(service));
                });
        }

        // Files what the game locator holds of each shared interface in the battle locator, in
        // the order the interfaces were shared; a service the game lacks is left out.
        static void CopyInto(const GameLocator& game, BattleLocator& battle);

    private:
        using Copy = std::function<void(const GameLocator&, BattleLocator&)>;
        static void Add(std::type_index type, Copy copy);
    };
} // namespace External_Assets::HexCombat::Scripts::Core
