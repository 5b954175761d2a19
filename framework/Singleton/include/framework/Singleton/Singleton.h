#pragma once

#include "framework/Singleton/SingletonStatics.h"

#include <memory>

namespace Korvel::Framework::Core::Singleton
{
    // The one instance of a plain class T, made with T's parameterless constructor on first
    // use. Main thread only: no lock.
    template <typename T> class Singleton
    {
    public:
        static T& Instance()
        {
            auto& stored = Stored();
            if (!stored)
                stored = std::make_unique<T>();
            return *stored;
        }

        static T& instance() { return Instance(); }

        // Drops the instance; the next use makes a new one (test fixtures).
        static void ResetStatics() { Stored().reset(); }

    private:
        static std::unique_ptr<T>& Stored()
        {
            static std::unique_ptr<T>* stored = []
            {
                SingletonStatics::RegisterReset([] { ResetStatics(); });
                return new std::unique_ptr<T>();
            }();
            return *stored;
        }
    };
} // namespace Korvel::Framework::Core::Singleton
