#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/Notifications/MiniNotification.h"
#include "game/Notifications/MiniNotificationType.h"

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Notifications
{
    class IMiniNotificationsService;
}

namespace Scripts::Runtime::Screens
{
    // The look of a badge: its kind's colour behind the count.
    class MiniNotificationPrefab final : public Engine::Behaviour<MiniNotificationPrefab>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> ColorBackground;
        Engine::ObjectRef<Engine::UI::Text> CountTest;

        void SetNotification(const Notifications::MiniNotification& notif);
    };

    // A badge of one kind on a button or panel: shown while its count is 1 or more, following
    // the count while its screen is shown and catching up when the screen shows again.
    class MiniNotificationsReciever final
        : public Engine::Behaviour<MiniNotificationsReciever, Korvel::Framework::Screens::ScreenWidget>,
          public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        // Where the badge is made.
        Engine::ObjectRef<Engine::SceneObject> Parent;
        Engine::ObjectRef<MiniNotificationPrefab> NotifPrefab;
        Engine::AssetLink<Notifications::MiniNotificationType> Type;
        // Optional: a press clears the kind's count.
        Engine::ObjectRef<Engine::UI::Button> ClearEvent;

        // Makes the badge from its template.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void Clear();
        void CheckNotifications();

        // None until initialized with a template.
        MiniNotificationPrefab* CounInstance() const { return m_CounInstance->Get(); }

    protected:
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void OnNotificationChange(Notifications::IMiniNotificationsService& sender,
                                  const Notifications::MiniNotification& notification);

        Engine::Transient<Notifications::IMiniNotificationsService*> m_MiniNotifficationService;
        Engine::Transient<Engine::ObjectRef<MiniNotificationPrefab>> m_CounInstance;
    };
} // namespace Scripts::Runtime::Screens
