/*
 * Shows one map's name, thumbnail, progress and its locked, selected and completed states, and
 * reports clicks on it. SetMapInstance copies the given state before anything else, because the
 * progress methods and Click read that copy. The thumbnail image is replaced on each set and
 * released when the component is destroyed.
 */
#include "game/Map/MapInstanceDetail.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"

namespace Scripts::Runtime::Map
{
    namespace
    {
        void Show(const Engine::ObjectRef<Engine::SceneObject>& object, bool shown)
        {
            // An unset or destroyed reference is passed over, so optional parts may be left empty.
            if (Engine::SceneObject* target = object.Get())
                target->SetActive(shown);
        }

        // The localised name where the map has a term, else its display text.
        std::string NameOf(const MapDefinition* map)
        {
            if (map == nullptr)
                return {};
            return map->NameLocalization.m_TermId.empty() ? map->DisplayName() : map->NameLocalization.GetTranslation();
        }
    } // namespace

    void MapInstanceDetail::SetMapInstance(const MapState& instance)
    {
        *m_Map = instance;
        for (const auto& hidden : HideOnSet)
            Show(hidden, false);
        std::shared_ptr<Screens::AddressableImage>& thumbnail = *m_MapThumbnailAddressableImage;
        // The old image lets go before a new one is made for the same Graphic.
        if (thumbnail != nullptr)
            thumbnail->Release();
        thumbnail = std::make_shared<Screens::AddressableImage>(Graphic.Get());
        // The load is not awaited; the rest of the entry is filled in meanwhile.
        if (instance.Definition != nullptr)
            thumbnail->Set(instance.Definition->MapThumbnailAssetReference).Forget();
        if (Engine::UI::Text* name = NameLabel.Get())
            name->SetText(NameOf(instance.Definition));
        SetLocked(!instance.IsPlayable);
        SetSelected(instance.IsCurrent);
        if (instance.IsNew)
            SetNew(true);
        // A Progress of 1.0 gives 100 and counts as completed; 0.999 gives 99.9 and does not.
        SetCompleted(GetProgress() >= 100.0f);
        RefreshProgress();
    }

    void MapInstanceDetail::RefreshProgress()
    {
        Engine::UI::Text* label = PercentageLabel.Get();
        if (label == nullptr)
            return;
        if (m_Map->Data == nullptr)
        {
            label->SetText("0 %");
            return;
        }
        // F1 keeps one decimal, so a Progress of 0.25 is shown as 25.0, while a map without data
        // gets the fixed text above.
        label->SetText(Engine::Text::Format("{0:F1} %", {GetProgress()}));
    }

    float MapInstanceDetail::GetProgress() const
    {
        return m_Map->Progress() * 100.0f;
    }

    // Locking does two things: it shows the lock object and makes the button, if the owner has
    // one, refuse clicks.
    void MapInstanceDetail::SetLocked(bool locked)
    {
        Show(LockedObject, locked);
        if (auto* button = Owner()->GetComponent<Engine::UI::Button>())
            button->SetInteractable(!locked);
    }

    void MapInstanceDetail::SetSelected(bool selected)
    {
        Show(SelectedObject, selected);
    }

    // Only true has an effect, since it raises an event; false hides nothing.
    void MapInstanceDetail::SetNew(bool isNew)
    {
        if (isNew)
            OnNewMap.Invoke();
    }

    void MapInstanceDetail::SetCompleted(bool completed)
    {
        // False is applied too, so an entry set again to an unfinished map loses its overlays.
        for (const auto& overlay : CompletedOverlay)
            Show(overlay, completed);
    }

    void MapInstanceDetail::Click()
    {
        OnMapClick->Invoke(*m_Map);
    }

    void MapInstanceDetail::OnDestroy()
    {
        if (*m_MapThumbnailAddressableImage != nullptr)
            (*m_MapThumbnailAddressableImage)->Release();
        *m_MapThumbnailAddressableImage = nullptr;
    }
} // namespace Scripts::Runtime::Map
