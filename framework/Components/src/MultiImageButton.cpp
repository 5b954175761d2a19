/*
 * Swaps the sprites of extra images along with a button's own state transition. The first press
 * records the sprites those images show, each press puts on the pressed set, and a return to
 * Normal or Highlighted puts the recorded set back.
 */
#include "framework/Components/MultiImageButton.h"

namespace Korvel::Framework::Components
{
    void MultiImageButton::DoStateTransition(Engine::UI::SelectionState state)
    {
        Button::DoStateTransition(state);
        if (m_LastState == state)
            return;
        m_LastState = state;
        switch (state)
        {
        case Engine::UI::SelectionState::Pressed:
            if (m_firstSwitch)
            {
                _baseSprites.clear();
                // A missing image still takes a null slot, so an index means the same image in
                // both lists.
                for (const auto& image : _AditionalGraphics)
                    _baseSprites.push_back(image.Get() != nullptr ? image.Get()->GetSprite() : nullptr);
                m_firstSwitch = false;
            }
            for (size_t i = 0; i < _AditionalGraphics.size() && i < _PressedSwitchSprites.size(); ++i)
                if (Engine::UI::Image* image = _AditionalGraphics[i].Get())
                    image->SetSprite(_PressedSwitchSprites[i]);
            break;
        case Engine::UI::SelectionState::Highlighted:
        case Engine::UI::SelectionState::Normal:
            // Nothing has been recorded before the first press, so there is nothing to put back.
            if (m_firstSwitch)
                break;
            for (size_t i = 0; i < _AditionalGraphics.size() && i < _baseSprites.size(); ++i)
                if (Engine::UI::Image* image = _AditionalGraphics[i].Get())
                    image->SetSprite(_baseSprites[i]);
            break;
        case Engine::UI::SelectionState::Selected:
        case Engine::UI::SelectionState::Disabled:
            break;
        }
    }
} // namespace Korvel::Framework::Components
