#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/render/Sprite.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Components/FillBar.h"
#include "framework/Components/TextAditionAnimationScript.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <memory>
#include <string>

namespace Engine
{
    class Transform;
}

namespace Scripts::Runtime::Timers
{
    class ITimer;
    class ITimersManager;
} // namespace Scripts::Runtime::Timers

namespace Scripts::Runtime::Notifications
{
    class ILocalNotificationService;
}

namespace Scripts::Runtime::ChestSlots
{
    // The bar of the kill-filled chest: battles add to it, a full bar offers the chest, and a
    // claim locks it for LockInterval on a persistent timer named after the bar's object. When
    // the lock runs out the bar empties and its owner is told.
    class ChestFillBar
        : public Engine::Behaviour<ChestFillBar, Korvel::Framework::Components::FillBar<
                                                     Korvel::Framework::Components::TexMeshAdditionAnimationScript>>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ChestFillBar, Boothstrap::IInitializableContext);

        static constexpr const char* TimerPrefix = "KillerChestTimer_";
        static constexpr int32_t LockNotificationId = 1862;
        static constexpr const char* ClaimLabel = "Claim";
        static constexpr float IconAcceleration = 0.5f;

        // Designer fields.
        Engine::ObjectRef<Engine::UI::Button> ClaimButton;
        Engine::ObjectRef<Engine::UI::Image> IconImage;
        Engine::ObjectRef<Engine::UI::Image> FillerIconImage;
        std::shared_ptr<Engine::Render::Sprite> FillerIcon;
        Engine::TimeSpan LockInterval = Engine::TimeSpan::FromHours(4);
        int32_t ValueToFill = 10;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // Picks up a lock timer that outlived the last session.
        void OnStart();

        std::string TimerId() const;
        bool Filled() const;
        bool Locked() const;
        bool Claimed() const { return *m_Calimed; }
        const std::shared_ptr<Timers::ITimer>& Timer() const { return *m_MyTimer; }

        void Setup(std::shared_ptr<Engine::Render::Sprite> chestIcon, int32_t value);
        // Counts fly in as icons from the parent of animateFrom when the bar is shown.
        void AddCount(int32_t count, Engine::Transform* animateFrom);
        void AddCount(int32_t count, bool animate);
        void CheckFill();
        void Click();
        void Claim();
        void Reset();

        Engine::Event<std::shared_ptr<Engine::Render::Sprite>>& OnClaimClicked() { return *m_OnClaimClicked; }
        Engine::Event<>& OnClicked() { return *m_OnClicked; }
        Engine::Event<>& OnExpired() { return *m_OnExpired; }
        Engine::Event<>& OnChestFilled() { return *m_OnChestFilled; }

    private:
        void SetupTimer(const std::shared_ptr<Timers::ITimer>& timer);
        void OnRemainingTimeUpdate(Timers::ITimer& timer, Engine::TimeSpan remaining);
        void MyTimerExpired(Timers::ITimer& timer, Engine::TimeSpan span);
        void ShowClaimButton(bool shown);

        Engine::Transient<std::shared_ptr<Timers::ITimer>> m_MyTimer;
        Engine::Transient<bool> m_Calimed;
        Engine::Transient<Timers::ITimersManager*> m_TimersManager;
        Engine::Transient<Notifications::ILocalNotificationService*> m_LocalNotifications;
        Engine::Transient<Engine::Event<std::shared_ptr<Engine::Render::Sprite>>> m_OnClaimClicked;
        Engine::Transient<Engine::Event<>> m_OnClicked;
        Engine::Transient<Engine::Event<>> m_OnExpired;
        Engine::Transient<Engine::Event<>> m_OnChestFilled;
    };
} // namespace Scripts::Runtime::ChestSlots
