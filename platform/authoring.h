#pragma once
// Wrong use of an engine routine by lesson code. The program shows the
// message (if any) in a box naming the fault, then ends in order. Under
// test, the handler throws AuthoringError instead, so a test can assert it.
#include <stdexcept>
#include <string>

namespace plat {

class AuthoringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// message empty: the program ends without a message box. `where` names the
// routine for the log and for tests.
[[noreturn]] void authoringError(const std::string& message, const std::string& where = "");

// Tests switch this on.
void setAuthoringErrorsThrow(bool on);
bool authoringErrorsThrow();

// Work to do before the program ends this way (closing files and the like).
void addShutdownHook(void (*hook)());
// Runs that work (the program is about to end).
void runShutdownHooks();

}  // namespace plat
