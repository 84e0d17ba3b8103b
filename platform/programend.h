#pragma once
// Ending the program after a message, for failures the program cannot go
// on from (a file it must read cannot be read, a record cannot be saved).
// The message box shows, the shutdown work runs, the program ends. Under
// test (see setAuthoringErrorsThrow) no box shows: ProgramEnd is thrown
// with the message, so a test can assert it.
#include <stdexcept>
#include <string>

namespace plat {

class ProgramEnd : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void endProgram(const std::string& message);

}  // namespace plat
