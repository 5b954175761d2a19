/*
 * Fills pick-up rows with an icon and a count, and drives a small dialog with a caption and a
 * text. PickupView activates a prefab before handing it the item, and PickupItemView holds one
 * image at a time, released on the next SetItem or on destroy.
 */
#include "game/Map/MapScreen/PickupView.h"

#include "engine/core/SceneObject.h"
#include "engine/text/NumberFormat.h"
#include "game/Interaction/IPickupItem.h"
#include "game/Interaction/PickableItemType.h"

namespace Scripts::UI::MapScreen
{
    void PickupItemView::SetItem(const Runtime::Interaction::IPickupItem& item)
    {
        // A reused view still holds its previous icon here, so that is released before a new image
        // takes its place.
        if (m_AddressableImage != nullptr)
            m_AddressableImage->Release();
        m_AddressableImage = std::make_shared<Runtime::Screens::AddressableImage>(Image.Get());
        // An item without a type gets no icon, but its count is still written, for example +3.
        if (const Runtime::Interaction::PickableItemType* type = item.Type())
            m_AddressableImage->Set(type->IconReference()).Forget();
        if (Engine::UI::Text* count = Count.Get())
            count->SetText(Engine::Text::Format("+{0}", {item.Count()}));
    }

    void PickupItemView::OnDestroy()
    {
        if (m_AddressableImage != nullptr)
            m_AddressableImage->Release();
        m_AddressableImage = nullptr;
    }

    void PickupView::SetupPrefab(const Runtime::Interaction::IPickupItem* const& item, PickupItemView* prefab)
    {
        if (item == nullptr || prefab == nullptr)
            return;
        prefab->Owner()->SetActive(true);
        prefab->SetItem(*item);
    }

    void InfoDialog::Set(const std::string& caption, const std::string& info)
    {
        if (Engine::UI::Text* text = CaptionText.Get())
            text->SetText(caption);
        if (Engine::UI::Text* text = InfoText.Get())
            text->SetText(info);
    }

    void InfoDialog::Show()
    {
        Owner()->SetActive(true);
    }

    void InfoDialog::Hide()
    {
        Owner()->SetActive(false);
    }
} // namespace Scripts::UI::MapScreen
