// What a call to a pure virtual function (through an object still being built or already being
// torn down) does: it ends the program as libstdc++'s own handler does. Defined in the program,
// the slots of every abstract class's vtable point here when linked, where otherwise each of
// those thousands of slots is a symbol the loader looks up in libstdc++ at every start.
#include <cxxabi.h>
#include <unistd.h>

#include <exception>

extern "C" void __cxa_pure_virtual()
{
    static constexpr char Message[] = "pure virtual method called\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, Message, sizeof Message - 1);
    std::terminate();
}
