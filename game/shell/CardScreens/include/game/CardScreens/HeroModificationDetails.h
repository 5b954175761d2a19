/*
 * Gathers the clicks made on a hero's stats page and passes them outward as two events, so the
 * inline handlers here change nothing on the hero themselves. A stat click arrives from the stats
 * panel and leaves as a bare stat number; rank-up requests from two entry points meet in one
 * event, told apart by its flag. The hero on show is kept as a plain pointer that listeners can
 * read back through the getter.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardScreens/HeroLevelUpStatsPanel.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/CardWidgets/HeroLevelDetails.h"
#include "game/CardWidgets/RankStars.h"
#include "game/CardWidgets/UnitUpgradePanel.h"
#include "game/Screens/AddressableImage.h"

#include <memory>

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::CardScreens
{
    // The stats page of the hero card popup: header, level, rank stars, stat points and the
    // rank-up with the next rank's level cap.
    class HeroModificationDetails : public Engine::Behaviour<HeroModificationDetails>,
                                    public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(HeroModificationDetails, Boothstrap::IInitializableContext);

        Engine::ObjectRef<Scripts::Runtime::Screens::HeroHeader> HeroHeader;
        Engine::ObjectRef<Scripts::Runtime::Screens::HeroLevelDetails> LevelDetails;
        Engine::ObjectRef<Scripts::Runtime::Screens::RankStars> HeroStars;
        Engine::ObjectRef<HeroLevelUpStatsPanel> LevelUpStats;
        Engine::ObjectRef<Engine::UI::Image> HeroType;
        Engine::ObjectRef<Scripts::Runtime::Screens::UnitUpgradePanel> UpgradeDetails;
        Engine::ObjectRef<Engine::UI::Text> MaxLevelIncreaseInfoText;
        // What the tutorials frame.
        Engine::ObjectRef<Engine::UI::LayoutRect> LevelRow;
        // The {0} takes the level cap: with a cap of 30 the text reads "Next rank: level cap 30".
        Korvel::Framework::Localization::LocalizedTermId MaxLevelIncreaseInfoTerm{"Info/Max_level_increase",
                                                                                  "Next rank: level cap {0}"};

        // Carries the stat number unchanged, in the numbering IHeroCardInfoListener uses, so 3
        // means luck.
        Engine::Event<int> OnStatAdd;
        // The flag: a free rank-up.
        Engine::Event<bool> OnUpgradeClicked;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void SetDetails(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero);
        // A tutorial ranks the hero up free; a control never does.
        void UpgradeClick(bool freeUpgrade) { OnUpgradeClicked.Invoke(freeUpgrade); }
        // Null until a hero has been set, so check it before use.
        External_Assets::HexCombat::Scripts::Core::IPlayerHero* Hero() const { return hero; }

    private:
        // Takes no argument and fixes the flag to false, so a press of the button can never ask
        // for a free rank-up.
        void UpgradeButtonClicked() { OnUpgradeClicked.Invoke(false); }
        // Drops the panel pointer, since listeners of this page need only the number.
        void StatAdded(HeroLevelUpStatsPanel*, int stat) { OnStatAdd.Invoke(stat); }

        // Not owned: the hero has to outlive its display here.
        External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero = nullptr;
        Scripts::Runtime::Configuration::IZelvanConfiguration* m_HeroesConfiguration = nullptr;
        // Owned through the unique_ptr, so putting a new image in its place destroys the previous
        // one.
        Engine::Transient<std::unique_ptr<Scripts::Runtime::Screens::AddressableImage>> m_TypeIcon;
    };
} // namespace Scripts::Runtime::CardScreens
