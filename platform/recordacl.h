#pragma once
// What a rewrite of a record file carries from the old file to the new one:
// its owner where that is permitted, its group, its mode and its POSIX
// access list (kept in an extended attribute).
#include <QByteArray>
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

// A folder shared with its group: one whose group may write it and which
// keeps no default access list (a folder that has one gives every new file
// its rights itself, whatever the maker's umask).
struct FolderSharing {
    bool shared = false;
    gid_t group = 0;
};
FolderSharing folderSharing(const QByteArray& folder);

// A file the program made in a shared folder takes the folder's sharing,
// whatever the umask of the user who made it: the folder's group, and read
// and write for that group. Nothing changes for a folder that does not
// share, for a file with an access list of its own (which governs its
// rights), or where the file cannot be given the folder's group (its maker
// is no member): its rights are not widened for any other group. `fd` is the
// open file, `path` its name.
void shareLikeFolder(int fd, const QByteArray& path);

// What keeps the users of a shared folder from writing the file at `path`
// that this user cannot write either: a file made too narrow (by an older
// version, or by hand) in a folder that shares with its group. The text
// names the file, its owner and group, and what to change; "" when there is
// nothing to say (no file, a folder that does not share, a file this user
// or the group may write).
std::string sharingProblem(const QByteArray& path);

// A user by name and number ("ann (1001)"), or by number alone, for
// messages.
std::string userName(uid_t uid);

}  // namespace plat
