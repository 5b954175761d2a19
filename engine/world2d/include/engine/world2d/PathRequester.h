#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/world2d/PathRequest.h"

#include <memory>

namespace Engine::World2D
{
    // Starts path requests for its object, one at a time: a new request cancels the one
    // still pending, and so does the component's destruction, so a callback never runs
    // after its requester is gone.
    class PathRequester : public Behaviour<PathRequester>
    {
    public:
        // Queues a search from start to end on the current runtime's graphs.
        std::shared_ptr<PathRequest> StartPath(Vector3 start, Vector3 end, PathRequest::Callback callback = {});
        void CancelCurrentPathRequest();
        // The last request started (done or not); null before the first.
        std::shared_ptr<PathRequest> GetCurrentPath() const { return *m_Current; }
        // True when no request is pending.
        bool IsDone() const { return !*m_Current || (*m_Current)->IsDone(); }

    protected:
        void OnDestroy() override { CancelCurrentPathRequest(); }

    private:
        Transient<std::shared_ptr<PathRequest>> m_Current;
    };
} // namespace Engine::World2D
