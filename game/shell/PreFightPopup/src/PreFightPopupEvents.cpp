/*
 * Relays the popup's class-wide show and hide notifications to its own two events. The constructor
 * subscribes both handlers and the destructor removes them; in between, a handler turns the popup
 * and its screen data into a PreFightPopupShowing and passes it on.
 */
#include "game/PreFightPopup/PreFightPopupEvents.h"

#include "game/Combat/BattleSourceData.h"

namespace Scripts::Screens::Popups
{
    namespace
    {
        Scripts::Runtime::Map::PreFightPopupShowing ShowingOf(PreFightPopup* popup,
                                                              const PreFightPopup::PreFightScreenData& data)
        {
            Scripts::Runtime::Map::PreFightPopupShowing showing;
            // Without a popup or an overlay the field keeps its default value.
            if (popup != nullptr && popup->MiddlePanelOverlay)
                showing.MiddlePanelOverlay = popup->MiddlePanelOverlay->Owner();
            showing.IsMap = data.BattleSourceData != nullptr && data.BattleSourceData->IsMap();
            return showing;
        }
    } // namespace

    PreFightPopupEvents::PreFightPopupEvents()
    {
        PreFightPopup::SubscribeOnShowed({this, &PreFightPopupEvents::Showed});
        PreFightPopup::SubscribeOnHiden({this, &PreFightPopupEvents::Hiden});
    }

    PreFightPopupEvents::~PreFightPopupEvents()
    {
        // The same object and method pairs as in the constructor, so no notification reaches this
        // object once it is gone.
        PreFightPopup::UnsubscribeOnShowed({this, &PreFightPopupEvents::Showed});
        PreFightPopup::UnsubscribeOnHiden({this, &PreFightPopupEvents::Hiden});
    }

    void PreFightPopupEvents::Showed(PreFightPopup* popup, const PreFightPopup::PreFightScreenData& data)
    {
        m_Showed.Invoke(ShowingOf(popup, data));
    }

    void PreFightPopupEvents::Hiden(PreFightPopup* popup, const PreFightPopup::PreFightScreenData& data)
    {
        m_Hiden.Invoke(ShowingOf(popup, data));
    }
} // namespace Scripts::Screens::Popups
