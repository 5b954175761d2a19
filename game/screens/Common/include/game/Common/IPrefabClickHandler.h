#pragma once

namespace Scripts::Runtime::UI::Common
{
    // Told which row of a panel was clicked, and at which position.
    template <typename TPrefab> class IPrefabClickHandler
    {
    public:
        virtual ~IPrefabClickHandler() = default;
        virtual void OnClicked(TPrefab* campaignWidget, int index) = 0;
    };
} // namespace Scripts::Runtime::UI::Common
