/*
 * Declares a message popup that callers fill in before showing: a layout type, texts, an icon and
 * one callback for each of the confirm, second confirm and decline buttons. The setters return a
 * popup reference, so calls can be chained. Opening, fading and waiting for the close come from
 * the base popup, while this class adds its own Start and Back and the click handlers.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "framework/ScreenManager/BasePopupScreen.h"
#include "framework/Screens/GenericPopupType.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::Render
{
    // Forward declarations are enough, since this header only holds references and shared pointers
    // to these types.
    struct Sprite;
}
namespace Engine::UI
{
    class Button;
    class Image;
    class Text;
} // namespace Engine::UI

namespace Korvel::Framework::ScreenManager::GenericPopup
{
    // The screen stack's generic popup shares these layouts.
    using Korvel::Framework::Screens::GenericPopupType;

    // A ready-made message popup of the older manager. Any button may be missing; the
    // setters skip texts and icons that are missing too.
    class GenericPopup : public Engine::Behaviour<GenericPopup, BasePopupScreen>
    {
    public:
        GenericPopupType Type = GenericPopupType::Confirm;
        Engine::ObjectRef<Engine::UI::Text> Caption, Description;
        Engine::ObjectRef<Engine::UI::Image> Icon;
        // The actions start as empty lambdas because calling an empty std::function throws; a
        // button without a configured action then does nothing.
        std::function<void()> CONFIRM_ACTION = [] {};
        std::function<void()> CONFIRM_2_ACTION = [] {};
        std::function<void()> DECLINE_ACTION = [] {};
        Engine::ObjectRef<Engine::UI::Text> ConfirmButtonCaption, Confirm2ButtonCaption, YesButtonButtonCaption,
            NoButtonButtonCaption;
        Engine::ObjectRef<Engine::UI::Button> YesButton, NoButton, ConfirmButton, Confirm2Button, RateUsButton;
        // The store's application-details address; the application's identifier follows it.
        std::string StoreAddress = "market://details?id=";
        // Empty until set; without it the address above names no application.
        std::string ApplicationId;
        // Static, so one subscription hears every popup of this class; the argument tells which
        // one was clicked. Handlers stay subscribed after a popup is destroyed.
        static inline Engine::Event<GenericPopup*> OnRateUsClick;

        GenericPopup& SetType(GenericPopupType type);
        GenericPopup& SetCaption(const std::string& text);
        GenericPopup& SetDescription(const std::string& text);
        GenericPopup& SetIcon(std::shared_ptr<Engine::Render::Sprite> sprite);
        GenericPopup& SetConfirmClose(bool confirmClose);
        GenericPopup& SetConfirmButtonCaption(const std::string& text);
        GenericPopup& SetDeclineButtonCaption(const std::string& text);
        GenericPopup& SetSecondConfirmButtonCaption(const std::string& text);
        GenericPopup& SetConfirmAction(std::function<void()> action);
        GenericPopup& SetSecondConfirmAction(std::function<void()> action);
        GenericPopup& SetDeclineAction(std::function<void()> action);

        void Confirm1ActionClick();
        void Confirm2ActionClick();
        void DeclineActionClick();
        void RateUsClick();
        void Back() override;

        void Start() override;

    private:
        void CloseLast();

        bool m_confirmClose = true;
    };
} // namespace Korvel::Framework::ScreenManager::GenericPopup
