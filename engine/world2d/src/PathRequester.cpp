/*
 * Keeps one path request current for its owner and cancels an unfinished one before queueing the
 * next.
 */
#include "engine/world2d/PathRequester.h"

#include "engine/world2d/PathGraphs.h"

namespace Engine::World2D
{
    std::shared_ptr<PathRequest> PathRequester::StartPath(Vector3 start, Vector3 end, PathRequest::Callback callback)
    {
        CancelCurrentPathRequest();
        auto request = std::make_shared<PathRequest>(start, end, std::move(callback));
        *m_Current = request;
        // The request is made current before it is queued, so its callback can already find it
        // there.
        PathGraphs::Current().Enqueue(request);
        return request;
    }

    void PathRequester::CancelCurrentPathRequest()
    {
        if (*m_Current && !(*m_Current)->IsDone())
            (*m_Current)->Cancel();
    }
} // namespace Engine::World2D
