/*
 * Shows one map's state on a tile and reports clicks together with that state. SetMapInstance
 * stores a copy and pushes it to the label, toggles, progress points and material, and Click later
 * sends the stored copy to the listeners. Label, toggles, points and sound are optional, as an
 * empty reference is skipped.
 */
#include "game/Campaing/MapDetailView.h"

#include "framework/Components/SoundEffect.h"
#include "framework/Visuals/DynamicMaterial.h"

namespace Scripts::Runtime::Campaing
{
    namespace
    {
        void Switch(const Engine::ObjectRef<Screens::VeyraEventToggle>& toggle, bool value)
        {
            if (Screens::VeyraEventToggle* target = toggle.Get())
                target->SetValue(value);
        }
    } // namespace

    void MapDetailView::SetMapInstance(const Map::MapState& instance)
    {
        *m_Map = instance;
        if (Engine::UI::Text* name = NameLabel.Get())
        {
            const Map::MapDefinition* map = instance.Definition;
            std::string text;
            // A name without a translation term falls back to DisplayName, and a state without a
            // definition clears the label.
            if (map != nullptr)
                text = map->NameLocalization.m_TermId.empty() ? map->DisplayName()
                                                              : map->NameLocalization.GetTranslation();
            name->SetText(text);
        }
        const float progress = instance.Progress();
        Switch(LockedToggle, !instance.IsPlayable);
        Switch(CurrentToggle, instance.IsCurrent);
        Switch(NewMapToggle, instance.IsNew);
        // Progress counts as a fraction: 1.0 completes the map, 0.99 does not.
        Switch(CompletedToggle, progress >= 1.0f);
        for (const auto& point : ProgressPoints)
            if (ProgressPoint* live = point.Get())
                live->SetProgress(progress);
        if (auto* material = Owner()->GetComponent<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial>())
            material->SetEnabled(!instance.IsPlayable);
        if (instance.IsNew)
            if (Korvel::Framework::Components::SoundEffect* sound = m_unlockSound.Get())
                sound->Play();
    }

    void MapDetailView::Click()
    {
        if (Engine::SceneObject* feedback = m_ClickFeedbackGO.Get())
            feedback->SetActive(true);
        OnMapClick->Invoke(*m_Map);
    }

    void MapDetailView::OnEnable()
    {
        // Clears the feedback that an earlier click switched on, since Click itself leaves it
        // showing.
        if (Engine::SceneObject* feedback = m_ClickFeedbackGO.Get())
            feedback->SetActive(false);
    }
} // namespace Scripts::Runtime::Campaing
