/*
 * Forwards bool, float, integer and trigger writes to an animator through pairs of overloads,
 * where the type of the key, text or int, picks the one that runs.
 */
#pragma once

#include "engine/anim/Animator.h"

#include <string_view>

// Short setters of animator parameters, by name or by hashed id; each goes straight to the
// animator's own setter.
namespace Scripts::UI::VeyraAnimatorExtensions
{
    // Adds no check of its own: how a name the animator lacks is handled is up to SetBool.
    inline void SetBoolSafe(Engine::Animator& animator, std::string_view name, bool value)
    {
        animator.SetBool(name, value);
    }
    // An int key skips the text overload, so the id must be one the animator itself knows as a
    // hash.
    inline void SetBoolSafe(Engine::Animator& animator, int nameID, bool value)
    {
        animator.SetBool(nameID, value);
    }
    inline void SetFloatSafe(Engine::Animator& animator, std::string_view name, float value)
    {
        animator.SetFloat(name, value);
    }
    inline void SetFloatSafe(Engine::Animator& animator, int nameID, float value)
    {
        animator.SetFloat(nameID, value);
    }
    inline void SetIntegerSafe(Engine::Animator& animator, std::string_view name, int value)
    {
        animator.SetInteger(name, value);
    }
    inline void SetIntegerSafe(Engine::Animator& animator, int nameID, int value)
    {
        animator.SetInteger(nameID, value);
    }
    inline void SetTriggerSafe(Engine::Animator& animator, std::string_view name)
    {
        animator.SetTrigger(name);
    }
    inline void SetTriggerSafe(Engine::Animator& animator, int nameID)
    {
        animator.SetTrigger(nameID);
    }
} // namespace Scripts::UI::VeyraAnimatorExtensions
