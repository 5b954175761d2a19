#pragma once

#include "engine/core/Component.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Prefabs/HeroArmyCardSlot.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
    class IPlayerHeroes;
} // namespace Scripts::Runtime::Player

namespace Scripts::UI::Prefabs
{
    // The unit picker of one army slot: the player's army cards, strongest first under the
    // battle's modifications. Picking an enabled card refills the slot, raising its events.
    class UnitCardSelector : public Engine::Behaviour<UnitCardSelector>,
                             public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(UnitCardSelector, Scripts::Runtime::Boothstrap::IInitializableContext);

        using Modifications = std::vector<UnitStackCardPrefab::Modification>;
        using Refreshed = std::function<void(UnitStackCardPrefab*)>;

        struct Entry
        {
            Scripts::Runtime::Player::ArmyStackCard Card;
            float Power = 0;
            // A unit the battle bars cannot be picked.
            bool Enabled = true;
            bool InHeroArmy = false;
        };

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        void SetModificators(Modifications modifications);
        // Opens for the slot; `refreshed` runs on the card view once a card is placed.
        void ShowSelectorFor(HeroArmyCardSlot* slot, Refreshed refreshed, Modifications modifications);
        // Marks the cards in the current hero's army.
        void RefreshFilled();
        void Hide();

        // Empties the slot and fills it with the card of that id; false when the card is not
        // listed or not enabled, or no slot is open.
        bool Pick(int32_t cardId);

        HeroArmyCardSlot* OpenSlot() const { return m_Slot.Get(); }
        const std::vector<Entry>& Entries() const { return *m_Entries; }

    private:
        Scripts::Runtime::Player::IPlayerArmy* m_Army = nullptr;
        Scripts::Runtime::Player::IPlayerHeroes* m_Heroes = nullptr;
        Scripts::AI::Power::IPowerCalculatorService* m_Power = nullptr;
        Modifications m_Modifications;
        Engine::ObjectRef<HeroArmyCardSlot> m_Slot;
        Engine::Transient<Refreshed> m_Refreshed;
        Engine::Transient<std::vector<Entry>> m_Entries;
    };
} // namespace Scripts::UI::Prefabs
