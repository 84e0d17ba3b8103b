#pragma once
// What a rewrite of a record file carries from the old file to the new one:
// its owner where that is permitted, its group, its mode and its POSIX
// access list (kept in an extended attribute).
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace plat {

// The access list of an open file, empty when it has none (or its file
// system keeps none); false, with the error number in `err`, when it
// cannot be read.
bool readAccessList(int fd, std::string& acl, int& err);

// Gives the new file of a rewrite what the old one had: its owner where
// that is permitted (only the superuser gives a file away), its group, its
// mode and its access list, so that everyone who could write the old file
// can write the new one. Where the owner cannot be kept, the old owner
// keeps its rights through an entry of the access list. False, with the
// reason, when any of that cannot be done.
bool keepAttributes(int fd, const struct stat& old, const std::string& acl, std::string& why);

// A user by name and number ("ann (1001)"), or by number alone, for
// messages.
std::string userName(uid_t uid);

}  // namespace plat
