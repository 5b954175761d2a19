#pragma once

#include "game/Combat/ForeignTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnitStack;
    class IUnitTemplate;
    class IZelvanPlayer;

    // One side as described before the battle.
    class IPlayerSetup
    {
    public:
        virtual ~IPlayerSetup() = default;
        virtual std::shared_ptr<IZelvanPlayer> Player() const = 0;
        virtual int64_t PlayerArmyScore() const = 0;
        virtual int MaxArmySize() const = 0;
        // True: the battle units fight with this set-up's own stacks, so losses stay.
        virtual bool PersistLoses() const = 0;
        virtual bool ShowHero() const = 0;
        virtual int PlayerNumber() const = 0;
        // Where the side's spells visually start.
        virtual Engine::Transform* SpellOrigin() const = 0;
        virtual void SetSpellOrigin(Engine::Transform* origin) = 0;
        // A fresh list of the side's stacks in army order.
        virtual std::vector<std::shared_ptr<IUnitStack>> GetArmy() const = 0;
        virtual int GetUnitLevel(const IUnitTemplate* unit) const = 0;
        // The preferred army slot, or -1.
        virtual int GetUnitPosition(const IUnitTemplate* unit) const = 0;
        virtual void ChangePlayer(std::shared_ptr<IZelvanPlayer> player) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
