#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}
namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Runtime::CardScreens
{
    // The badges of the hero popup: free stat points on the stats button, an ability the player
    // can level and pay for on the abilities button.
    class HeroNotificationsWidget : public Engine::Behaviour<HeroNotificationsWidget>,
                                    public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(HeroNotificationsWidget, Boothstrap::IInitializableContext);

        // All optional.
        Engine::ObjectRef<Engine::SceneObject> StatsNotification;
        Engine::ObjectRef<Engine::SceneObject> AbilitiesNotification;
        // The mark a tutorial turns on over the abilities button.
        Engine::ObjectRef<Engine::SceneObject> AbilitiesButtonNotification;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        void SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero);
        void EnableAbilitiesButtonNotification(bool enable);

    private:
        Scripts::Runtime::Player::IPlayerHeroes* m_HeroService = nullptr;
    };
} // namespace Scripts::Runtime::CardScreens
