/*
 * Keeps a list of options with one chosen index, mirrors the choice in a caption text and image,
 * and builds the popup list from scratch whenever it opens. A click on a row goes through Pick,
 * which closes the list and then sets the value. Changes to the options or the value end in
 * RefreshShownValue, but only SetValue tells listeners. The popup is moved out to the root canvas,
 * so the dropdown has to destroy it itself.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>

namespace Engine::UI
{
    namespace
    {
        LayoutRect* Place(SceneObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                          Vector2 position)
        {
            // Reuses a LayoutRect that the object already has and adds one only when it is
            // missing.
            auto* rect = object->GetComponent<LayoutRect>();
            if (rect == nullptr)
                rect = object->AddComponent<LayoutRect>();
            rect->SetAnchorMin(anchorMin);
            rect->SetAnchorMax(anchorMax);
            rect->SetPivot(pivot);
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(position);
            return rect;
        }
    } // namespace

    void Dropdown::AddOptions(const std::vector<OptionData>& options)
    {
        m_Options.insert(m_Options.end(), options.begin(), options.end());
        RefreshShownValue();
    }

    void Dropdown::AddOptions(const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts)
            m_Options.push_back({text, nullptr});
        RefreshShownValue();
    }

    void Dropdown::ClearOptions()
    {
        m_Options.clear();
        // Set directly, so listeners hear nothing. It must be 0 before the refresh, which treats
        // the index as valid for any list that is not empty.
        m_Value = 0;
        Hide();
        RefreshShownValue();
    }

    void Dropdown::RebuildOptionTexts(const std::vector<std::string>& texts)
    {
        // Keeps the chosen index, not the chosen text, and does so silently. With index 4 and only
        // three new texts the choice becomes 2.
        const int kept = m_Value;
        m_Options.clear();
        for (const std::string& text : texts)
            m_Options.push_back({text, nullptr});
        m_Value = Clamp(kept);
        RefreshShownValue();
    }

    int Dropdown::Clamp(int value) const
    {
        // Returned early because the upper bound below would be -1, and std::clamp needs a lower
        // bound no greater than the upper.
        if (m_Options.empty())
            return 0;
        return std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
    }

    void Dropdown::SetValue(int value)
    {
        // Clamped before the comparison, so asking for 9 when the last of three options is already
        // chosen changes nothing and notifies nobody.
        const int clamped = Clamp(value);
        if (clamped == m_Value)
            return;
        m_Value = clamped;
        RefreshShownValue();
        onValueChanged.Invoke(m_Value);
    }

    void Dropdown::SetValueWithoutNotify(int value)
    {
        m_Value = Clamp(value);
        RefreshShownValue();
    }

    void Dropdown::RefreshShownValue()
    {
        // Indexes without a range check, so code that shrinks m_Options must correct m_Value
        // before it calls this.
        const OptionData* shown = m_Options.empty() ? nullptr : &m_Options[static_cast<size_t>(m_Value)];
        if (Text* text = m_CaptionText.Get())
            text->SetText(shown != nullptr ? shown->text : std::string());
        if (Image* image = m_CaptionImage.Get())
        {
            image->SetSprite(shown != nullptr ? shown->image : nullptr);
            // Switched off when there is no picture, because an Image without a sprite fills its
            // rectangle with plain colour.
            image->SetEnabled(shown != nullptr && shown->image != nullptr);
        }
    }

    void Dropdown::SetCaptionText(Text* text)
    {
        m_CaptionText = text;
        RefreshShownValue();
    }

    void Dropdown::SetCaptionImage(Image* image)
    {
        m_CaptionImage = image;
        RefreshShownValue();
    }

    void Dropdown::Show()
    {
        if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable() || m_Options.empty())
            return;
        auto* own = dynamic_cast<LayoutRect*>(Owner()->GetTransform());
        // Each row takes the dropdown's own size; 200 by 40 serves when it has no LayoutRect.
        const Vector2 rowSize = own != nullptr ? own->GetRect().Size() : Vector2{200, 40};
        const float rows = static_cast<float>(m_Options.size());

        // Created under the dropdown first, so that the anchors below refer to the dropdown's
        // rectangle. The list hangs by its top centre from the bottom centre: three options of 200
        // by 40 make it 200 by 120.
        SceneObject* list = SceneObject::Create("Dropdown List", Owner());
        Place(list, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {rowSize.x, rowSize.y * rows}, {0, 0});
        // Moved to the end of the root canvas, where it lies over the rest of it.
        Canvas* canvas = Owner()->GetComponentInParent<Canvas>();
        if (canvas != nullptr && canvas->RootCanvas() != nullptr)
        {
            list->GetTransform()->SetParent(canvas->RootCanvas()->Owner()->GetTransform(), true);
            list->SetAsLastSibling();
        }
        list->AddComponent<Image>()->SetColor({0.15f, 0.15f, 0.2f, 1});
        for (size_t i = 0; i < m_Options.size(); ++i)
        {
            const OptionData& option = m_Options[i];
            SceneObject* row = SceneObject::Create("Item " + std::to_string(i) + ": " + option.text, list);
            // Stretched across the list with a margin of 2 on each side. At a row height of 40,
            // row 1 starts 42 below the top and is 36 high, which leaves a gap of 4 between rows.
            Place(row, {0, 1}, {1, 1}, {0.5f, 1}, {-4, rowSize.y - 4}, {0, -rowSize.y * static_cast<float>(i) - 2});
            const bool current = static_cast<int>(i) == m_Value;
            row->AddComponent<Image>()->SetColor(current ? Color{0.45f, 0.55f, 0.8f, 1} : Color{0.3f, 0.3f, 0.38f, 1});
            auto* button = row->AddComponent<Button>();
            const int index = static_cast<int>(i);
            // Holds an ObjectRef instead of a bare pointer, so a click that comes after the
            // dropdown is gone does nothing. The index is captured by value, since the loop
            // variable does not outlive Show.
            button->onClick.AddListener(Delegate<void()>(
                [self = ObjectRef<Dropdown>(this), index]
                {
                    if (Dropdown* dropdown = self.Get())
                        dropdown->Pick(index);
                }));
            float textLeft = 8;
            if (option.image != nullptr)
            {
                SceneObject* icon = SceneObject::Create("Item Image", row);
                Place(icon, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {rowSize.y - 8, rowSize.y - 8}, {4, 0});
                auto* image = icon->AddComponent<Image>();
                image->SetSprite(option.image);
                image->SetPreserveAspect(true);
                image->SetRaycastTarget(false);
                // The icon starts at 4 and is the row height less 8 wide, so at a height of 40 it
                // ends at 36 and the text begins at 40.
                textLeft = rowSize.y;
            }
            SceneObject* label = SceneObject::Create("Item Label", row);
            auto* labelRect = Place(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            // Place has stretched the label over the whole row; these offsets pull in its left and
            // right edges.
            labelRect->SetOffsetMin({textLeft, 0});
            labelRect->SetOffsetMax({-4, 0});
            auto* text = label->AddComponent<Text>();
            text->SetText(option.text);
            // The fraction is cut off, so a row 30 high gets size 13; a row 20 high would get 9
            // and is raised to 10.
            text->SetFontSize(std::max(10, static_cast<int>(rowSize.y * 0.45f)));
            text->SetAlignment(TextAnchor::MiddleLeft);
            text->SetRaycastTarget(false);
        }
        m_List = list;
    }

    void Dropdown::Hide()
    {
        if (SceneObject* list = m_List.Get())
            Destroy(list);
        // Cleared at once, so OptionRow returns null straight after a Hide.
        m_List = nullptr;
    }

    SceneObject* Dropdown::OptionRow(int index) const
    {
        SceneObject* list = m_List.Get();
        if (list == nullptr || index < 0 || static_cast<size_t>(index) >= list->ChildCount())
            return nullptr;
        // Works because Show adds nothing but rows to the list, in option order, so the child
        // index is the option index.
        return list->GetChild(static_cast<size_t>(index));
    }

    void Dropdown::Pick(int index)
    {
        // Closed before the value is set, so onValueChanged listeners run with the list already
        // gone. Picking the current option again just closes the list.
        Hide();
        SetValue(index);
    }

    void Dropdown::OnPointerClick(Input::PointerEvent& eventData)
    {
        if (eventData.button != 0 || !IsActiveAndEnabled() || !IsInteractable())
            return;
        if (IsExpanded())
            Hide();
        else
            Show();
    }

    void Dropdown::OnSubmit(Input::BaseEvent&)
    {
        // The conditions for opening are checked inside Show.
        if (IsExpanded())
            Hide();
        else
            Show();
    }

    void Dropdown::OnDisable()
    {
        // The list may live under the root canvas, where disabling the dropdown would not hide it,
        // so it is removed here.
        Selectable::OnDisable();
        Hide();
    }

    void Dropdown::OnDestroy()
    {
        Hide();
    }
} // namespace Engine::UI
