/*
 * Remembers which hero and player number were last given to SetHero, next to the label for the
 * hero's level.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}

namespace Scripts::Runtime::Screens
{
    // A hero's header on a result or card screen: so far its level.
    class HeroHeader : public Engine::Behaviour<HeroHeader>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> LevelText;

        void SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, int playerNumber);
        External_Assets::HexCombat::Scripts::Core::IPlayerHero* Hero() const { return m_Hero; }
        int PlayerNumber() const { return m_PlayerNumber; }

    private:
        // A plain pointer that keeps nothing alive; null until SetHero supplies a hero, so readers
        // of Hero() must allow for that.
        External_Assets::HexCombat::Scripts::Core::IPlayerHero* m_Hero = nullptr;
        int m_PlayerNumber = 0;
    };
} // namespace Scripts::Runtime::Screens
