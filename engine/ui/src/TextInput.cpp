/*
 * Edits a string from key presses while focused. A click or ActivateInputField starts the edit,
 * Update then reads the keys, and Return, Escape, a press elsewhere or disabling ends it through
 * DeactivateInputField, which raises onEndEdit. Typed and deleted characters go through SetText,
 * so they raise onValueChanged like a change made from code; Show passes the result to the text
 * component.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"

namespace Engine::UI
{
    namespace
    {
        // The character a key types, or 0.
        char CharacterOf(Input::Key key, bool shift)
        {
            // Relies on the digits and the letters being consecutive in Key: C is A plus 2, giving
            // 'c', or 'C' with shift. Shift changes letters only.
            const int k = static_cast<int>(key);
            if (k >= static_cast<int>(Input::Key::Alpha0) && k <= static_cast<int>(Input::Key::Alpha9))
                return static_cast<char>('0' + (k - static_cast<int>(Input::Key::Alpha0)));
            if (k >= static_cast<int>(Input::Key::A) && k <= static_cast<int>(Input::Key::Z))
                return static_cast<char>((shift ? 'A' : 'a') + (k - static_cast<int>(Input::Key::A)));
            if (key == Input::Key::Space)
                return ' ';
            if (key == Input::Key::Minus)
                return '-';
            return 0;
        }
    } // namespace

    void TextInput::SetText(std::string text)
    {
        // A limit of 0 means no limit.
        if (m_CharacterLimit > 0 && text.size() > m_CharacterLimit)
            text.resize(m_CharacterLimit);
        if (text == m_Text)
            return;
        m_Text = std::move(text);
        Show();
        onValueChanged.Invoke(m_Text);
    }

    void TextInput::SetTextWithoutNotify(std::string text)
    {
        if (m_CharacterLimit > 0 && text.size() > m_CharacterLimit)
            text.resize(m_CharacterLimit);
        m_Text = std::move(text);
        Show();
    }

    void TextInput::SetTextComponent(Text* text)
    {
        m_TextComponent = text;
        Show();
    }

    void TextInput::Show()
    {
        // The caret is added to the displayed string only; m_Text, which the listeners receive, is
        // left without it.
        if (Text* text = m_TextComponent.Get())
            text->SetText(m_Focused ? m_Text + "|" : m_Text);
    }

    void TextInput::ActivateInputField()
    {
        if (m_Focused || !IsActiveAndEnabled() || !IsInteractable())
            return;
        m_Focused = true;
        // Update ignores a mouse press in this same frame, so the press that led to the activation
        // cannot end the edit at once.
        m_FocusFrame = Time::FrameCount();
        Show();
    }

    void TextInput::DeactivateInputField()
    {
        if (!m_Focused)
            return;
        // Cleared before the event is raised, so a listener that calls DeactivateInputField again
        // returns at once instead of raising onEndEdit twice.
        m_Focused = false;
        Show();
        onEndEdit.Invoke(m_Text);
    }

    void TextInput::OnPointerClick(Input::PointerEvent& eventData)
    {
        if (eventData.button != 0 || !IsActiveAndEnabled() || !IsInteractable())
            return;
        ActivateInputField();
    }

    void TextInput::OnDisable()
    {
        Selectable::OnDisable();
        DeactivateInputField();
    }

    void TextInput::Type(char character)
    {
        if (m_CharacterLimit > 0 && m_Text.size() >= m_CharacterLimit)
            return;
        SetText(m_Text + character);
    }

    void TextInput::Update()
    {
        if (!m_Focused)
            return;
        if (Input::GetKeyDown(Input::Key::Return) || Input::GetKeyDown(Input::Key::Escape))
        {
            DeactivateInputField();
            return;
        }
        // A press anywhere but on this field ends the edit.
        if (Input::GetMouseButtonDown(0) && Time::FrameCount() != m_FocusFrame)
        {
            SceneObject* under = Input::EventSystem::Current().ObjectUnderPointer();
            bool onSelf = false;
            // A press on a child of the field counts as a press on the field, since the owner is
            // then found among the parents.
            for (SceneObject* at = under; at != nullptr; at = at->Parent())
                if (at == Owner())
                    onSelf = true;
            if (!onSelf)
            {
                DeactivateInputField();
                return;
            }
        }
        if (Input::GetKeyDown(Input::Key::Backspace) && !m_Text.empty())
        {
            std::string shorter = m_Text;
            // Drop a whole UTF-8 character.
            size_t end = shorter.size() - 1;
            // UTF-8 continuation bytes have the form 10xxxxxx. For "aé" (61 C3 A9) end goes from 2
            // to 1, where C3 stops it, and "a" is left.
            while (end > 0 && (static_cast<unsigned char>(shorter[end]) & 0xC0) == 0x80)
                --end;
            shorter.resize(end);
            SetText(std::move(shorter));
        }
        const bool shift = Input::GetKey(Input::Key::LeftShift) || Input::GetKey(Input::Key::RightShift);
        for (int k = 0; k < static_cast<int>(Input::Key::Count); ++k)
        {
            const auto key = static_cast<Input::Key>(k);
            if (Input::GetKeyDown(key))
                if (const char character = CharacterOf(key, shift))
                    Type(character);
        }
    }
} // namespace Engine::UI
