/*
 * Builds and runs a start screen on which a developer picks an account by number, looks through
 * its saved values and goes on to the next scene. DebugInitStart makes the screen and then loads
 * the accounts into its InputData. Typing a number selects and parses an account and redraws a
 * list of rows cloned from a hidden template. Play stores the chosen number, shows the override
 * view and loads the next scene; without a readable number it only loads.
 */
#include "game/DebugConsole/DebugInitScene.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Culture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/DebugService/AccountOverrideDebugView.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::DebugConsole
{
    namespace
    {
        using Scripts::Runtime::Screens::Stretch;
        using Scripts::Runtime::Screens::TemplateBox;
        using Scripts::Runtime::Screens::TemplateLabel;

        // Preferred height of a list row, in units of the canvas scaled from 540 by 960.
        constexpr float RowHeight = 44;
        const Engine::Color ButtonColour{0.3f, 0.4f, 0.62f, 1};
        const Engine::Color FieldColour{0.2f, 0.23f, 0.3f, 1};

        Engine::UI::Button* LabelledButton(Engine::SceneObject* parent, const char* name, const char* text,
                                           Engine::Vector2 from, Engine::Vector2 to)
        {
            Engine::SceneObject* object = TemplateBox(parent, name, from, to, ButtonColour)->Owner();
            TemplateLabel(object, "Label", text, 20);
            return object->AddComponent<Engine::UI::Button>();
        }

        Engine::UI::Text* LeftText(Engine::SceneObject* parent, const char* name, int size, Engine::Vector2 from,
                                   Engine::Vector2 to)
        {
            Engine::UI::Text* text = TemplateLabel(parent, name, "", size, from, to);
            text->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            return text;
        }
    } // namespace

    void UserAccountDataView::Awake()
    {
        // Build fills m_DetailShow after adding this component, so the button may still be unset
        // on the template when this runs.
        if (m_DetailShow.Get() != nullptr)
            m_DetailShow->onClick.Bind(this, &UserAccountDataView::ShowDetail);
    }

    void UserAccountDataView::SetData(const std::string& userDataKey, const std::string& userDataValue)
    {
        // The shortened text is what is kept, so the detail box shows the same cut value as the
        // row.
        m_Data = AccountOverrideData::CutValue(userDataValue);
        if (m_Key.Get() != nullptr)
            m_Key->SetText(userDataKey);
        if (m_Value.Get() != nullptr)
            m_Value->SetText(m_Data);
    }

    void UserAccountDataView::ShowDetail()
    {
        if (Engine::UI::Text* detail = m_DataDetail.Get())
            detail->SetText(m_Data);
    }

    void DebugInitScene::Start()
    {
        if (m_PlayButton.Get() != nullptr)
            m_PlayButton->onClick.Bind(this, &DebugInitScene::Play);
        if (m_SelectedId.Get() != nullptr)
            m_SelectedId->onValueChanged.Bind(this, &DebugInitScene::InputChanged);
        if (m_SaveCsvButton.Get() != nullptr)
            m_SaveCsvButton->onClick.Bind(this, &DebugInitScene::SaveCsv);
        // The count is read once, so the accounts have to be loaded before this runs; loading more
        // later does not change the label.
        if (m_Label.Get() != nullptr)
            m_Label->SetText("Select override account 1 - " + std::to_string(InputData.GetCount()));
    }

    // Turns the typed text into an index from zero, or nothing when it is no whole number. Numbers
    // out of range are pulled in: with 12 accounts "40" gives 11, the last one, and "0" gives 0,
    // the first.
    std::optional<int32_t> DebugInitScene::TypedIndex() const
    {
        int32_t typed = 0;
        if (m_SelectedId.Get() == nullptr ||
            !Engine::Text::Culture::Invariant().TryParseInt32(m_SelectedId->GetText(), typed))
            return std::nullopt;
        return AccountOverrideData::LimitIndex(typed, InputData.GetCount());
    }

    void DebugInitScene::InputChanged(const std::string&)
    {
        const std::optional<int32_t> index = TypedIndex();
        // With no accounts loaded the index is still 0, and SelectOverride refuses it, so the
        // parse below is not reached.
        if (!index || !InputData.SelectOverride(*index))
            return;
        try
        {
            InputData.ParseProfileData();
        }
        catch (const AccountOverrideError& error)
        {
            // The rows of the account shown before stay.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<DebugInitScene>().Error("{}", error.what());
            return;
        }
        DrawDetails(InputData.UserDataParts);
    }

    void DebugInitScene::DrawDetails(const Engine::InsertionOrderedMap<std::string, std::string>& data)
    {
        // The rows belong to the scene and may already be gone, so each reference is tested before
        // its object is destroyed. This happens before the template check, so old rows go even if
        // no new ones can be made.
        for (const auto& view : m_DataViews)
            if (view.Get() != nullptr)
                Engine::Destroy(view->Owner());
        m_DataViews.clear();
        UserAccountDataView* field = m_DataField.Get();
        Engine::SceneObject* content = m_Content.Get();
        if (field == nullptr || content == nullptr)
            return;
        for (const auto& [key, value] : data)
        {
            UserAccountDataView* view = Engine::Instantiate(field, content);
            // Makes sure the copy is active, whatever state it took over from the template.
            view->Owner()->SetActive(true);
            view->SetData(key, value);
            // The detail box is shared by all rows and is not set on the template, so each copy
            // gets it here.
            view->SetDetailView(m_DataDetail.Get());
            m_DataViews.emplace_back(view);
        }
    }

    void DebugInitScene::Play()
    {
        // Text that is not a number leaves the stored override as it was, and the next scene still
        // loads.
        if (const std::optional<int32_t> index = TypedIndex())
        {
            SetOverride(*index);
            // Reads the number back from the store, so when the selection was refused the view
            // gets the number stored earlier, or -1 if there is none.
            Scripts::Runtime::DebugService::AccountOverrideDebugView::Show(AccountOverrideData::OverridenID());
        }
        LoadToNextScene();
    }

    // Takes an index from zero but stores a number from one: typed 3 becomes index 2 and is stored
    // as 3. A refused index stores nothing.
    void DebugInitScene::SetOverride(int32_t id)
    {
        // Stored as the number typed, after limiting.
        if (InputData.SelectOverride(id))
            AccountOverrideData::SetOverridenID(id + 1);
    }

    void DebugInitScene::LoadToNextScene()
    {
        if (Engine::Runtime* runtime = Engine::Runtime::Current())
            runtime->Scenes().LoadAsync(NextScene, Engine::LoadSceneMode::Single, true, 100);
    }

    // Has to be filled before Awake runs, since it is read there once. Lines are separated by line
    // breaks, one account each.
    std::string DebugInitStart::AccountsInput;

    void DebugInitStart::Awake()
    {
        DebugInitScene* scene = DebugInitScene::Build();
        // Comes after Build because the list lives in the scene component made there.
        scene->InputData.LoadAccountsInput(AccountsInput);
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<DebugInitStart>().Info(
            "The debug start scene lists {} override account(s).", scene->InputData.GetCount());
    }

    // Creates the whole screen in code and connects its parts to the component's fields. Button
    // and input handlers are not bound here but in Start and Awake, which use those fields.
    DebugInitScene* DebugInitScene::Build()
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("DebugInit");
        Stretch(root);
        root->AddComponent<Engine::UI::Canvas>();
        auto* scaler = root->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
        // Halfway between matching width and matching height, so a screen of another shape than
        // 540 by 960 is scaled by a blend of both.
        scaler->SetMatchWidthOrHeight(0.5f);
        auto* scene = root->AddComponent<DebugInitScene>();
        Engine::SceneObject* background =
            TemplateBox(root, "Background", {0, 0}, {1, 1}, {0.07f, 0.08f, 0.11f, 1})->Owner();

        scene->m_Label = TemplateLabel(background, "Label", "", 24, {0.04f, 0.92f}, {0.96f, 0.98f});
        Engine::SceneObject* field =
            TemplateBox(background, "Id", {0.04f, 0.845f}, {0.44f, 0.905f}, FieldColour)->Owner();
        auto* input = field->AddComponent<Engine::UI::TextInput>();
        // At most six characters, so any whole number that fits the field also fits int32_t.
        input->SetCharacterLimit(6);
        input->SetTextComponent(LeftText(field, "Text", 22, {0.06f, 0}, {0.94f, 1}));
        scene->m_SelectedId = input;
        scene->m_PlayButton = LabelledButton(background, "Play", "Play", {0.47f, 0.845f}, {0.7f, 0.905f});
        scene->m_SaveCsvButton = LabelledButton(background, "SaveCsv", "Save CSV", {0.73f, 0.845f}, {0.96f, 0.905f});

        auto scroller = Scripts::Runtime::Screens::TemplateScroller(background, "Data", {0.03f, 0.3f}, {0.97f, 0.83f});
        auto* column = scroller.Content->AddComponent<Engine::UI::VerticalLayout>();
        column->SetSpacing(4);
        column->SetChildControlWidth(true);
        column->SetChildControlHeight(true);
        column->SetChildForceExpandWidth(true);
        // Without this, spare room would be shared out and few rows would be stretched beyond
        // their preferred height.
        column->SetChildForceExpandHeight(false);
        // Lets the content grow with its rows so that the scroller has something to scroll. Three
        // rows need 3 * 44 plus 2 gaps of 4, which is 140.
        scroller.Content->AddComponent<Engine::UI::ContentFitter>()->SetVerticalFit(
            Engine::UI::ContentFitter::FitMode::PreferredSize);
        scene->m_Content = scroller.Content;

        Engine::SceneObject* detailBox =
            TemplateBox(background, "Detail", {0.03f, 0.02f}, {0.97f, 0.28f}, FieldColour)->Owner();
        Engine::UI::Text* detail = TemplateLabel(detailBox, "Text", "", 16, {0.02f, 0.03f}, {0.98f, 0.97f});
        detail->SetAlignment(Engine::UI::TextAnchor::UpperLeft);
        scene->m_DataDetail = detail;

        // The row the list is made of, under a holder that is never shown.
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates", root);
        Stretch(templates);
        // Hides the template through its parent; the copies go under the scroller's content
        // instead and so are not hidden with it.
        templates->SetActive(false);
        Engine::SceneObject* row = TemplateBox(templates, "Row", {0, 0}, {1, 0}, {0.16f, 0.19f, 0.26f, 1})->Owner();
        // The row's anchors span no height, so the column takes the height from this element.
        row->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(RowHeight);
        auto* view = row->AddComponent<UserAccountDataView>();
        view->m_Key = LeftText(row, "Key", 18, {0.02f, 0}, {0.36f, 1});
        view->m_Value = LeftText(row, "Value", 18, {0.38f, 0}, {0.8f, 1});
        view->m_DetailShow = LabelledButton(row, "Show", "Show", {0.82f, 0.1f}, {0.98f, 0.9f});
        // DrawDetails clones this view, and without it no rows are drawn.
        scene->m_DataField = view;
        return scene;
    }
} // namespace Scripts::Runtime::DebugConsole
