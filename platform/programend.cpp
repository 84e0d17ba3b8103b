/*
 * Ends the program after a failure message, or throws the message instead under test.
 */
#include "platform/programend.h"

#include <cstdio>
#include <unistd.h>

#include "platform/authoring.h"
#include "platform/msgbox.h"

namespace plat {

void endProgram(const std::string& message) {
    if (authoringErrorsThrow()) throw ProgramEnd(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    if (!message.empty()) MsgBox(message, vbOKOnly);
    runShutdownHooks();
    // _exit skips stdio's own flushing, so buffered output is flushed first.
    std::fflush(nullptr);
    ::_exit(1);
}

}  // namespace plat
