/*
 * Keeps a cached list of hero spells in step with the owned spell cards, rebuilding the whole list
 * at start and on each spell card change it hears of. The cards themselves are fetched from the
 * service on demand. Initialize has to come before OnStart, because the refresh reads through the
 * service pointer that Initialize sets.
 */
#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/PlayerSpellBook/IPlayerSpellBook.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}

namespace Scripts::Runtime::Player
{
    // The spell book over the spell card service. Each refresh makes new spell objects: holders of
    // the old list keep the old ones.
    class PlayerSpellBookService final : public IPlayerSpellBook,
                                         public Boothstrap::IInitializableContext,
                                         public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(PlayerSpellBookService, IPlayerSpellBook, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Listens to the spell card changes.
        void Initialize(Spells::IZelvanSpellCardService& spellCards);
        void DeInitialize() override;
        void OnStart() override { Refresh(); }

        std::vector<std::shared_ptr<Spells::ZelvanSpellCard>> PlayerSpellCards() override;
        // The reference is to the member itself, so the next refresh changes what it shows; copy
        // the vector to keep the old list.
        const std::vector<std::shared_ptr<Spells::DynamicHeroSpell>>& PlayerSpells() const override
        {
            return m_PlayerSpells;
        }

    private:
        void Refresh();
        void OnSpellCardChanged(Scripts::Events::CardChangeArgs change);

        std::vector<std::shared_ptr<Spells::DynamicHeroSpell>> m_PlayerSpells;
        // Not owned. It is null until Initialize and stays set after DeInitialize, so the service
        // has to outlive the reads and refreshes.
        Spells::IZelvanSpellCardService* m_SpellCardService = nullptr;
        Korvel::Framework::Core::MessageSubscriptions m_Listening;
    };
} // namespace Scripts::Runtime::Player
