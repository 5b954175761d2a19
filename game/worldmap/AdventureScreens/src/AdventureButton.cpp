/*
 * Puts an entry to the adventure mode on a screen and keeps its look in step with two separate
 * conditions, the remote switch and the unlock state. Both are read anew on each show, so a later
 * change appears only at the next RefreshVisuals. Clicks are shared out: an interactable enter
 * button leads to the main popup, or straight into a run in progress, while a click on the widget
 * with the button locked opens a popup that tells the reason.
 */
#include "game/AdventureScreens/AdventureButton.h"

#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IWidgetProvider.h"
#include "game/Adventure/IAdventureService.h"
#include "game/AdventureScreens/AdventureMainPopup.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/RemoteConfig/RemoteConfiguration.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"

#include <stdexcept>

namespace Scripts::Runtime::AdventureScreens
{
    namespace
    {
        void SetActive(const Engine::ObjectRef<Engine::SceneObject>& visuals, bool active)
        {
            if (Engine::SceneObject* object = visuals.Get())
                object->SetActive(active);
        }
    } // namespace

    // Either service may be absent: the pointers are stored unchecked, and the methods that use
    // them test for null.
    void AdventureButton::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_AdventureService = context.ServiceLocator().Get<Adventure::IAdventureService>();
        *m_RemoteConfigService = context.ServiceLocator().Get<RemoteConfig::IZelvanRemoteConfigService>();
        if (Engine::UI::Button* button = m_EnterButton.Get())
            button->onClick.AddListener(Engine::Delegate<void()>(this, &AdventureButton::OnEnterClicked));
    }

    // The listener is found by an equal delegate, so object and method here must match those given
    // in Initialize.
    void AdventureButton::DeInitialize()
    {
        if (Engine::UI::Button* button = m_EnterButton.Get())
            button->onClick.RemoveListener(Engine::Delegate<void()>(this, &AdventureButton::OnEnterClicked));
    }

    void AdventureButton::OnShow(bool isOnTop)
    {
        // Comes before the base class's show, so the visuals are already current when that runs.
        RefreshVisuals();
        ScreenWidget::OnShow(isOnTop);
    }

    void AdventureButton::RefreshVisuals()
    {
        const RemoteConfig::RemoteConfiguration* config =
            *m_RemoteConfigService != nullptr ? (*m_RemoteConfigService)->Config() : nullptr;
        const bool enabled = config != nullptr && config->AdventureEnabled;
        // Each pair has one side on and the other off. A missing configuration counts as disabled,
        // a missing service as locked.
        SetActive(m_EnabledVisuals, enabled);
        SetActive(m_DisabledVisuals, !enabled);
        const bool unlocked = *m_AdventureService != nullptr && (*m_AdventureService)->IsUnlocked();
        SetActive(m_UnlockedVisuals, unlocked);
        SetActive(m_LockedVisuals, !unlocked);
        // This flag also decides who answers a click: OnPointerClick gives the lock reason only
        // while it is off.
        if (Engine::UI::Button* button = m_EnterButton.Get())
            button->SetInteractable(unlocked);
    }

    std::string AdventureButton::LockReason() const
    {
        const RemoteConfig::RemoteConfiguration* config =
            *m_RemoteConfigService != nullptr ? (*m_RemoteConfigService)->Config() : nullptr;
        if (config == nullptr || !config->AdventureEnabled || *m_AdventureService == nullptr)
            return "The adventure is closed for now. Come back later.";
        // A rank of 3 gives "Reach arena 3 to open the adventure."; zero or less names no arena
        // and falls through to the general text.
        if (const int32_t arena = (*m_AdventureService)->GetUnlockArenaRank(); arena > 0)
            return "Reach arena " + std::to_string(arena) + " to open the adventure.";
        return "The adventure opens once its conditions are met.";
    }

    void AdventureButton::OnPointerClick(Engine::Input::PointerEvent&)
    {
        // The enter button answers an open mode; a locked one is answered here.
        Engine::UI::Button* button = m_EnterButton.Get();
        if (button == nullptr || button->Interactable())
            return;
        Korvel::Framework::Screens::IWidgetProvider* provider = GetWidgetProvider();
        Korvel::Framework::Screens::IScreenHolder* holder = provider != nullptr ? provider->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            return;
        Screens::GenericZelvanScreenData data;
        data.Type = Korvel::Framework::Screens::GenericPopupType::Ok;
        data.Caption = "Adventure locked";
        data.Description = LockReason();
        holder->Show(Screens::GenericZelvanPopup::ID, std::move(data), true);
    }

    void AdventureButton::OnEnterClicked()
    {
        EnterAsync().Forget();
    }

    Engine::Task<> AdventureButton::EnterAsync()
    {
        Adventure::IAdventureService* adventure = *m_AdventureService;
        if (adventure == nullptr)
            co_return;
        if (!adventure->IsAdventureInProgress())
        {
            Korvel::Framework::Screens::IWidgetProvider* provider = GetWidgetProvider();
            Korvel::Framework::Screens::IScreenHolder* holder =
                provider != nullptr ? provider->GetScreenHolder() : nullptr;
            // OnPointerClick ignores a missing holder, but entering without one is treated as a
            // programming error.
            if (holder == nullptr)
                throw std::logic_error("AdventureButton is on no screen");
            holder->Show(AdventureMainPopup::ID, true);
            co_return;
        }
        // A run in progress is entered directly, with no popup in between.
        co_await adventure->EnterAdventureAsync(DestroyToken());
    }
} // namespace Scripts::Runtime::AdventureScreens
