#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardScreens/CardInfoScreenData.h"
#include "game/CardScreens/LockedCardsPanel.h"
#include "game/CardScreens/PlayerSpellLibraryPanel.h"

namespace Scripts::Runtime::Player
{
    class IPlayerSpellBook;
}
namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::CardScreens
{
    // The spell tab: the owned spell cards by rarity and the ones not owned yet by the rank that
    // unlocks them; either opens the card info popup, which pages through the owned ones.
    class SpellsPanel : public Engine::Behaviour<SpellsPanel>,
                        public Boothstrap::IInitializableContext,
                        public Korvel::Framework::Core::IStarteable,
                        public INavigationIndexChangedHandler
    {
    public:
        ENGINE_DECLARE_BASES(SpellsPanel, Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable);

        Engine::ObjectRef<PlayerSpellLibraryPanel> SpellCards;
        Engine::ObjectRef<LockedCardsPanel> LockedSpells;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override { FillCards(); }

        void FillCards();
        // The owned spell's view at that position.
        CardNavigationItem OnIndexChanged(int index) override;

    private:
        void InfoClicked(HeroSpellCardPrefab* view, const std::shared_ptr<Spells::ZelvanSpellCard>& card);
        void LockedClicked(LockedCardPrefab* view, int32_t id);
        void PopupClosed();
        void SpellUpgraded(const std::shared_ptr<Spells::ZelvanSpellCard>& card);

        Scripts::Runtime::Player::IPlayerSpellBook* m_SpellBook = nullptr;
        Spells::IZelvanSpellCardService* m_SpellCardService = nullptr;
        Scripts::Runtime::Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };
} // namespace Scripts::Runtime::CardScreens
