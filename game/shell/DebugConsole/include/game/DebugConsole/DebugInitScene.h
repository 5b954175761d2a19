#pragma once

#include "engine/core/Component.h"
#include "engine/core/InsertionOrderedMap.h"
#include "engine/core/ObjectRef.h"
#include "game/DebugConsole/AccountOverrideData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace Engine::UI
{
    class Button;
    class Text;
    class TextInput;
} // namespace Engine::UI

namespace Scripts::Runtime::DebugConsole
{
    // One saved key of the picked account in the start scene's list: the key, its text cut to
    // the shown length, and a button that shows the whole cut text in the shared detail box.
    class UserAccountDataView : public Engine::Behaviour<UserAccountDataView>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> m_Key;
        Engine::ObjectRef<Engine::UI::Text> m_Value;
        Engine::ObjectRef<Engine::UI::Button> m_DetailShow;

        void SetData(const std::string& userDataKey, const std::string& userDataValue);
        void SetDetailView(Engine::UI::Text* dataDetail) { m_DataDetail = dataDetail; }
        void ShowDetail();
        const std::string& Data() const { return m_Data; }

    protected:
        void Awake() override;

    private:
        Engine::ObjectRef<Engine::UI::Text> m_DataDetail;
        std::string m_Data;
    };

    // The debug start scene: the developer types the number of an account of the override list,
    // sees its saved keys, and Play remembers the choice, puts up the "AO: n" marker and goes on
    // to the game's start.
    class DebugInitScene : public Engine::Behaviour<DebugInitScene>
    {
    public:
        // Where Play goes.
        static constexpr const char* NextScene = "scenes/Boot";

        AccountOverrideData InputData;
        Engine::ObjectRef<Engine::UI::Text> m_Label;
        Engine::ObjectRef<Engine::UI::TextInput> m_SelectedId;
        Engine::ObjectRef<Engine::UI::Button> m_PlayButton;
        Engine::ObjectRef<Engine::UI::Button> m_SaveCsvButton;
        Engine::ObjectRef<Engine::SceneObject> m_Content;
        Engine::ObjectRef<UserAccountDataView> m_DataField;
        Engine::ObjectRef<Engine::UI::Text> m_DataDetail;

        // The whole scene's interface, a canvas of its own in the active scene.
        static DebugInitScene* Build();

        void InputChanged(const std::string& input);
        void DrawDetails(const Engine::InsertionOrderedMap<std::string, std::string>& data);
        void Play();
        void SetOverride(int32_t id);
        // Saves nothing.
        void SaveCsv() {}

        const std::vector<Engine::ObjectRef<UserAccountDataView>>& DataViews() const { return m_DataViews; }

    protected:
        void Start() override;

    private:
        // The 0-based index the id field names, limited to the list; none when it is no number.
        std::optional<int32_t> TypedIndex() const;
        void LoadToNextScene();

        std::vector<Engine::ObjectRef<UserAccountDataView>> m_DataViews;
    };

    // The debug start scene's object: it builds the scene's interface over the override list
    // the game was started with.
    class DebugInitStart : public Engine::Behaviour<DebugInitStart>
    {
    public:
        // The override list's text, one record a line (--account-override).
        static std::string AccountsInput;

    protected:
        void Awake() override;
    };
} // namespace Scripts::Runtime::DebugConsole
