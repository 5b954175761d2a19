#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Engine::UI
{
    // A one-line text field. A click focuses it; while focused, the letter, digit and
    // space keys type (one key a frame, as the key snapshot holds no order), Backspace
    // deletes the last character, and Return, Escape, a click elsewhere or losing the
    // focus ends the edit.
    class TextInput : public Behaviour<TextInput, Selectable>, public Input::IPointerClick
    {
    public:
        // Raised with the text after every change made by typing or SetText.
        UiEvent<const std::string&> onValueChanged;
        // Raised with the text when an edit ends.
        UiEvent<const std::string&> onEndEdit;

        const std::string& GetText() const { return m_Text; }
        void SetText(std::string text);
        void SetTextWithoutNotify(std::string text);

        // Caps the length in characters; 0 leaves it open.
        size_t CharacterLimit() const { return m_CharacterLimit; }
        void SetCharacterLimit(size_t limit) { m_CharacterLimit = limit; }

        Text* TextComponent() const { return m_TextComponent.Get(); }
        void SetTextComponent(Text* text);

        bool IsFocused() const { return m_Focused; }
        void ActivateInputField();
        void DeactivateInputField();

        void OnPointerClick(Input::PointerEvent& eventData) override;

    protected:
        void OnDisable() override;
        void Update() override;

    private:
        void Show();
        void Type(char character);

        std::string m_Text;
        size_t m_CharacterLimit = 0;
        ObjectRef<Text> m_TextComponent;
        bool m_Focused = false;
        // The frame of the focusing click, whose release must not end the edit.
        int64_t m_FocusFrame = -1;
    };
} // namespace Engine::UI
