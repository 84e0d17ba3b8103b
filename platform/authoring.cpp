/*
 * Reports authoring errors, either by throwing when tests have switched that on, or by logging,
 * showing any message, running the registered shutdown hooks and ending the process.
 */
#include "platform/authoring.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

#include "platform/msgbox.h"

namespace plat {

namespace {
// Off by default, so an error ends the program.
bool gThrow = false;
std::vector<void (*)()>& hooks() {
    static std::vector<void (*)()> h;
    return h;
}
}  // namespace

void setAuthoringErrorsThrow(bool on) { gThrow = on; }
bool authoringErrorsThrow() { return gThrow; }
void addShutdownHook(void (*hook)()) { hooks().push_back(hook); }
void runShutdownHooks() {
    for (auto h : hooks()) h();
}

void authoringError(const std::string& message, const std::string& where) {
    // An empty message still carries `where` in the exception text.
    if (gThrow) throw AuthoringError(message.empty() ? "(no message) " + where : message);
    std::fprintf(stderr, "Authoring error%s%s: %s\n", where.empty() ? "" : " in ", where.c_str(),
                 message.empty() ? "(no message)" : message.c_str());
    if (!message.empty()) MsgBox(message, vbOKOnly);
    for (auto h : hooks()) h();
    std::fflush(nullptr);
    ::_exit(3);
}

}  // namespace plat
