#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI
{
    // A control showing one of its options; a click opens the option list below it, a
    // click on an option picks it and closes the list, a second click on the control
    // closes it unchanged. The list lies over the rest of the control's canvas.
    class Dropdown : public Behaviour<Dropdown, Selectable>, public Input::IPointerClick, public Input::ISubmit
    {
    public:
        struct OptionData
        {
            std::string text;
            std::shared_ptr<Render::Sprite> image;
        };

        // The option index, raised when it changes.
        UiEvent<int> onValueChanged;

        const std::vector<OptionData>& Options() const { return m_Options; }
        void AddOptions(const std::vector<OptionData>& options);
        void AddOptions(const std::vector<std::string>& texts);
        void ClearOptions();
        // Replaces the options' texts (images dropped) and keeps the selected index, clamped;
        // raises nothing.
        void RebuildOptionTexts(const std::vector<std::string>& texts);

        // The current option index (0 when there are no options).
        int Value() const { return m_Value; }
        // Clamped to the options; raises onValueChanged when the index changes.
        void SetValue(int value);
        void SetValueWithoutNotify(int value);
        // Shows the current option's text and image in the caption.
        void RefreshShownValue();

        Text* CaptionText() const { return m_CaptionText.Get(); }
        void SetCaptionText(Text* text);
        Image* CaptionImage() const { return m_CaptionImage.Get(); }
        void SetCaptionImage(Image* image);

        bool IsExpanded() const { return m_List.Get() != nullptr; }
        void Show();
        void Hide();
        // The list's option row of that index while it is open (for tests and tools).
        SceneObject* OptionRow(int index) const;

        void OnPointerClick(Input::PointerEvent& eventData) override;
        void OnSubmit(Input::BaseEvent& eventData) override;

    protected:
        void OnDisable() override;
        void OnDestroy() override;

    private:
        int Clamp(int value) const;
        void Pick(int index);

        std::vector<OptionData> m_Options;
        int m_Value = 0;
        ObjectRef<Text> m_CaptionText;
        ObjectRef<Image> m_CaptionImage;
        ObjectRef<SceneObject> m_List;
    };
} // namespace Engine::UI
