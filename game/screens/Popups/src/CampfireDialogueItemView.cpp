/*
 * Turns one row of the campfire list into a chapter, a dialogue or the way back, and hands the
 * row's key to its subscribers on a tap. Each set-up binds the button and stores the key that the
 * click handler later sends.
 */
#include "game/Popups/CampfireDialogueItemView.h"

#include "engine/core/SceneObject.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    // Leaves the new marker as it was; CampfirePopup::RefreshItems sets it afterwards from the
    // key.
    void CampfireDialogueItemView::Setup(std::string segmentKey, std::string displayName)
    {
        BindButton();
        m_SegmentKey = std::move(segmentKey);
        SetName(displayName);
        ShowBackIcon(false);
    }

    // The shown title doubles as the key, so the popup finds the chapter by comparing titles.
    void CampfireDialogueItemView::SetupAsSegment(std::string segmentName, bool hasUnseen)
    {
        BindButton();
        m_SegmentKey = std::move(segmentName);
        SetName(m_SegmentKey);
        SetSeen(!hasUnseen);
        ShowBackIcon(false);
    }

    void CampfireDialogueItemView::SetupAsBack()
    {
        BindButton();
        // This key lets CampfirePopup::RefreshItems pass over the row.
        m_SegmentKey = BackKey;
        SetName(m_BackText.GetTranslation());
        SetSeen(true);
        ShowBackIcon(true);
    }

    void CampfireDialogueItemView::SetSeen(bool seen)
    {
        if (Engine::SceneObject* indicator = m_NewIndicator.Get())
            indicator->SetActive(!seen);
    }

    void CampfireDialogueItemView::OnDestroy()
    {
        if (Engine::UI::Button* button = m_Button.Get())
            button->onClick.RemoveListener(Engine::Delegate<void()>(this, &CampfireDialogueItemView::HandleClick));
    }

    void CampfireDialogueItemView::HandleClick()
    {
        m_OnClick->Invoke(m_SegmentKey);
    }

    void CampfireDialogueItemView::BindButton()
    {
        Engine::UI::Button* button = m_Button.Get();
        if (button == nullptr)
            return;
        // Clearing first keeps a row that is set up twice from reporting one tap twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(Engine::Delegate<void()>(this, &CampfireDialogueItemView::HandleClick));
    }

    void CampfireDialogueItemView::SetName(const std::string& text)
    {
        if (Engine::UI::Text* name = m_NameText.Get())
            name->SetText(text);
    }

    void CampfireDialogueItemView::ShowBackIcon(bool shown)
    {
        if (Engine::SceneObject* icon = m_BackIcon.Get())
            icon->SetActive(shown);
    }
} // namespace Scripts::Runtime::Screens::Popups
