#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/InsertionOrderedMap.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/DebugService/KeyAction.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::DebugService
{
    class DebugService;

    // One button of a group panel: a click dispatches its key action.
    class KeyActionButton : public Engine::Behaviour<KeyActionButton>
    {
    public:
        Engine::ObjectRef<Engine::UI::Button> m_Button;
        Engine::ObjectRef<Engine::UI::Text> m_Text;

        virtual void AddAction(std::shared_ptr<KeyAction> keyAction);
        const std::shared_ptr<KeyAction>& Action() const { return *m_KeyAction; }

    protected:
        void OnDestroy() override;

    private:
        void Dispatch();

        Engine::Transient<std::shared_ptr<KeyAction>> m_KeyAction;
    };

    // A button with the action's editable value beside it: an edit that ends with Return writes
    // the value back and runs the action.
    class ParametrisedKeyActionButton : public Engine::Behaviour<ParametrisedKeyActionButton, KeyActionButton>
    {
    public:
        Engine::ObjectRef<Engine::UI::TextInput> m_Input;

        void AddAction(std::shared_ptr<KeyAction> keyAction, IParametrisedDynamicAction& parametrised);

    protected:
        void OnDestroy() override;

    private:
        void EndEdit(const std::string& text);

        IDynamicParameter* m_Parameter = nullptr;
    };

    // A text line of a group panel.
    class KeyLabelView : public Engine::Behaviour<KeyLabelView>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> m_Text;

        void SetLabel(const KeyAction& keyAction);
    };

    // One group's panel: its name, then its labels and rows of buttons in registration order.
    class KeyGroupHolder : public Engine::Behaviour<KeyGroupHolder>
    {
    public:
        Engine::ObjectRef<KeyActionButton> m_KeyActionButtonTemplate;
        Engine::ObjectRef<ParametrisedKeyActionButton> m_KeyActionButtonWithParamaterTemplate;
        Engine::ObjectRef<KeyLabelView> m_KeyLabelTemplate;
        Engine::ObjectRef<Engine::SceneObject> m_ButtonSectionTemplate;
        Engine::ObjectRef<Engine::SceneObject> m_Content;
        Engine::ObjectRef<Engine::UI::Text> m_GroupName;
        int m_Width = 940;

        void SetGroupName(const std::string& groupKey);
        // A label ends the current row of buttons; the next button starts a new one below it.
        void AddChilds(const std::vector<std::shared_ptr<KeyAction>>& actions);
        // As tall as its content, as wide as m_Width.
        void Resize();

        const std::vector<Engine::ObjectRef<KeyActionButton>>& Buttons() const { return *m_Actions; }

    private:
        Engine::Transient<std::vector<Engine::ObjectRef<KeyActionButton>>> m_Actions;
    };

    // The developer menu: one panel per group of the debug service, scrolled, with close, back,
    // top and bottom buttons. It is hidden once set up; a re-show returns to where it was left.
    class DebugScreen : public Engine::Behaviour<DebugScreen>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/DebugScreen";

        Engine::ObjectRef<KeyGroupHolder> m_GroupTemplate;
        Engine::ObjectRef<Engine::UI::Button> m_CloseButton;
        Engine::ObjectRef<Engine::UI::Button> m_BackButton;
        Engine::ObjectRef<Engine::UI::Button> m_TopButton;
        Engine::ObjectRef<Engine::UI::Button> m_DownButton;
        Engine::ObjectRef<Engine::SceneObject> m_GroupContent;
        Engine::ObjectRef<Engine::UI::ScrollView> m_ScrollRect;
        Engine::ObjectRef<Engine::UI::Text> m_Log;

        void Init(DebugService& keysService);
        // Shows the screen; two frames later, once the layout has settled, the scroll position
        // goes back to where it was left.
        void Show();
        void Back() { Show(); }
        void CloseScreen();
        void Close() { CloseScreen(); }
        void GoOnTop();
        void GoToBottom();
        // Rebuilds every panel from the service's groups.
        void Refresh();
        void CreateGroup(const std::string& groupKey, const std::vector<std::shared_ptr<KeyAction>>& groupValue);
        void LogMessage(const std::string& text);

        float LastKnownPosition() const { return m_LastKnownPosition; }
        const Engine::InsertionOrderedMap<std::string, Engine::ObjectRef<KeyGroupHolder>>& Groups() const
        {
            return *m_ActionButtons;
        }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    private:
        Engine::Routine RestoreScroll();

        Engine::Transient<Engine::InsertionOrderedMap<std::string, Engine::ObjectRef<KeyGroupHolder>>> m_ActionButtons;
        DebugService* m_KeysService = nullptr;
        float m_LastKnownPosition = 1;
    };
} // namespace Scripts::Runtime::DebugService
