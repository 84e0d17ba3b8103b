/*
 * Single-user executable: hands the command line to RunTessivar as SingleUser.
 */
#include "app/parts.h"

int main(int argc, char** argv) { return RunTessivar(argc, argv, Installation::SingleUser); }
