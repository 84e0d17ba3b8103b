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

// How a folder is shared. With its group: its group may write it, and it
// keeps no default access list (a folder that has one gives every new file
// its rights itself, whatever the maker's umask). With everyone: any user
// may write it (777, 1777), whatever its group. Sticky (1777, 3775): only a
// file's owner may rename or remove it there, so a rewrite cannot put a
// new file in the place of another user's.
struct FolderSharing {
    bool shared = false;    // with its group or with everyone
    bool everyone = false;  // with everyone: new files are everyone's to read and write
    bool sticky = false;
    gid_t group = 0;
};
FolderSharing folderSharing(const QByteArray& folder);

// The folder that holds `path` ("." for a bare name).
QByteArray folderOfPath(const QByteArray& path);

// A file the program made in a shared folder takes the folder's sharing,
// whatever the umask of the user who made it: in a folder shared with its
// group, the folder's group, and read and write for that group; in a folder
// everyone may write, read and write for everyone. Nothing changes for a
// folder that does not share, for a file with an access list of its own
// (which governs its rights), or where the file cannot be given the
// folder's group (its maker is no member): its rights are not widened for
// any other group. `fd` is the open file, `path` its name.
void shareLikeFolder(int fd, const QByteArray& path);

// What keeps the users of a shared folder from writing the file at `path`
// that this user cannot write either: a file made too narrow (by an older
// version, or by hand) in a shared folder. The text names the file, its
// owner and group, and the commands its owner can run that mend it in this
// kind of folder ("chgrp" and "chmod g+rw" for a folder shared with its
// group, "chmod a+rw" for one everyone may write); "" when there is nothing
// to say (no file, a folder that does not share, a file this user or the
// group may write).
std::string sharingProblem(const QByteArray& path);

// What keeps this user from saving in `folder` at all: a folder this user
// may not write (or enter). "" when nothing does.
std::string folderProblem(const QByteArray& folder);

// A user by name and number ("ann (1001)"), or by number alone, for
// messages.
std::string userName(uid_t uid);

}  // namespace plat
