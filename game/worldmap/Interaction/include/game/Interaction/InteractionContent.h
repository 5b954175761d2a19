#pragma once

namespace Scripts::Runtime::Interaction
{
    // Files the map objects' components for scene documents and the pick-up item types for
    // designer files (again is fine).
    void RegisterInteractionContent();
} // namespace Scripts::Runtime::Interaction
