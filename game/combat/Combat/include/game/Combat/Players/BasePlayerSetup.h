#pragma once

#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Combat/IZelvanPlayer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // The common part of a side's set-up over stacks of type S; a concrete set-up adds
    // ChangePlayer (and may place units by overriding GetUnitPosition and GetUnitLevel).
    template <typename S> class BasePlayerSetup : public IPlayerSetup
    {
    public:
        using StackList = std::vector<std::shared_ptr<S>>;

        std::shared_ptr<IZelvanPlayer> Player() const override { return m_Player; }
        void SetPlayer(std::shared_ptr<IZelvanPlayer> player) { m_Player = std::move(player); }

        bool PersistLoses() const override { return m_PersistLoses; }
        void SetPersistLoses(bool persist) { m_PersistLoses = persist; }

        bool ShowHero() const override { return m_ShowHero; }
        void SetShowHero(bool show) { m_ShowHero = show; }

        int MaxArmySize() const override { return m_MaxArmySize; }
        void SetMaxArmySize(int size) { m_MaxArmySize = size; }

        int64_t PlayerArmyScore() const override { return m_PlayerArmyScore; }
        void SetPlayerArmyScore(int64_t score) { m_PlayerArmyScore = score; }

        Engine::Transform* SpellOrigin() const override { return m_SpellOrigin; }
        void SetSpellOrigin(Engine::Transform* origin) override { m_SpellOrigin = origin; }

        // The player's number; -1 while the set-up has no player.
        int PlayerNumber() const override { return m_Player != nullptr ? m_Player->PlayerNumber() : -1; }

        // A fresh list each call, so callers may reorder or filter it; empty without Units.
        std::vector<std::shared_ptr<IUnitStack>> GetArmy() const override
        {
            std::vector<std::shared_ptr<IUnitStack>> army;
            if (Units != nullptr)
                for (const auto& stack : *Units)
                    army.push_back(stack);
            return army;
        }

        int GetUnitLevel(const IUnitTemplate*) const override { return 1; }
        // No preferred army slot.
        int GetUnitPosition(const IUnitTemplate*) const override { return -1; }

        // The side's army stacks in army order; none until the builder sets it (it may be
        // an army's own list).
        std::shared_ptr<StackList> Units;

    private:
        std::shared_ptr<IZelvanPlayer> m_Player;
        bool m_PersistLoses = false;
        bool m_ShowHero = true;
        int32_t m_MaxArmySize = 0;
        int64_t m_PlayerArmyScore = 0;
        Engine::Transform* m_SpellOrigin = nullptr;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
