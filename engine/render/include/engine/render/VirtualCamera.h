#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"

#include <cstdint>
#include <vector>

namespace Engine::Render
{
    // A view a camera rig can take: a lens (the orthographic size) and a place. With a follow
    // target the virtual camera moves itself to the target's x and y each late update (its
    // own z stays); without one it stays where it is put. It is on while it is enabled on an
    // active object.
    class VirtualCamera : public Behaviour<VirtualCamera>
    {
    public:
        ObjectRef<Transform> Follow;
        float LensOrthographicSize = 5.0f;
        int Priority = 10;

        // Moves to the follow target (the rig calls it before reading the position).
        void UpdatePlacement();
        // When it was last switched on (a later one wins a tie of priorities).
        uint64_t EnabledSequence() const { return m_EnabledSequence; }

    protected:
        void OnEnable() override;
        void OnDisable() override;

    private:
        uint64_t m_EnabledSequence = 0;
    };

    // The virtual cameras that are on (a runtime extension).
    class VirtualCameraSet
    {
    public:
        explicit VirtualCameraSet(Runtime&) {}
        static VirtualCameraSet& Current();
        static VirtualCameraSet* Find();

        uint64_t Add(VirtualCamera* camera);
        void Remove(VirtualCamera* camera);
        // The highest priority; on a tie the one switched on last. Null when none is on.
        VirtualCamera* Live() const;

    private:
        std::vector<VirtualCamera*> m_Cameras;
        uint64_t m_Sequence = 0;
    };
} // namespace Engine::Render
