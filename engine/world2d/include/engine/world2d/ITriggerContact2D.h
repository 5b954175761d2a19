#pragma once

namespace Engine::World2D
{
    class Collider2D;

    // A component told when a body's collider and a trigger collider start and stop touching.
    // Both objects of a contact are told, each with the other's collider.
    class ITriggerContact2D
    {
    public:
        virtual ~ITriggerContact2D() = default;
        virtual void OnTriggerEnter2D(Collider2D& other) = 0;
        virtual void OnTriggerExit2D(Collider2D& other) = 0;
    };
} // namespace Engine::World2D
