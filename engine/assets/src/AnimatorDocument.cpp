/*
 * Registers the reader of the animator component for scene documents and loads the controllers it
 * names. ReadAnimator takes the plain fields at once and hands the controller lookup to
 * AfterReferences, where LoadAnimatorController throws if the address gives no usable controller.
 */
#include "engine/assets/AnimatorDocument.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"

#include <functional>
#include <stdexcept>

namespace Engine
{
    namespace
    {
        void ReadAnimator(Animator& animator, SceneFields& fields)
        {
            // Starts at 1. The negated test below also refuses NaN, for which the comparison is
            // false; 0 passes.
            float speed = 1.0f;
            fields.Read("speed", speed);
            // Failed from the work after the references, so that the error names the entry.
            if (!(speed >= 0.0f))
                fields.AfterReferences([] { throw std::invalid_argument("speed is 0 or more"); });
            animator.speed = speed;
            // Captured by copy, since this local ends with the call; the animator is captured by
            // reference and has to live until the deferred work has run.
            std::string address;
            if (fields.Read("controller", address) && !address.empty())
                fields.AfterReferences([&animator, address]
                                       { animator.SetController(LoadAnimatorController(address, "controller")); });
        }
    } // namespace

    void RegisterAnimatorComponent()
    {
        SceneDocument::RegisterComponent<Animator>("Animator",
                                                   std::function<void(Animator&, SceneFields&)>(&ReadAnimator));
    }

    std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& address,
                                                                     const std::string& field)
    {
        std::string error;
        const std::shared_ptr<Object> loaded = Catalog::Current().LoadPinned(address, &error);
        if (loaded == nullptr)
            throw std::invalid_argument(field + ": '" + address + "' cannot be loaded (" + error + ")");
        // The dynamic cast gives null for an asset of another type, a TextAsset for example.
        auto controller = std::dynamic_pointer_cast<const AnimatorController>(loaded);
        if (controller == nullptr)
            throw std::invalid_argument(field + ": '" + address + "' is no animator controller");
        return controller;
    }
} // namespace Engine
