/*
 * Adapts one event shape to another: Showed and Hiden take the popup and its screen data, the
 * parameters of PreFightPopup's ShowHandler, while listeners on the map side receive a
 * PreFightPopupShowing through the two events held here. Map code can therefore listen through the
 * interface without knowing the popup class.
 */
#pragma once

#include "game/Map/Extensions/IPreFightPopupEvents.h"
#include "game/PreFightPopup/PreFightPopup.h"

namespace Scripts::Screens::Popups
{
    // Passes every show and hide of the pre-fight popup on to the map's rules, while it lives.
    class PreFightPopupEvents final : public Scripts::Runtime::Map::IPreFightPopupEvents
    {
    public:
        ENGINE_DECLARE_BASES(PreFightPopupEvents, Scripts::Runtime::Map::IPreFightPopupEvents);

        PreFightPopupEvents();
        ~PreFightPopupEvents() override;
        PreFightPopupEvents(const PreFightPopupEvents&) = delete;
        PreFightPopupEvents& operator=(const PreFightPopupEvents&) = delete;

        // Hands out the member itself, so the reference is valid no longer than this object.
        Engine::Event<const Scripts::Runtime::Map::PreFightPopupShowing&>& OnShowed() override { return m_Showed; }
        Engine::Event<const Scripts::Runtime::Map::PreFightPopupShowing&>& OnHiden() override { return m_Hiden; }

    private:
        void Showed(PreFightPopup* popup, const PreFightPopup::PreFightScreenData& data);
        void Hiden(PreFightPopup* popup, const PreFightPopup::PreFightScreenData& data);

        Engine::Event<const Scripts::Runtime::Map::PreFightPopupShowing&> m_Showed;
        Engine::Event<const Scripts::Runtime::Map::PreFightPopupShowing&> m_Hiden;
    };
} // namespace Scripts::Screens::Popups
