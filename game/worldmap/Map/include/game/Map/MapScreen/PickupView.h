#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/Screens/AddressableImage.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Interaction
{
    class IPickupItem;
}

namespace Scripts::UI::MapScreen
{
    // One picked item: its icon and "+" its count.
    class PickupItemView : public Engine::Behaviour<PickupItemView>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> Image;
        Engine::ObjectRef<Engine::UI::Text> Count;

        void SetItem(const Runtime::Interaction::IPickupItem& item);
        // The icon's loader, or null.
        const Runtime::Screens::AddressableImage* Icon() const { return m_AddressableImage.get(); }

    protected:
        void OnDestroy() override;

    private:
        std::shared_ptr<Runtime::Screens::AddressableImage> m_AddressableImage;
    };

    // What the hero has just picked up, one entry per item, shown where it was picked.
    class PickupView
        : public Engine::Behaviour<PickupView, Korvel::Framework::Components::Panels::GenericItemPanel<
                                                   const Runtime::Interaction::IPickupItem*, PickupItemView>>
    {
    protected:
        using GenericItemPanel::SetupPrefab;
        void SetupPrefab(const Runtime::Interaction::IPickupItem* const& item, PickupItemView* prefab) override;
    };

    // A caption and a text that a map object asks to show.
    class InfoDialog : public Engine::Behaviour<InfoDialog>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> CaptionText;
        Engine::ObjectRef<Engine::UI::Text> InfoText;

        void Set(const std::string& caption, const std::string& info);
        void Show();
        void Hide();
    };
} // namespace Scripts::UI::MapScreen
