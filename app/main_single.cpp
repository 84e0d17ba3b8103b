#include "app/parts.h"
#include "runner/app.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, Installation::SingleUser, AttachProgramParts); }
