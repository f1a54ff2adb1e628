#pragma once

#include "platform/HostNames.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace platform {

// Listings of host directories read for lookups ignoring case and for enumeration, each kept
// with the status its directory had when it was read and used only while the directory's
// identity, modification and change time are still what they were. A listing is kept only
// on a local file system that stamps every change, and only when the directory's last change
// lies further back than the clock's tick, so a change can never keep the stamps a kept
// listing was checked against. The program's own changes, told by Change and KeepCreated,
// update a listing instead of making it stale.
class HostListingCache {
public:
    // Nanoseconds since the epoch, on the clock the host stamps files with.
    using Clock = std::function<std::int64_t()>;

    explicit HostListingCache(Clock clock);

    // How often a directory's listing was read from the host so far.
    std::uint64_t Reads() const { return reads_; }

    // The program changed the directory, whose status was `before` when the change was
    // resolved: its kept listing, if it was current then, takes the change and the
    // directory's new status. Otherwise, or where the listing cannot tell what is left, it
    // is dropped.
    void Change(const std::string& hostDir, const std::optional<struct stat>& before,
                std::initializer_list<std::string_view> removed,
                std::initializer_list<std::string_view> added);

    // The program created the directory: its listing is empty, and kept while the directory
    // stays as it is now.
    void KeepCreated(const std::string& hostDir);

    // The visible names of the directory open as dirFd, by folded name; scratch holds them
    // where they may not be kept. Null, with error set, when the directory cannot be read.
    const host::FoldedNames* Names(const std::string& hostDir, int dirFd,
                                   host::FoldedNames& scratch, int& error);

    // What a kept listing of a directory whose status (links followed) is dirStatus says of
    // a Windows name: the host name it stands for, the exact spelling first, or none (the
    // inner empty). Empty where no listing can tell: none is kept, or the directory holds
    // twins of that name, or its file system matches names ignoring case by its own rules.
    std::optional<std::optional<std::string>>
    Known(const std::string& hostDir, const struct stat& dirStatus, const std::string& name) const;

    // The host name a Windows name stands for in a directory whose status (links followed)
    // is dirStatus, ignoring case.
    std::optional<std::string> Find(const std::string& hostDir, const struct stat& dirStatus,
                                    const std::string& name);

private:
    struct Listing {
        struct stat status;
        host::FoldedNames names;
        std::vector<std::string> twinned; // sorted
        bool foldsCase = false;
    };

    static bool Add(Listing& listing, std::string_view hostName);
    static bool Remove(Listing& listing, std::string_view hostName);
    const Listing* Kept(const std::string& hostDir, const struct stat& status) const;
    const Listing& Keep(const std::string& hostDir, int dirFd, const struct stat& status,
                        const std::vector<std::string>& hostNames);

    Clock clock_;
    std::uint64_t reads_ = 0;
    std::unordered_map<std::string, Listing> listings_;
};

} // namespace platform
