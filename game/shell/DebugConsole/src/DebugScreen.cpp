/*
 * Builds the debug screen in code and runs it: a bar of buttons, a log line and a scrolling list
 * of panels, one for a group of actions. Refresh reads the groups from the service given to Init,
 * CreateGroup copies the panel template, and AddChilds fills the copy with labels and buttons. A
 * click goes through Dispatch to the shared KeyAction; a button with a value field first writes
 * its text into the action's parameter. Buttons share ownership of their actions, because an
 * action may rebuild the screen while its own click is still running. Without Init, Refresh finds
 * no service and leaves the list empty.
 */
#include "game/DebugConsole/DebugScreen.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "game/DebugService/DebugService.h"
#include "game/Screens/TemplateLayout.h"

#include <utility>

namespace Scripts::Runtime::DebugService
{
    namespace
    {
        using Scripts::Runtime::Screens::Stretch;
        using Scripts::Runtime::Screens::TemplateBox;
        using Scripts::Runtime::Screens::TemplateLabel;

        // Over the game's screens and their tooltips.
        constexpr int SortingOrder = 90;
        // In units of the 540 wide reference resolution set in BuildTemplate. It also becomes
        // m_Width, which Resize puts back on a panel, so the two stay equal.
        constexpr float PanelWidth = 500;
        constexpr float ButtonHeight = 56;
        const Engine::Color ButtonColour{0.3f, 0.4f, 0.62f, 1};

        // The two numbers are fractions of the bar's width, so a button keeps its share of the bar
        // at any screen size. Returns the Button so that the caller can store it for Init to bind.
        Engine::UI::Button* BarButton(Engine::SceneObject* parent, const char* name, const char* text, float from,
                                      float to)
        {
            Engine::SceneObject* object = TemplateBox(parent, name, {from, 0.1f}, {to, 0.9f}, ButtonColour)->Owner();
            TemplateLabel(object, "Label", text, 22);
            return object->AddComponent<Engine::UI::Button>();
        }

        // A button of a group's row: its face and its centred name.
        KeyActionButton* MakeActionButton(KeyActionButton* button, Engine::SceneObject* object, float to)
        {
            // The face covers the row cell from the left up to the given fraction: 1 fills it,
            // while 0.62 leaves the right part free for a value field.
            Engine::SceneObject* face = TemplateBox(object, "Face", {0, 0}, {to, 1}, ButtonColour)->Owner();
            button->m_Button = face->AddComponent<Engine::UI::Button>();
            button->m_Text = TemplateLabel(face, "Label", "", 20, {0.04f, 0}, {0.96f, 1});
            return button;
        }
    } // namespace

    // Takes a share in the action and shows its name. A null action is accepted: the text becomes
    // empty and a later click does nothing.
    void KeyActionButton::AddAction(std::shared_ptr<KeyAction> keyAction)
    {
        *m_KeyAction = std::move(keyAction);
        if (m_Text.Get() != nullptr)
            m_Text->SetText(*m_KeyAction != nullptr ? (*m_KeyAction)->ActionName : std::string());
        if (m_Button.Get() == nullptr)
            return;
        // Both kinds of handler are dropped before binding, so calling AddAction again on the same
        // button still gives one Dispatch for a click.
        m_Button->onClick.RemoveAllListeners();
        m_Button->onClick.ClearBound();
        m_Button->onClick.Bind(this, &KeyActionButton::Dispatch);
    }

    void KeyActionButton::Dispatch()
    {
        // Held here: a listener may refresh the screen, which destroys this button.
        const std::shared_ptr<KeyAction> action = *m_KeyAction;
        // Null once OnDestroy has run or after AddAction was given no action.
        if (action != nullptr)
            action->Dispatch();
    }

    void KeyActionButton::OnDestroy()
    {
        // Gives up this button's share; the action lives on if the service or a running Dispatch
        // still holds it.
        m_KeyAction->reset();
    }

    // The reference has to belong to the same object as the shared pointer, as it does in
    // AddChilds. The base call stores that pointer, which keeps the object alive for the parameter
    // taken from it afterwards.
    void ParametrisedKeyActionButton::AddAction(std::shared_ptr<KeyAction> keyAction,
                                                IParametrisedDynamicAction& parametrised)
    {
        KeyActionButton::AddAction(std::move(keyAction));
        m_Parameter = parametrised.Parameter();
        Engine::UI::TextInput* input = m_Input.Get();
        if (input == nullptr || m_Parameter == nullptr)
            return;
        // Set without notifying, so that showing the current value is not taken for an edit by the
        // player.
        input->SetTextWithoutNotify(m_Parameter->GetFormatedParameter());
        input->onEndEdit.ClearBound();
        input->onEndEdit.Bind(this, &ParametrisedKeyActionButton::EndEdit);
    }

    // Runs when editing of the field ends. The text goes to the parameter in any case, but the
    // action itself runs only if Return was pressed in this frame; leaving the field another way
    // just stores the value.
    void ParametrisedKeyActionButton::EndEdit(const std::string& text)
    {
        if (m_Parameter == nullptr)
            return;
        // Text that is not a value keeps the old one, shown again.
        try
        {
            // The parameter does the parsing and reports text it cannot take by throwing, which is
            // why the refusal is handled as an exception and not as a return value.
            m_Parameter->SetParameterInput(text);
        }
        catch (const std::exception&)
        {
            if (Engine::UI::TextInput* input = m_Input.Get())
                input->SetTextWithoutNotify(m_Parameter->GetFormatedParameter());
            return;
        }
        if (Engine::Input::GetKeyDown(Engine::Input::Key::Return))
            if (const std::shared_ptr<KeyAction>& action = Action())
            {
                // Action() gives a reference to the pointer inside this button, and the dispatched
                // action may destroy the button. The copy keeps the action alive until Dispatch
                // returns.
                const std::shared_ptr<KeyAction> held = action;
                held->Dispatch();
            }
    }

    void ParametrisedKeyActionButton::OnDestroy()
    {
        // Cleared before the base releases the action this pointer was taken from, so that it
        // never outlasts that action here.
        m_Parameter = nullptr;
        KeyActionButton::OnDestroy();
    }

    void KeyLabelView::SetLabel(const KeyAction& keyAction)
    {
        if (m_Text.Get() != nullptr)
            m_Text->SetText(keyAction.ActionName);
    }

    void KeyGroupHolder::SetGroupName(const std::string& groupKey)
    {
        if (m_GroupName.Get() != nullptr)
            m_GroupName->SetText(groupKey);
    }

    // Lays the actions out in their given order. Buttons that follow one another share a row, and
    // a label closes it: for A, B, label, C the content gets a row with A and B, the label, and a
    // second row with C. It appends and removes nothing, so filling a panel afresh needs a new
    // panel, as Refresh arranges.
    void KeyGroupHolder::AddChilds(const std::vector<std::shared_ptr<KeyAction>>& actions)
    {
        Engine::SceneObject* content = m_Content.Get();
        if (content == nullptr)
            return;
        Engine::SceneObject* row = nullptr;
        for (const std::shared_ptr<KeyAction>& action : actions)
        {
            // A null entry is passed over without closing the current row.
            if (action == nullptr)
                continue;
            if (dynamic_cast<const KeyLabel*>(action.get()) != nullptr)
            {
                if (const KeyLabelView* labelTemplate = m_KeyLabelTemplate.Get())
                {
                    KeyLabelView* label = Engine::Instantiate(labelTemplate, content);
                    label->Owner()->SetActive(true);
                    label->SetLabel(*action);
                }
                // The row ends even when there is no label template, so the grouping of the
                // buttons does not depend on it.
                row = nullptr;
                continue;
            }
            // Rows are made on demand, so two labels in sequence or a label at the end leave no
            // empty row behind.
            if (row == nullptr)
            {
                const Engine::SceneObject* section = m_ButtonSectionTemplate.Get();
                if (section == nullptr)
                    return;
                row = Engine::Instantiate(section, content);
                row->SetActive(true);
            }
            // The value field needs three things: the action has the interface, it reports a
            // dynamic parameter now, and the template exists. Failing one of them, the action
            // still gets a plain button.
            auto* parametrised = dynamic_cast<IParametrisedDynamicAction*>(action.get());
            if (parametrised != nullptr && parametrised->HasDynamicParameter() &&
                m_KeyActionButtonWithParamaterTemplate.Get() != nullptr)
            {
                ParametrisedKeyActionButton* button =
                    Engine::Instantiate(m_KeyActionButtonWithParamaterTemplate.Get(), row);
                button->Owner()->SetActive(true);
                button->AddAction(action, *parametrised);
                m_Actions->emplace_back(button);
            }
            else if (const KeyActionButton* buttonTemplate = m_KeyActionButtonTemplate.Get())
            {
                KeyActionButton* button = Engine::Instantiate(buttonTemplate, row);
                button->Owner()->SetActive(true);
                button->AddAction(action);
                m_Actions->emplace_back(button);
            }
        }
    }

    // Gives the panel the height of its content and the fixed width. The content's height comes
    // from its fitter, so the layout has to have run before this is called; Refresh forces that.
    void KeyGroupHolder::Resize()
    {
        auto* own = Owner()->GetComponent<Engine::UI::LayoutRect>();
        const Engine::SceneObject* content = m_Content.Get();
        const auto* contentRect = content != nullptr ? content->GetComponent<Engine::UI::LayoutRect>() : nullptr;
        if (own == nullptr || contentRect == nullptr)
            return;
        own->SetSizeDelta({own->GetRect().width, contentRect->GetRect().height});
        // The height is read back from the line above, so this call changes the width alone. With
        // content 180 high the panel ends as 500 by 180.
        own->SetSizeDelta({static_cast<float>(m_Width), own->GetRect().height});
    }

    // Keeps a pointer to the service, which must outlive the screen's use of it, hides the screen
    // and binds whichever bar buttons exist.
    void DebugScreen::Init(DebugService& keysService)
    {
        m_KeysService = &keysService;
        Owner()->SetActive(false);
        // Back runs Show, so on an open screen it returns the list to the scroll position saved by
        // the last CloseScreen.
        if (m_BackButton.Get() != nullptr)
            m_BackButton->onClick.Bind(this, &DebugScreen::Show);
        if (m_CloseButton.Get() != nullptr)
            m_CloseButton->onClick.Bind(this, &DebugScreen::CloseScreen);
        if (m_TopButton.Get() != nullptr)
            m_TopButton->onClick.Bind(this, &DebugScreen::GoOnTop);
        if (m_DownButton.Get() != nullptr)
            m_DownButton->onClick.Bind(this, &DebugScreen::GoToBottom);
    }

    void DebugScreen::Show()
    {
        // Active before the routine starts, so that the frames it waits are ones in which the list
        // gets laid out.
        Owner()->SetActive(true);
        StartRoutine(RestoreScroll());
    }

    // Waits two steps before scrolling. A normalized position is relative to the content's height,
    // so it has to be applied after the reopened list has its size.
    Engine::Routine DebugScreen::RestoreScroll()
    {
        co_yield nullptr;
        co_yield nullptr;
        if (Engine::UI::ScrollView* scroll = m_ScrollRect.Get())
            scroll->SetNormalizedPosition({0, m_LastKnownPosition});
    }

    void DebugScreen::CloseScreen()
    {
        Owner()->SetActive(false);
        // The position is 1 at the top and 0 at the bottom, as GoOnTop and GoToBottom use it.
        // RestoreScroll applies the saved value.
        if (const Engine::UI::ScrollView* scroll = m_ScrollRect.Get())
            m_LastKnownPosition = scroll->VerticalNormalizedPosition();
    }

    void DebugScreen::GoOnTop()
    {
        if (Engine::UI::ScrollView* scroll = m_ScrollRect.Get())
            scroll->SetNormalizedPosition({0, 1});
    }

    void DebugScreen::GoToBottom()
    {
        if (Engine::UI::ScrollView* scroll = m_ScrollRect.Get())
            scroll->SetNormalizedPosition({0, 0});
    }

    // Rebuilds the list from nothing: old panels go, the groups are read again, and the sizes are
    // then settled in two layout passes.
    void DebugScreen::Refresh()
    {
        for (const auto& [name, panel] : *m_ActionButtons)
            if (panel.Get() != nullptr)
            {
                // Deferred, as a button of the panel may be the one being clicked; hidden at once
                // so the layout below leaves it out.
                panel->Owner()->SetActive(false);
                Engine::Destroy(panel->Owner());
            }
        // Emptied before the groups are read, otherwise CreateGroup would find a panel that is
        // about to be destroyed and fill that one.
        m_ActionButtons->Clear();
        if (m_KeysService != nullptr)
            for (const auto& [name, actions] : m_KeysService->GetGroups())
                CreateGroup(name, actions);
        // The first pass gives the contents their heights, Resize copies these to the panels, and
        // the second pass places the panels in the column by their new sizes.
        Engine::UI::Canvas::ForceUpdateCanvases();
        for (const auto& [name, panel] : *m_ActionButtons)
            if (panel.Get() != nullptr)
                panel->Resize();
        Engine::UI::Canvas::ForceUpdateCanvases();
    }

    void DebugScreen::CreateGroup(const std::string& groupKey,
                                  const std::vector<std::shared_ptr<KeyAction>>& groupValue)
    {
        KeyGroupHolder* panel = nullptr;
        // A group key that already has a living panel adds to it. A stored reference whose panel
        // is gone gives null and leads to a new copy.
        if (const auto* stored = m_ActionButtons->TryGet(groupKey))
            panel = stored->Get();
        if (panel == nullptr)
        {
            if (m_GroupTemplate.Get() == nullptr || m_GroupContent.Get() == nullptr)
                return;
            panel = Engine::Instantiate(m_GroupTemplate.Get(), m_GroupContent.Get());
            panel->Owner()->SetActive(true);
            m_ActionButtons->Set(groupKey, panel);
        }
        panel->SetGroupName(groupKey);
        panel->AddChilds(groupValue);
    }

    void DebugScreen::LogMessage(const std::string& text)
    {
        // Replaces the line; earlier messages are not kept.
        if (m_Log.Get() != nullptr)
            m_Log->SetText(text);
    }

    // Assembles the screen's object tree and stores the parts that the runtime methods use in the
    // members of DebugScreen and KeyGroupHolder. A part left unassigned here is skipped by the
    // null checks in those methods.
    Engine::SceneObject* DebugScreen::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("DebugScreen");
        root->AddComponent<Engine::UI::LayoutRect>();
        root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(SortingOrder);
        auto* scaler = root->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
        // Halfway between matching the width and matching the height of the reference resolution.
        scaler->SetMatchWidthOrHeight(0.5f);
        auto* screen = root->AddComponent<DebugScreen>();
        Engine::SceneObject* background =
            TemplateBox(root, "Background", {0, 0}, {1, 1}, {0.07f, 0.08f, 0.11f, 0.94f})->Owner();

        Engine::SceneObject* bar = Engine::SceneObject::Create("Bar", background);
        Stretch(bar, {0.03f, 0.92f}, {0.97f, 0.985f});
        // The four buttons leave gaps of 0.02 of the bar: 0.235 to 0.255, 0.49 to 0.51 and 0.745
        // to 0.765.
        screen->m_CloseButton = BarButton(bar, "Close", "Close", 0, 0.235f);
        screen->m_BackButton = BarButton(bar, "Back", "Back", 0.255f, 0.49f);
        screen->m_TopButton = BarButton(bar, "Top", "Top", 0.51f, 0.745f);
        screen->m_DownButton = BarButton(bar, "Down", "Down", 0.765f, 1);
        screen->m_Log = TemplateLabel(background, "Log", "", 18, {0.04f, 0.875f}, {0.96f, 0.915f});

        auto scroller =
            Scripts::Runtime::Screens::TemplateScroller(background, "Groups", {0.03f, 0.02f}, {0.97f, 0.87f});
        auto* column = scroller.Content->AddComponent<Engine::UI::VerticalLayout>();
        column->SetSpacing(12);
        column->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
        // The column positions the panels but leaves their sizes alone, since Resize sets those.
        column->SetChildControlWidth(false);
        column->SetChildControlHeight(false);
        column->SetChildForceExpandWidth(false);
        column->SetChildForceExpandHeight(false);
        scroller.Content->AddComponent<Engine::UI::ContentFitter>()->SetVerticalFit(
            Engine::UI::ContentFitter::FitMode::PreferredSize);
        screen->m_ScrollRect = scroller.Scroll;
        screen->m_GroupContent = scroller.Content;

        // The copies the panels are made of, under a holder that is never shown.
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates", root);
        Stretch(templates);
        // Switching off the holder hides the templates together, without touching the active state
        // of each one.
        templates->SetActive(false);

        Engine::SceneObject* group =
            TemplateBox(templates, "Group", {0.5f, 1}, {0.5f, 1}, {0.16f, 0.19f, 0.26f, 1})->Owner();
        // Both anchors are the same point, so this delta is the panel's whole size. The height of
        // 100 is a starting value that Resize replaces.
        group->GetComponent<Engine::UI::LayoutRect>()->SetSizeDelta({PanelWidth, 100});
        auto* holder = group->AddComponent<KeyGroupHolder>();
        holder->m_Width = static_cast<int>(PanelWidth);
        Engine::SceneObject* content = Engine::SceneObject::Create("Content", group);
        auto* contentRect = Stretch(content, {0, 1}, {1, 1});
        // Pivot and anchors sit at the top edge, so the content grows downwards when its fitter
        // changes the height.
        contentRect->SetPivot({0.5f, 1});
        contentRect->SetAnchoredPosition({0, 0});
        auto* lines = content->AddComponent<Engine::UI::VerticalLayout>();
        lines->SetPadding({8, 8, 6, 8});
        lines->SetSpacing(6);
        // Unlike the column of panels, this layout sizes its children: full width, and the height
        // they ask for, such as 34 for the name and 30 for a label.
        lines->SetChildControlWidth(true);
        lines->SetChildControlHeight(true);
        lines->SetChildForceExpandWidth(true);
        lines->SetChildForceExpandHeight(false);
        content->AddComponent<Engine::UI::ContentFitter>()->SetVerticalFit(
            Engine::UI::ContentFitter::FitMode::PreferredSize);
        holder->m_Content = content;
        Engine::UI::Text* name = TemplateLabel(content, "Name", "", 24);
        name->SetColor({1, 0.85f, 0.3f, 1});
        name->Owner()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(34);
        holder->m_GroupName = name;

        Engine::SceneObject* section = Engine::SceneObject::Create("Row", templates);
        Stretch(section);
        auto* cells = section->AddComponent<Engine::UI::GridLayout>();
        // Two cells and the gap take 236 + 8 + 236 = 480 of the panel's 500, the rest being left
        // for the padding. Three buttons make two lines, 56 + 8 + 56 = 120 high.
        cells->SetCellSize({236, ButtonHeight});
        cells->SetSpacing({8, 8});
        cells->SetConstraint(Engine::UI::GridLayout::Constraint::FixedColumnCount);
        cells->SetConstraintCount(2);
        holder->m_ButtonSectionTemplate = section;

        Engine::SceneObject* plain = Engine::SceneObject::Create("Button", templates);
        Stretch(plain);
        holder->m_KeyActionButtonTemplate = MakeActionButton(plain->AddComponent<KeyActionButton>(), plain, 1);

        Engine::SceneObject* withValue = Engine::SceneObject::Create("ButtonWithValue", templates);
        Stretch(withValue);
        auto* parametrised = withValue->AddComponent<ParametrisedKeyActionButton>();
        // Fills the button and text inherited from KeyActionButton; the value field is added
        // separately below.
        MakeActionButton(parametrised, withValue, 0.62f);
        Engine::SceneObject* field =
            TemplateBox(withValue, "Value", {0.65f, 0}, {1, 1}, {0.28f, 0.31f, 0.4f, 1})->Owner();
        auto* input = field->AddComponent<Engine::UI::TextInput>();
        input->SetCharacterLimit(12);
        input->SetTextComponent(TemplateLabel(field, "Text", "", 20, {0.06f, 0}, {0.94f, 1}));
        parametrised->m_Input = input;
        holder->m_KeyActionButtonWithParamaterTemplate = parametrised;

        Engine::SceneObject* labelObject = Engine::SceneObject::Create("Label", templates);
        Stretch(labelObject);
        labelObject->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(30);
        auto* label = labelObject->AddComponent<KeyLabelView>();
        label->m_Text = TemplateLabel(labelObject, "Text", "", 20);
        label->m_Text->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        holder->m_KeyLabelTemplate = label;

        screen->m_GroupTemplate = holder;
        return root;
    }

    void DebugScreen::RegisterTemplate()
    {
        // Hands over the builder function, not a finished object, so registering creates no screen
        // by itself.
        Engine::TemplateRegistry::Register(TemplateAddress, &DebugScreen::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::DebugService
