#pragma once

#include "engine/world2d/PathMover.h"

namespace Scripts::Runtime::Map
{
    // The hero's mover. A path it searched for itself is followed only while
    // ShouldMoveAccordingToPath is set; paths handed to it (SetPath) are always followed.
    class HeroPathMover : public Engine::Behaviour<HeroPathMover, Engine::World2D::PathMover>
    {
    public:
        bool ShouldMoveAccordingToPath = false;

    protected:
        void OnPathComplete(const std::shared_ptr<Engine::World2D::PathRequest>& path) override
        {
            if (ShouldMoveAccordingToPath)
                PathMover::OnPathComplete(path);
        }
    };
} // namespace Scripts::Runtime::Map
