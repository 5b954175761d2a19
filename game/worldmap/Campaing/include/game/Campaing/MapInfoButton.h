/*
 * Puts a button with an icon on the map screen. The game context comes in through Initialize and
 * the icon's asset reference through Setup, while OnClicked takes the click. The screen locator
 * and the icon's handle are kept as members between those calls.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/IMapInfoButton.h"

#include <memory>

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
    // Declared only, which is enough for a shared_ptr member; code that creates the sprite needs
    // its full definition.
    template <typename TTarget> class AddressableSprite;
} // namespace Scripts::Runtime::Screens

namespace Scripts::Runtime::Campaing
{
    // The map screen's way to the map info popup, showing the current campaign's icon.
    class MapInfoButton final : public Engine::Behaviour<MapInfoButton, Korvel::Framework::Screens::ScreenWidget>,
                                public Map::IMapInfoButton,
                                public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> m_CampaignIcon;
        Engine::ObjectRef<Engine::UI::Button> Button;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // Returns a task, so a caller that needs the icon in place must await it.
        Engine::Task<> Setup(const Engine::AssetRef& reference) override;
        void OnClicked();

        static Engine::SceneObject* Build(Engine::SceneObject* parent);

    private:
        // Not owned, and null until assigned.
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        // Transient, so a copied button starts without this handle.
        Engine::Transient<std::shared_ptr<Screens::AddressableSprite<Engine::UI::Image>>> m_Icon;
    };
} // namespace Scripts::Runtime::Campaing
