#pragma once
// A system library opened when it is first needed rather than by the loader at process start:
// a run that never uses it (a headless run never opens an audio device, a start's first frames
// make no request) does not pay for mapping and relocating it and the libraries it pulls in.

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Engine
{
    class SharedLibrary
    {
    public:
        // Throws std::runtime_error naming the file when it cannot be opened.
        explicit SharedLibrary(const char* fileName) : m_FileName(fileName)
        {
            // Kept to the end of the process (never closed): its threads and exit handlers may
            // still run after the last call through it.
            m_Handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
            if (m_Handle == nullptr)
                throw std::runtime_error(m_FileName + " cannot be loaded: " + LastError());
        }

        // Fills `slot` with the library's function `name`; throws naming both when it is missing.
        template <typename Function> void Bind(Function*& slot, const char* name) const
        {
            dlerror();
            void* symbol = dlsym(m_Handle, name);
            if (symbol == nullptr)
                throw std::runtime_error(m_FileName + " has no function " + name + ": " + LastError());
            slot = reinterpret_cast<Function*>(symbol);
        }

    private:
        static std::string LastError()
        {
            const char* error = dlerror();
            return error != nullptr ? error : "no reason given";
        }

        std::string m_FileName;
        void* m_Handle = nullptr;
    };
} // namespace Engine
