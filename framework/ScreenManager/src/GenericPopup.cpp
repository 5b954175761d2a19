/*
 * Drives one popup that serves as a confirmation, toast, notice, rating request or two-action
 * choice. Callers chain the setters, with SetType first, because it hides the parts and restores
 * the closing default that later setters change. Start wires the buttons to the click handlers,
 * which run the stored action and then ask the manager to close the top popup. Parts are optional:
 * a reference that is not set is passed over.
 */
#include "framework/ScreenManager/GenericPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/ScreenManager/IScreenManager.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::ScreenManager::GenericPopup
{
    namespace
    {
        template <typename T> void Show(const Engine::ObjectRef<T>& part, bool shown)
        {
            if (T* object = part.Get())
                object->Owner()->SetActive(shown);
        }

        void Write(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (auto* target = text.Get())
                target->SetText(value);
        }

        void Listen(const Engine::ObjectRef<Engine::UI::Button>& button, std::function<void()> click)
        {
            if (auto* target = button.Get())
                target->onClick.AddListener(std::move(click));
        }
    } // namespace

    void GenericPopup::Start()
    {
        BasePopupScreen::Start();
        // Yes and Confirm share one handler, so SetConfirmAction covers both layouts.
        Listen(YesButton, [this] { Confirm1ActionClick(); });
        Listen(ConfirmButton, [this] { Confirm1ActionClick(); });
        Listen(NoButton, [this] { DeclineActionClick(); });
        Listen(Confirm2Button, [this] { Confirm2ActionClick(); });
        Listen(RateUsButton, [this] { RateUsClick(); });
    }

    // Starts from a blank popup: the caption, description, icon and buttons are hidden, then the
    // buttons of the type come back. The stored actions are not touched, so a popup used again
    // keeps those that are not set anew.
    GenericPopup& GenericPopup::SetType(GenericPopupType type)
    {
        Show(Caption, false);
        Show(Description, false);
        Show(Icon, false);
        for (const auto* button : {&YesButton, &NoButton, &ConfirmButton, &Confirm2Button, &RateUsButton})
            Show(*button, false);
        Type = type;
        switch (type)
        {
        case GenericPopupType::Confirm:
            Show(YesButton, true);
            Show(NoButton, true);
            // Default captions, which SetConfirmButtonCaption and SetDeclineButtonCaption can
            // replace if called later.
            Write(YesButtonButtonCaption, "Yes");
            Write(NoButtonButtonCaption, "No");
            break;
        // A toast shows no buttons, so none of the click handlers can close it.
        case GenericPopupType::Toast:
            break;
        case GenericPopupType::Ok:
            Show(ConfirmButton, true);
            break;
        case GenericPopupType::RateUs:
            Show(RateUsButton, true);
            break;
        case GenericPopupType::TwoActions:
            Show(ConfirmButton, true);
            Show(Confirm2Button, true);
            break;
        }
        // Undoes an earlier SetConfirmClose(false), which must therefore come after SetType.
        m_confirmClose = true;
        return *this;
    }

    // Shows the caption as well as filling it, since SetType hid it. SetDescription and SetIcon
    // work the same way.
    GenericPopup& GenericPopup::SetCaption(const std::string& text)
    {
        Show(Caption, true);
        Write(Caption, text);
        return *this;
    }

    GenericPopup& GenericPopup::SetDescription(const std::string& text)
    {
        Show(Description, true);
        Write(Description, text);
        return *this;
    }

    GenericPopup& GenericPopup::SetIcon(std::shared_ptr<Engine::Render::Sprite> sprite)
    {
        Show(Icon, true);
        if (auto* icon = Icon.Get())
            icon->SetSprite(std::move(sprite));
        return *this;
    }

    // Governs both confirm buttons; declining, rating and going back close the popup regardless.
    GenericPopup& GenericPopup::SetConfirmClose(bool confirmClose)
    {
        m_confirmClose = confirmClose;
        return *this;
    }

    GenericPopup& GenericPopup::SetConfirmButtonCaption(const std::string& text)
    {
        // The target depends on the type set so far: the Yes button for Confirm, the Confirm
        // button for the others. Called before SetType, it would go by the previous type.
        Write(Type == GenericPopupType::Confirm ? YesButtonButtonCaption : ConfirmButtonCaption, text);
        return *this;
    }

    GenericPopup& GenericPopup::SetDeclineButtonCaption(const std::string& text)
    {
        Write(NoButtonButtonCaption, text);
        return *this;
    }

    GenericPopup& GenericPopup::SetSecondConfirmButtonCaption(const std::string& text)
    {
        Write(Confirm2ButtonCaption, text);
        return *this;
    }

    GenericPopup& GenericPopup::SetConfirmAction(std::function<void()> action)
    {
        CONFIRM_ACTION = std::move(action);
        return *this;
    }

    GenericPopup& GenericPopup::SetSecondConfirmAction(std::function<void()> action)
    {
        CONFIRM_2_ACTION = std::move(action);
        return *this;
    }

    GenericPopup& GenericPopup::SetDeclineAction(std::function<void()> action)
    {
        DECLINE_ACTION = std::move(action);
        return *this;
    }

    // Closes whichever popup is on top of the manager's list at that moment. Without a manager
    // nothing happens.
    void GenericPopup::CloseLast()
    {
        if (auto* manager = Manager())
            manager->CloseLastPopup();
    }

    void GenericPopup::Confirm1ActionClick()
    {
        if (CONFIRM_ACTION)
            CONFIRM_ACTION();
        // Read after the action has run, so the action itself can call SetConfirmClose(false) to
        // keep the popup open.
        if (m_confirmClose)
            CloseLast();
    }

    void GenericPopup::Confirm2ActionClick()
    {
        if (CONFIRM_2_ACTION)
            CONFIRM_2_ACTION();
        if (m_confirmClose)
            CloseLast();
    }

    void GenericPopup::DeclineActionClick()
    {
        // The action runs while the popup is still open, before its closing animation starts.
        if (DECLINE_ACTION)
            DECLINE_ACTION();
        CloseLast();
    }

    void GenericPopup::RateUsClick()
    {
        // Listeners hear of the click before the popup begins to close.
        OnRateUsClick.Invoke(this);
        // No browser here: the address is logged where the store page would open.
        LoggingConfiguration::GetLogger<GenericPopup>().Debug("Open {}", StoreAddress + ApplicationId);
        CloseLast();
    }

    // Going back counts as declining, so the caller gets an answer on this route too.
    void GenericPopup::Back()
    {
        if (DECLINE_ACTION)
            DECLINE_ACTION();
        CloseLast();
    }
} // namespace Korvel::Framework::ScreenManager::GenericPopup
