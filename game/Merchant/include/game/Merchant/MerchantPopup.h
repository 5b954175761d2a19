/*
 * Declares the merchant's screen, which keeps no claim state of its own. Initialize fetches the
 * services, OnSetupBeforeShow picks the map, and Take writes a claim to the merchant service
 * before Refresh reads it back into the texts and buttons.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <array>
#include <cstdint>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
    class IMerchantService;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Merchant
{
    // The merchant of the loaded map and his three items (the free one, the one for an ad, the
    // one for currency); taking an item marks it claimed.
    class MerchantPopup : public Korvel::Framework::Screens::ScreenView<MerchantPopup>,
                          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(MerchantPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/MerchantPopup";
        // Sizes the item arrays here and the name and handler tables in the source file; an item's
        // index is also its reward index in the merchant service.
        static constexpr size_t ItemCount = 3;

        std::array<Engine::ObjectRef<Engine::UI::Text>, ItemCount> ItemTexts;
        std::array<Engine::ObjectRef<Engine::UI::Button>, ItemCount> TakeButtons;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Nothing to undo: Initialize looks up services and subscribes to nothing.
        void DeInitialize() override {}

        int32_t MapId() const { return m_MapId; }
        void Take(size_t item);
        // Wrappers without arguments, so that each button can be bound to a plain member function.
        void TakeFree() { Take(0); }
        void TakeAd() { Take(1); }
        void TakePaid() { Take(2); }
        void CloseClick() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;

    private:
        void Refresh();

        Map::IMapService* m_MapService = nullptr;
        Map::IMerchantService* m_MerchantService = nullptr;
        // Stays -1 until the popup is set up for showing; a negative id makes Take do nothing.
        int32_t m_MapId = -1;
    };
} // namespace Scripts::Runtime::Merchant
