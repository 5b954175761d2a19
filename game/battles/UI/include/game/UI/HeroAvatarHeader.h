#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/UI/HeroInfoPanel.h"

#include <optional>
#include <string>

namespace Scripts::UI
{
    // A side's hero over the battle, with its details folding out underneath. The card and
    // hero screens show it too; it sits beside the details panel it folds.
    class HeroAvatarHeader : public Engine::Behaviour<HeroAvatarHeader>
    {
    public:
        static constexpr float FoldTime = 0.2f;

        // Optional: the hero's portrait, name and level.
        Engine::ObjectRef<Scripts::Runtime::Screens::HeroHeader> Header;
        Engine::ObjectRef<Engine::Transform> SpellOrigin;
        Engine::ObjectRef<HeroInfoPanel> HeroInfo;
        // What the side is called over its hero, "You" or "Foe" as designed.
        Engine::ObjectRef<Engine::UI::Text> Caption;
        // The hero's avatar picture; hidden for a hero without one.
        Engine::ObjectRef<Engine::UI::Image> Avatar;

        // The hero of the set-up's side; the details fold away.
        void SetHero(const External_Assets::HexCombat::Scripts::Core::IPlayerSetup* playerSetup);
        // A hero outside battle; the details close at once.
        void SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, int playerNumber);
        // The caption names the side, for a battle that has no "you" and "foe"; an empty name
        // brings the designed caption back.
        void SetSideName(const std::string& name);
        // Folds the details to no height over `time`.
        void HideDetail(float time);
        // Fills the details and unfolds them, for a hero with a card (a definition id not 0).
        void ShowDetail();

        External_Assets::HexCombat::Scripts::Core::IPlayerHero* Hero() const { return m_Hero; }
        int PlayerNumber() const { return m_PlayerNumber; }

    private:
        void Show(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, int playerNumber);
        void FoldTo(float height, float time);

        External_Assets::HexCombat::Scripts::Core::IPlayerHero* m_Hero = nullptr;
        int m_PlayerNumber = -1;
        Engine::Transient<Engine::Tween> m_Fold;
        // The caption as designed, kept while a side's name stands in its place.
        std::optional<std::string> m_DesignedCaption;
    };
} // namespace Scripts::UI
