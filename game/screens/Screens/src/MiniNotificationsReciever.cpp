/*
 * Shows a badge with the count of one notification type and lets a button clear it. Initialize
 * fetches the service, creates the badge and hooks up the button; OnShow and OnHide bracket the
 * time in which service changes are followed. Every refresh goes through CheckNotifications, which
 * reads the current state from the service instead of relying on the data sent with the event.
 */
#include "game/Screens/MiniNotificationsReciever.h"

#include "engine/core/SceneObject.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Notifications/IMiniNotificationsService.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    // Background and text are each optional, and a notification without a type leaves the
    // background colour as it was.
    void MiniNotificationPrefab::SetNotification(const Notifications::MiniNotification& notif)
    {
        if (auto* background = ColorBackground.Get(); background != nullptr && notif.Type != nullptr)
            background->SetColor(notif.Type->Color);
        if (auto* text = CountTest.Get())
            text->SetText(std::to_string(notif.Count));
    }

    void MiniNotificationsReciever::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_MiniNotifficationService = context.ServiceLocator().Get<Notifications::IMiniNotificationsService>();
        // If no badge could be made, m_CounInstance stays unset and CheckNotifications returns
        // early.
        if (MiniNotificationPrefab* made = Engine::Instantiate(NotifPrefab.Get(), Parent.Get()))
        {
            made->Owner()->GetTransform()->SetLocalPosition({0, 0, 0});
            *m_CounInstance = made;
        }
        if (auto* button = ClearEvent.Get())
            button->onClick.AddListener({this, &MiniNotificationsReciever::Clear});
    }

    void MiniNotificationsReciever::DeInitialize()
    {
        // Takes the same object and method pair that Initialize added, which is what identifies
        // the listener.
        if (auto* button = ClearEvent.Get())
            button->onClick.RemoveListener({this, &MiniNotificationsReciever::Clear});
    }

    void MiniNotificationsReciever::OnShow(bool isOnTop)
    {
        ScreenWidget::OnShow(isOnTop);
        // Changes made while the screen was hidden raised no call here, so the badge is brought up
        // to date before listening starts.
        CheckNotifications();
        if (auto* service = *m_MiniNotifficationService)
            service->OnNotificationChange().Add({this, &MiniNotificationsReciever::OnNotificationChange});
    }

    void MiniNotificationsReciever::OnHide(bool stayOnStack, bool isOnTop)
    {
        ScreenWidget::OnHide(stayOnStack, isOnTop);
        if (auto* service = *m_MiniNotifficationService)
            service->OnNotificationChange().Remove({this, &MiniNotificationsReciever::OnNotificationChange});
    }

    void MiniNotificationsReciever::OnNotificationChange(Notifications::IMiniNotificationsService& sender,
                                                         const Notifications::MiniNotification& notification)
    {
        (void)sender;
        const Notifications::MiniNotificationType* type = Type.Get();
        // Types are compared by value, so two separate objects that describe the same type match.
        // Changes of other types are ignored.
        if (type != nullptr && notification.Type != nullptr && *notification.Type == *type)
            CheckNotifications();
    }

    void MiniNotificationsReciever::CheckNotifications()
    {
        MiniNotificationPrefab* badge = CounInstance();
        if (badge == nullptr)
            return;
        auto* service = *m_MiniNotifficationService;
        const Notifications::MiniNotificationType* type = Type.Get();
        const Notifications::MiniNotification* notification =
            service != nullptr && type != nullptr ? service->GetNotification(*type) : nullptr;
        // A missing service, type or notification counts as nothing to show, and so does a count
        // of 0; a count of 1 already shows the badge.
        if (notification == nullptr || notification->Count < 1)
        {
            badge->Owner()->SetActive(false);
            return;
        }
        badge->Owner()->SetActive(true);
        badge->SetNotification(*notification);
    }

    // Asks the service to clear this type and does not touch the badge itself.
    void MiniNotificationsReciever::Clear()
    {
        auto* service = *m_MiniNotifficationService;
        if (service != nullptr && Type.Get() != nullptr)
            service->ClearNotifications(*Type.Get());
    }
} // namespace Scripts::Runtime::Screens
