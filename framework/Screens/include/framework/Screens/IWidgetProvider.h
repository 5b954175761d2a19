#pragma once

namespace Engine
{
    class Transform;
}

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
    class ScreenWidget;

    // Given to every screen and widget by the item of its screen.
    class IWidgetProvider
    {
    public:
        virtual ~IWidgetProvider() = default;

        // Copies a widget template under `parent` and registers the copy (with the widgets
        // inside it when asked) with the owning screen; the registrations are not awaited.
        template <typename T>
        T* InstantiateWidget(const T* original, Engine::Transform* parent, bool worldPositionStays = false,
                             bool registerChildWidgets = false)
        {
            return dynamic_cast<T*>(
                InstantiateScreenWidget(original, parent, worldPositionStays, registerChildWidgets));
        }

        // Hides, cleans up and unregisters the widget and every widget inside it, then destroys
        // its object.
        template <typename T> void DestroyWidget(T* widget) { DestroyScreenWidget(widget); }

        // Queues the close of the owning screen.
        virtual void CloseParentScreen() = 0;
        virtual IScreenHolder* GetScreenHolder() = 0;

        virtual ScreenWidget* InstantiateScreenWidget(const ScreenWidget* original, Engine::Transform* parent,
                                                      bool worldPositionStays, bool registerChildWidgets) = 0;
        virtual void DestroyScreenWidget(ScreenWidget* widget) = 0;
    };
} // namespace Korvel::Framework::Screens
