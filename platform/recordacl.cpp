#include "platform/recordacl.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "platform/fileio.h"

namespace plat {

namespace {

// POSIX access lists are kept in this extended attribute; a folder's
// default list, which its new files inherit, in the second.
constexpr const char* kAccessList = "system.posix_acl_access";
constexpr const char* kDefaultList = "system.posix_acl_default";

std::string groupName(gid_t gid) {
    if (const struct group* g = ::getgrgid(gid)) return std::string(g->gr_name) + " (" + std::to_string(gid) + ")";
    return std::to_string(gid);
}

// An access list as the kernel keeps it in its attribute: a version word,
// then entries of tag, permissions and id, all little-endian, ordered by
// tag and, within the named users and groups, by id.
struct AclEntry {
    quint16 tag = 0;
    quint16 perm = 0;
    quint32 id = 0;
};
constexpr quint32 kAclVersion = 2;
constexpr quint16 kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kGroup = 0x08, kMask = 0x10, kOther = 0x20;
constexpr quint32 kNoId = 0xFFFFFFFFu;

bool parseAcl(const std::string& blob, std::vector<AclEntry>& out) {
    if (blob.size() < 4 || (blob.size() - 4) % 8 != 0 || qFromLittleEndian<quint32>(blob.data()) != kAclVersion)
        return false;
    out.clear();
    for (size_t at = 4; at < blob.size(); at += 8)
        out.push_back({qFromLittleEndian<quint16>(blob.data() + at), qFromLittleEndian<quint16>(blob.data() + at + 2),
                       qFromLittleEndian<quint32>(blob.data() + at + 4)});
    return true;
}

std::string aclBlob(std::vector<AclEntry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const AclEntry& a, const AclEntry& b) { return a.tag != b.tag ? a.tag < b.tag : a.id < b.id; });
    std::string blob(4 + 8 * entries.size(), '\0');
    qToLittleEndian(kAclVersion, blob.data());
    char* at = blob.data() + 4;
    for (const AclEntry& e : entries) {
        qToLittleEndian(e.tag, at);
        qToLittleEndian(e.perm, at + 2);
        qToLittleEndian(e.id, at + 4);
        at += 8;
    }
    return blob;
}

// The access list of a file that now belongs to someone else: its old
// owner gets an entry of its own with the rights the owner had, and the
// mask lets those rights through. Every other entry keeps exactly the
// rights it had in effect before, so nobody gains a right. Empty when the
// old list has a form not known here.
std::string aclKeepingOldOwner(const std::string& acl, mode_t mode, uid_t oldOwner) {
    std::vector<AclEntry> e;
    if (acl.empty())
        e = {{kUserObj, quint16((mode >> 6) & 7), kNoId},
             {kGroupObj, quint16((mode >> 3) & 7), kNoId},
             {kOther, quint16(mode & 7), kNoId}};
    else if (!parseAcl(acl, e))
        return {};
    const quint16 rights = quint16((mode >> 6) & 7);
    const auto mask = std::find_if(e.begin(), e.end(), [](const AclEntry& x) { return x.tag == kMask; });
    const bool hadMask = mask != e.end();
    const quint16 oldMask = hadMask ? mask->perm : quint16(7);
    quint16 groupClass = 0;  // what the group class had in effect
    for (AclEntry& x : e)
        if (x.tag == kUser || x.tag == kGroupObj || x.tag == kGroup) {
            x.perm &= oldMask;
            groupClass |= x.perm;
        }
    const auto own =
        std::find_if(e.begin(), e.end(), [&](const AclEntry& x) { return x.tag == kUser && x.id == oldOwner; });
    if (own != e.end())
        own->perm = rights;
    else
        e.push_back({kUser, rights, quint32(oldOwner)});
    const quint16 newMask = quint16((hadMask ? oldMask : groupClass) | rights);
    std::erase_if(e, [](const AclEntry& x) { return x.tag == kMask; });
    e.push_back({kMask, newMask, kNoId});
    return aclBlob(std::move(e));
}

// Whether the old owner of a file keeps the rights it had as owner through
// the group or the others' permissions alone, once the file belongs to
// someone else (for folders that keep no access lists).
bool ownerRightsWithoutAcl(const struct stat& old) {
    const mode_t rights = (old.st_mode >> 6) & 7;
    if ((rights & ~(old.st_mode & 7)) == 0) return true;
    if ((rights & ~((old.st_mode >> 3) & 7)) != 0) return false;
    const struct passwd* pw = ::getpwuid(old.st_uid);
    if (!pw) return false;
    if (pw->pw_gid == old.st_gid) return true;
    int n = 64;
    std::vector<gid_t> groups(64);
    if (::getgrouplist(pw->pw_name, pw->pw_gid, groups.data(), &n) < 0) {
        groups.resize(size_t(n));
        if (::getgrouplist(pw->pw_name, pw->pw_gid, groups.data(), &n) < 0) return false;
    }
    groups.resize(size_t(n));
    return std::find(groups.begin(), groups.end(), old.st_gid) != groups.end();
}

// Whether the file's own group has no right that everyone lacks: then it
// matters not which group the file has. With an access list, the group's
// entry (as the mask lets it through) against the others' entry; named
// users and groups keep their entries whatever the file's group.
bool owningGroupGivesNothing(mode_t mode, const std::string& acl) {
    quint16 group = quint16((mode >> 3) & 7), other = quint16(mode & 7);
    if (!acl.empty()) {
        std::vector<AclEntry> e;
        if (!parseAcl(acl, e)) return false;
        quint16 mask = 7;
        for (const AclEntry& x : e)
            if (x.tag == kMask) mask = x.perm;
        for (const AclEntry& x : e) {
            if (x.tag == kGroupObj) group = x.perm & mask;
            if (x.tag == kOther) other = x.perm;
        }
    }
    return (group & ~other) == 0;
}

}  // namespace

bool readAccessList(int fd, std::string& acl, int& err) {
    acl.clear();
    for (;;) {
        const ssize_t n = ::fgetxattr(fd, kAccessList, nullptr, 0);
        if (n < 0) {
            if (errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP) return true;
            err = errno;
            return false;
        }
        acl.resize(size_t(n));
        const ssize_t got = ::fgetxattr(fd, kAccessList, acl.data(), acl.size());
        if (got >= 0) {
            acl.resize(size_t(got));
            return true;
        }
        if (errno != ERANGE) {  // ERANGE: it grew meanwhile; ask again
            err = errno;
            return false;
        }
    }
}

std::string userName(uid_t uid) {
    if (const struct passwd* p = ::getpwuid(uid)) return std::string(p->pw_name) + " (" + std::to_string(uid) + ")";
    return std::to_string(uid);
}

QByteArray folderOfPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

FolderSharing folderSharing(const QByteArray& folder) {
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    FolderSharing f;
    f.sticky = (st.st_mode & S_ISVTX) != 0;
    f.group = st.st_gid;
    // A default access list says itself what new files get.
    if (::getxattr(folder.constData(), kDefaultList, nullptr, 0) > 0) return f;
    f.everyone = (st.st_mode & S_IWOTH) != 0;
    f.shared = f.everyone || (st.st_mode & S_IWGRP) != 0;
    return f;
}

void shareLikeFolder(int fd, const QByteArray& path) {
    const FolderSharing folder = folderSharing(folderOfPath(path));
    if (!folder.shared) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || ::fgetxattr(fd, kAccessList, nullptr, 0) > 0) return;
    mode_t shared = st.st_mode & 07777;
    if (folder.everyone) {
        // Whatever group the file has, every user who may write the folder
        // may read and write it.
        shared |= S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    } else {
        if (st.st_gid != folder.group && ::fchown(fd, uid_t(-1), folder.group) != 0) return;
        shared |= S_IRGRP | S_IWGRP;
    }
    if (shared != (st.st_mode & 07777)) ::fchmod(fd, shared);
}

std::string folderProblem(const QByteArray& folder) {
    struct stat st {};
    const std::string name = QFile::decodeName(folder).toStdString();
    if (::stat(folder.constData(), &st) != 0)
        return "The folder " + name + " cannot be reached: " + std::strerror(errno) + ".";
    if (::access(folder.constData(), W_OK | X_OK) == 0) return "";
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", unsigned(st.st_mode & 07777));
    return "You may not save in the folder " + name + " (it belongs to " + userName(st.st_uid) + " and the group " +
           groupName(st.st_gid) + ", mode " + mode +
           "): no result of yours can be kept there. Its owner or the administrator can let you write it.";
}

std::string sharingProblem(const QByteArray& path) {
    const FolderSharing folder = folderSharing(folderOfPath(path));
    struct stat st {};
    if (!folder.shared || ::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
    if (::access(path.constData(), W_OK) == 0) return "";
    const std::string name = QFile::decodeName(path).toStdString();
    if (folder.everyone) {
        // Students of a folder everyone writes are of no one group: only
        // everyone's rights reach them all, whatever the file's group.
        return name + " belongs to " + userName(st.st_uid) +
               " and not every user may write it, though everyone may write its folder: the other users of the "
               "folder cannot save in it. Its owner or the administrator can let everyone write it (chmod a+rw \"" +
               name + "\").";
    }
    const bool groupWrites = st.st_gid == folder.group && (st.st_mode & S_IWGRP) &&
                             ::getxattr(path.constData(), kAccessList, nullptr, 0) <= 0;
    if (groupWrites) return "";  // this user is not of the group: nothing the file can mend
    std::string change;
    if (st.st_gid != folder.group) change = "chgrp " + std::to_string(folder.group) + " \"" + name + "\"; ";
    change += "chmod g+rw \"" + name + "\"";
    return name + " belongs to " + userName(st.st_uid) + " and its group " + groupName(st.st_gid) +
           " may not write it, though its folder is shared with the group " + groupName(folder.group) +
           ": the other users of the folder cannot save in it. Its owner or the administrator can let the group "
           "write it (" +
           change + ").";
}

bool keepAttributes(int fd, const struct stat& old, const std::string& acl, std::string& why) {
    // A group that gives no right everyone lacks (a file everyone may write,
    // as in a folder everyone writes) may be let go where it cannot be kept.
    const bool groupGivesNothing = owningGroupGivesNothing(old.st_mode, acl);
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0 && !groupGivesNothing) {
        const int e = errno;
        why =
            "the new file cannot be given the group of the old one, " + groupName(old.st_gid) + ": " + std::strerror(e);
        return false;
    }
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        why = sysError("keep the file's owner", errno);
        return false;
    }
    const bool ownerKept = now.st_uid == old.st_uid;
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        why = sysError("keep the file's permissions", errno);
        return false;
    }
    std::string list = acl;
    if (!ownerKept && (old.st_mode & 0700) != 0) {
        list = aclKeepingOldOwner(acl, old.st_mode, old.st_uid);
        if (list.empty()) {
            why = "the file's access list has a form this program does not know, so " + userName(old.st_uid) +
                  ", its owner, could not keep the right to write it";
            return false;
        }
    }
    if (list.empty()) {
        ::fremovexattr(fd, kAccessList);  // none from the folder's default either, as before
        return true;
    }
    if (::fsetxattr(fd, kAccessList, list.data(), list.size(), 0) == 0) return true;
    const int err = errno;
    if (!ownerKept && acl.empty() && (err == ENOTSUP || err == EOPNOTSUPP) && ownerRightsWithoutAcl(old)) {
        ::fremovexattr(fd, kAccessList);
        return true;
    }
    if (ownerKept || !acl.empty())
        why = sysError("keep the file's access list", err);
    else
        why = "the file would pass from " + userName(old.st_uid) + " to " + userName(now.st_uid) + ", and " +
              userName(old.st_uid) + " would lose the right to write it: an access list that keeps it cannot be set (" +
              std::strerror(err) + ")";
    return false;
}

}  // namespace plat
