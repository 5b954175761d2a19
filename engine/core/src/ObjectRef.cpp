/*
 * Records references and original-to-copy pairs while objects are cloned, then re-points the
 * references in one pass. Sessions nest per thread: each remembers the one active before it and
 * puts it back when it ends.
 */
#include "engine/core/ObjectRef.h"

#include <algorithm>

namespace Engine::detail
{
    namespace
    {
        thread_local CloneSession* t_Active = nullptr;
    }

    CloneSession::CloneSession() : m_Outer(t_Active)
    {
        t_Active = this;
    }

    CloneSession::~CloneSession()
    {
        // Finish has already restored the outer session; doing it again here could overwrite a
        // session opened since.
        if (!m_Finished)
            t_Active = m_Outer;
    }

    CloneSession* CloneSession::Active()
    {
        return t_Active;
    }

    void CloneSession::Track(void* reference, Retarget retarget)
    {
        // Tracking the same address again replaces its callback, so a reference is re-pointed
        // once.
        m_References[reference] = retarget;
    }

    void CloneSession::Untrack(void* reference)
    {
        m_References.erase(reference);
    }

    void CloneSession::Map(const Object* original, Object* copy)
    {
        m_Copies[original] = copy;
    }

    Object* CloneSession::CopyOf(const Object* original) const
    {
        // Null means the original was not part of this cloning, which lets a callback tell outside
        // objects from copied ones.
        auto found = m_Copies.find(original);
        return found != m_Copies.end() ? found->second : nullptr;
    }

    void CloneSession::Finish()
    {
        // Close first: the retargeting must not register anything.
        m_Finished = true;
        t_Active = m_Outer;
        // Each reference is re-pointed on its own, so the walk order does not matter.
        for (const auto& [reference, retarget] : m_References)
            retarget(reference, *this);
        m_References.clear();
    }
} // namespace Engine::detail
