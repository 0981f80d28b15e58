// The file layer's system calls on files kept in memory, with what has been flushed recorded.
// The file layer itself (File.cpp) runs on them, failure points and all.
#include "MemoryDisk.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include "File.h"
#include "Platform.h"

namespace vdhpromo::io {

namespace {

// A file apart from its names, as several names or none may refer to it. Removing a name leaves
// the entry in place, so open handles keep working; only Reset drops inodes.
struct Inode {
    std::vector<std::byte> data;
    std::vector<std::byte> flushed;  // what a flush last put on the disk
    // Taken from the disk's clock, which counts changes and not time, so two changes never get the
    // same stamp.
    std::int64_t modified = 0;
    // Raised by NewHandle and lowered by Release. RemoveUnlessHeld refuses while it is above 0.
    int openCount = 0;
    std::uint32_t attributes = 0644;  // stands for everything a file carries besides its bytes
};

struct Folder {
    // File name to inode number. Creating, linking, renaming and removing change this map alone;
    // the flushed one follows at FlushFolder.
    std::map<std::string, std::uint64_t> names;    // as the program sees them
    std::map<std::string, std::uint64_t> flushed;  // as a flush of the folder last left them
};

// The program that changes a file while the disk copies it.
struct ChangeDuring {
    std::uint64_t inode = 0;  // 0: none
    // The offset in the source that the copy must reach before the change happens.
    std::int64_t after = 0;
    // The whole new content of the file, not a patch at that offset.
    std::vector<std::byte> bytes;
};

// How much the disk copies in one call, as copy_file_range may copy less than it was asked.
constexpr std::int64_t CopyPiece = std::int64_t{16} << 10;

struct Disk {
    std::map<std::uint64_t, Inode> inodes;
    std::map<std::string, Folder> folders;
    // Starts at 1, which leaves 0 free to mean no inode in ChangeDuring.
    std::uint64_t nextInode = 1;
    std::int64_t clock = 1;
    bool metadataCarriesOver = true;
    bool linksSupported = true;
    testing::MemoryDisk::Copies copies = testing::MemoryDisk::Copies::ByBuffer;
    ChangeDuring change;
    // Closing removes nothing here, so a handle's number is not given out again before Reset.
    std::vector<std::uint64_t> handles;  // open handle n refers to inode handles[n - 1]
};

Disk& TheDisk() {
    static Disk disk;
    return disk;
}

// The history's thread works on the disk too, after a save has returned.
std::recursive_mutex& DiskLock() {
    // Recursive because the functions that lock call one another: Rename calls RenamePath, Close
    // calls Release, CopyRange calls WriteAt. With a plain mutex the second lock on the same
    // thread would never return.
    static std::recursive_mutex lock;
    return lock;
}

// "/saves/g.HDR" is kept under folder "/saves" and name "g.HDR". FlushFolder and ListFiles use the
// folder path as it is given, so it must be spelled like the parent path of its files, without a
// slash at the end.
std::string FolderKey(const std::filesystem::path& path) {
    return path.parent_path().generic_string();
}
std::string NameKey(const std::filesystem::path& path) {
    return path.filename().generic_string();
}

FileError Missing(const std::filesystem::path& path) {
    return FileError(FileError::Kind::NotFound, "Cannot open " + path.string() + ": no such file",
                     "No such file or directory");
}

// Returns a pointer into the map, so SwapPaths can change which file a name refers to. It stays
// valid until that name is erased. An unknown folder gives null and is not created.
std::uint64_t* Lookup(const std::filesystem::path& path) {
    auto folder = TheDisk().folders.find(FolderKey(path));
    if (folder == TheDisk().folders.end()) {
        return nullptr;
    }
    auto name = folder->second.names.find(NameKey(path));
    return name == folder->second.names.end() ? nullptr : &name->second;
}

// Handles are numbered from 1, whatever type the platform gives them.
template <typename Handle>
Handle NewHandle(std::uint64_t inode) {
    Disk& disk = TheDisk();
    disk.handles.push_back(inode);
    ++disk.inodes.at(inode).openCount;
    // The platform's handle may be a pointer or an integer, and each needs its own cast; only the
    // matching branch is compiled. The first handle after a Reset is 1, for handles[0].
    if constexpr (std::is_pointer_v<Handle>) {
        return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(disk.handles.size()));
    } else {
        return static_cast<Handle>(disk.handles.size());
    }
}

template <typename Handle>
std::uint64_t InodeNumber(Handle handle) {
    std::size_t n = 0;
    if constexpr (std::is_pointer_v<Handle>) {
        n = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle));
    } else {
        n = static_cast<std::size_t>(handle);
    }
    // A handle of 0 wraps to a huge index, for which at() throws instead of reading beside the
    // vector.
    return TheDisk().handles.at(n - 1);
}

template <typename Handle>
Inode& InodeOf(Handle handle) {
    return TheDisk().inodes.at(InodeNumber(handle));
}

// Counts the names in all folders, each match adding 1. A file has 2 after Link, and 0 when its
// last name is gone while a handle is still open.
std::uint64_t LinksOf(std::uint64_t inode) {
    std::uint64_t links = 0;
    for (const auto& [key, folder] : TheDisk().folders) {
        for (const auto& [name, number] : folder.names) {
            links += number == inode;
        }
    }
    return links;
}

// Changes to a file's bytes go through here so that its stamp moves with them. The flushed bytes
// stay behind until Flush.
std::vector<std::byte>& Touch(Inode& inode) {
    inode.modified = ++TheDisk().clock;
    return inode.data;
}

}  // namespace

namespace platform {

// Nothing here is shared or refused: every open finds the file or fails as missing.
Handle Open(const std::filesystem::path& path, Access access, const char*) {
    const std::lock_guard held(DiskLock());
    Disk& disk = TheDisk();
    if (access == Access::CreateExclusive) {
        if (Lookup(path) != nullptr) {
            throw FileError(FileError::Kind::AlreadyExists, "Cannot create " + path.string(),
                            "exists");
        }
        const std::uint64_t inode = disk.nextInode++;
        disk.inodes[inode].modified = ++disk.clock;
        // Enters the name in the current view only. Until FlushFolder, a cut that keeps just the
        // flushed names loses the new file, even if its data was flushed.
        disk.folders[FolderKey(path)].names[NameKey(path)] = inode;
        return NewHandle<Handle>(inode);
    }
    const std::uint64_t* inode = Lookup(path);
    if (inode == nullptr) {
        throw Missing(path);
    }
    return NewHandle<Handle>(*inode);
}

bool ReadsWhereReplaceIsRefused(FileError::Kind) {
    const std::lock_guard held(DiskLock());
    return false;
}

void Release(Handle handle) noexcept {
    const std::lock_guard held(DiskLock());
    --InodeOf(handle).openCount;
}

// Closing flushes nothing: what was not flushed before can still be missing after a cut.
void Close(Handle handle, const std::filesystem::path&) {
    const std::lock_guard held(DiskLock());
    Release(handle);
}

std::size_t ReadAt(Handle handle, const std::filesystem::path&, std::int64_t offset,
                   std::span<std::byte> out) {
    const std::lock_guard held(DiskLock());
    const std::vector<std::byte>& data = InodeOf(handle).data;
    if (offset < 0 || static_cast<std::size_t>(offset) >= data.size()) {
        return 0;
    }
    // With 10 bytes in the file, a read of 4 at offset 8 gives 2.
    const std::size_t n = std::min(out.size(), data.size() - static_cast<std::size_t>(offset));
    std::copy_n(data.begin() + offset, n, out.begin());
    return n;
}

void WriteAt(Handle handle, const std::filesystem::path&, std::int64_t offset,
             std::span<const std::byte> bytes) {
    const std::lock_guard held(DiskLock());
    std::vector<std::byte>& data = Touch(InodeOf(handle));
    // A write past the end fills the gap with zeros: 4 bytes at offset 12 of a 10-byte file make
    // it 16 bytes long, with bytes 10 and 11 zero. The offset must not be negative.
    const auto end = static_cast<std::size_t>(offset) + bytes.size();
    if (data.size() < end) {
        data.resize(end);
    }
    std::copy(bytes.begin(), bytes.end(), data.begin() + offset);
}

// Copies go through the file layer's buffer, as on a file system without a copy of its own, or
// a piece at a time; the program that changes the file meanwhile does so between two pieces.
std::optional<std::int64_t> CopyRange(Handle from, std::int64_t fromOffset, Handle to,
                                      const std::filesystem::path&, std::int64_t toOffset,
                                      std::int64_t count) {
    const std::lock_guard held(DiskLock());
    Disk& disk = TheDisk();
    using Copies = testing::MemoryDisk::Copies;
    // No value means that nothing was copied here and the caller has to move the bytes itself,
    // unlike 0, which says the source has ended.
    if (disk.copies == Copies::ByBuffer) {
        return std::nullopt;
    }
    // Reports the end after the first 16384 bytes, however long the source is.
    if (disk.copies == Copies::EndsEarly && fromOffset >= CopyPiece) {
        return 0;
    }
    ChangeDuring& change = disk.change;
    // True only while the copy is still short of the armed offset. Inode numbers start at 1, so an
    // unarmed change matches no file.
    const bool changing = change.inode == InodeNumber(from) && fromOffset < change.after;
    const std::vector<std::byte>& data = InodeOf(from).data;
    if (fromOffset < 0 || static_cast<std::size_t>(fromOffset) >= data.size()) {
        return 0;
    }
    std::int64_t n =
        std::min({count, CopyPiece, static_cast<std::int64_t>(data.size()) - fromOffset});
    if (changing) {
        // Ends the piece exactly at the offset of the change. For 40000 bytes with a change after
        // 20000, the first call copies 16384, the second 3616, and the third already reads the new
        // content.
        n = std::min(n, change.after - fromOffset);
    }
    // A copy of its own, as WriteAt may resize the target's vector and the source can be the same
    // file.
    const std::vector<std::byte> piece(data.begin() + fromOffset, data.begin() + fromOffset + n);
    WriteAt(to, {}, toOffset, piece);
    if (changing && fromOffset + n == change.after) {
        // Disarms the change before making it, so it happens once. Touch moves the stamp too,
        // which lets Examine show that the source changed during the copy.
        ChangeDuring done = std::exchange(change, {});
        Touch(disk.inodes.at(done.inode)) = std::move(done.bytes);
    }
    return n;
}

void StartWriteBack(Handle, std::int64_t, std::int64_t) noexcept {
    const std::lock_guard held(DiskLock());
    // Unflushed data may be on the disk or not at a cut, started or not.
}

// Also lengthens a file, with zeros, if size is beyond its end.
void Truncate(Handle handle, const std::filesystem::path&, std::int64_t size) {
    const std::lock_guard held(DiskLock());
    Touch(InodeOf(handle)).resize(static_cast<std::size_t>(size));
}

void Flush(Handle handle, const std::filesystem::path&) {
    const std::lock_guard held(DiskLock());
    Inode& inode = InodeOf(handle);
    // Covers the bytes alone. The name that leads to them survives a cut only after FlushFolder.
    inode.flushed = inode.data;
}

Status Examine(Handle handle, const std::filesystem::path&) {
    const std::lock_guard held(DiskLock());
    const Inode& inode = InodeOf(handle);
    // Every file is on device 1, the same number that TryIdentify uses, so an identity taken by
    // handle equals one taken by path.
    return Status{FileStamp{FileIdentity{1, InodeNumber(handle)},
                            static_cast<std::int64_t>(inode.data.size()), inode.modified},
                  LinksOf(InodeNumber(handle))};
}

void HoldExclusively(Handle, const std::filesystem::path&) {}
void HoldShared(Handle, const std::filesystem::path&) {}
LeaseResult TakeWriteLease(Handle) {
    const std::lock_guard held(DiskLock());
    return LeaseResult::Unavailable;
}
bool LeaseUnbroken(Handle) {
    const std::lock_guard held(DiskLock());
    return true;
}

void Link(Handle handle, const std::filesystem::path&, const std::filesystem::path& newPath) {
    const std::lock_guard held(DiskLock());
    Disk& disk = TheDisk();
    if (!disk.linksSupported) {
        throw FileError(FileError::Kind::Other, "Cannot link " + newPath.string(),
                        "Operation not supported");
    }
    if (Lookup(newPath) != nullptr) {
        throw FileError(FileError::Kind::AlreadyExists, "Cannot link " + newPath.string(),
                        "exists");
    }
    // The new name refers to the same inode, so a write through either name is seen through both.
    disk.folders[FolderKey(newPath)].names[NameKey(newPath)] = InodeNumber(handle);
}

void RenamePath(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::lock_guard held(DiskLock());
    std::uint64_t* inode = Lookup(from);
    if (inode == nullptr) {
        throw Missing(from);
    }
    // Copied out first, because erasing the name destroys the map entry that the pointer leads to.
    const std::uint64_t number = *inode;
    TheDisk().folders[FolderKey(from)].names.erase(NameKey(from));
    // Takes the name from any file that had it, whose inode stays for its open handles. The
    // flushed names still show the old state, so a cut before FlushFolder can bring the old file
    // back.
    TheDisk().folders[FolderKey(to)].names[NameKey(to)] = number;
}

// Like renameat2's exchange: both names stay, their files trade places.
bool SwapPaths(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::lock_guard held(DiskLock());
    std::uint64_t* target = Lookup(to);
    if (target == nullptr) {
        // With no target there is nothing to trade, so this is a plain rename, and false tells the
        // caller that no old file sits under the other name.
        RenamePath(from, to);
        return false;
    }
    std::uint64_t* source = Lookup(from);
    if (source == nullptr) {
        throw Missing(from);
    }
    std::swap(*source, *target);
    return true;
}

void Rename(Handle, const std::filesystem::path& path, const std::filesystem::path& to, File*) {
    const std::lock_guard held(DiskLock());
    // Finds the file by its path; the handle plays no part.
    RenamePath(path, to);
}

bool SwapNames(Handle, const std::filesystem::path& path, const std::filesystem::path& to) {
    const std::lock_guard held(DiskLock());
    return SwapPaths(path, to);
}

bool RemoveUnlessHeld(const std::filesystem::path& path) {
    const std::lock_guard held(DiskLock());
    const std::uint64_t* inode = Lookup(path);
    if (inode == nullptr || TheDisk().inodes.at(*inode).openCount > 0) {
        return false;
    }
    RemoveFileQuietly(path);
    return true;
}

void FlushFolder(const std::filesystem::path& folder) {
    const std::lock_guard held(DiskLock());
    Folder& f = TheDisk().folders[folder.generic_string()];
    // Records creations, renames and removals since the last flush together, but no data. A new
    // file that was written and not flushed is then empty in an image that keeps only flushed
    // names and data.
    f.flushed = f.names;
}

void CopyAttributes(Handle from, const std::filesystem::path&, Handle to,
                    const std::filesystem::path&, File::WriteProtection) {
    const std::lock_guard held(DiskLock());
    InodeOf(to).attributes = InodeOf(from).attributes;
}

bool CopyMetadata(Handle from, const std::filesystem::path&, Handle to,
                  const std::filesystem::path&) {
    const std::lock_guard held(DiskLock());
    InodeOf(to).attributes = InodeOf(from).attributes;
    // The attributes are copied either way; only the answer changes, so a test can see what the
    // caller does when told that something was lost.
    return TheDisk().metadataCarriesOver;
}

}  // namespace platform

void RemoveFileQuietly(const std::filesystem::path& path) noexcept {
    const std::lock_guard held(DiskLock());
    // Erasing a name that is not there does nothing, which makes a second removal harmless. Open
    // handles still reach the inode.
    TheDisk().folders[FolderKey(path)].names.erase(NameKey(path));
}

bool TryIdentify(const std::filesystem::path& path, FileIdentity& identity) noexcept {
    const std::lock_guard held(DiskLock());
    const std::uint64_t* inode = Lookup(path);
    if (inode == nullptr) {
        return false;
    }
    identity = FileIdentity{1, *inode};
    return true;
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder) noexcept {
    const std::lock_guard held(DiskLock());
    std::vector<std::filesystem::path> files;
    const auto it = TheDisk().folders.find(folder.generic_string());
    if (it != TheDisk().folders.end()) {
        // The map is sorted, so the files come in order of their names.
        for (const auto& [name, inode] : it->second.names) {
            files.push_back(folder / name);
        }
    }
    return files;
}

void CreateFolders(const std::filesystem::path&) {
    const std::lock_guard held(DiskLock());
    // Folders come into being with their first file here.
}

std::int64_t SizeOf(const std::filesystem::path& path) noexcept {
    const std::lock_guard held(DiskLock());
    const std::uint64_t* inode = Lookup(path);
    // -1 sets a missing file apart from an empty one, whose size is 0.
    return inode == nullptr ? -1
                            : static_cast<std::int64_t>(TheDisk().inodes.at(*inode).data.size());
}

std::int64_t AvailableSpace(const std::filesystem::path&) noexcept {
    const std::lock_guard held(DiskLock());
    return -1;  // no limit to tell
}

bool IsFolder(const std::filesystem::path&) noexcept {
    const std::lock_guard held(DiskLock());
    return false;
}

bool LeadsNowhere(const std::filesystem::path&) noexcept {
    const std::lock_guard held(DiskLock());
    return false;
}

std::filesystem::path FollowedPath(const std::filesystem::path& path) noexcept {
    const std::lock_guard held(DiskLock());
    return path;
}

bool IsWriteProtected(const std::filesystem::path&) noexcept {
    const std::lock_guard held(DiskLock());
    return false;
}

std::filesystem::path ResolveLinks(const std::filesystem::path& path) {
    const std::lock_guard held(DiskLock());
    return path;
}

}  // namespace vdhpromo::io

namespace vdhpromo::testing {

// The inode counter and the clock run on, so an identity or stamp kept from before matches no
// later file. Handles are numbered from 1 again, so every File must be closed first: Release is
// noexcept, and an unknown handle in it would end the program.
void MemoryDisk::Reset() {
    const std::lock_guard held(io::DiskLock());
    io::Disk& disk = io::TheDisk();
    disk.inodes.clear();
    disk.folders.clear();
    disk.handles.clear();
    disk.metadataCarriesOver = true;
    disk.linksSupported = true;
    disk.copies = Copies::ByBuffer;
    disk.change = {};
}

// Leaves a file as if it had long been on the disk, with bytes and name flushed. Each call makes a
// new inode, even for a name in use, and flushes the folder's other names along with this one.
void MemoryDisk::Put(const std::string& path, const DiskBytes& bytes) {
    const std::lock_guard held(io::DiskLock());
    io::Disk& disk = io::TheDisk();
    const std::uint64_t number = disk.nextInode++;
    io::Inode& inode = disk.inodes[number];
    inode.data.clear();
    for (const std::uint8_t b : bytes) {
        inode.data.push_back(std::byte{b});
    }
    inode.flushed = inode.data;
    inode.modified = ++disk.clock;
    io::Folder& folder = disk.folders[io::FolderKey(path)];
    folder.names[io::NameKey(path)] = number;
    folder.flushed = folder.names;
}

void MemoryDisk::SetMetadataCarriesOver(bool carriesOver) {
    const std::lock_guard held(io::DiskLock());
    io::TheDisk().metadataCarriesOver = carriesOver;
}

void MemoryDisk::SetLinksSupported(bool supported) {
    const std::lock_guard held(io::DiskLock());
    io::TheDisk().linksSupported = supported;
}

void MemoryDisk::SetCopies(Copies copies) {
    const std::lock_guard held(io::DiskLock());
    io::TheDisk().copies = copies;
}

// Arms one change, replacing any earlier one. It is tied to the inode and so follows the file
// through a rename. Only CopyRange carries it out, so nothing happens while copies go by buffer.
void MemoryDisk::ChangeDuringCopy(const std::string& path, std::int64_t after,
                                  const DiskBytes& bytes) {
    const std::lock_guard held(io::DiskLock());
    const std::uint64_t* inode = io::Lookup(path);
    if (inode == nullptr) {
        throw io::Missing(path);
    }
    io::ChangeDuring& change = io::TheDisk().change;
    change = {*inode, after, {}};
    for (const std::uint8_t b : bytes) {
        change.bytes.push_back(std::byte{b});
    }
}

namespace {

// The two choices are independent: which names exist, and which bytes each of them shows. Keys are
// full paths, such as "/saves/g.HDR".
std::map<std::string, DiskBytes> Files(bool namesFlushedOnly, bool dataFlushedOnly) {
    const std::lock_guard held(io::DiskLock());
    std::map<std::string, DiskBytes> files;
    for (const auto& [key, folder] : io::TheDisk().folders) {
        for (const auto& [name, number] : namesFlushedOnly ? folder.flushed : folder.names) {
            const io::Inode& inode = io::TheDisk().inodes.at(number);
            const std::vector<std::byte>& data = dataFlushedOnly ? inode.flushed : inode.data;
            DiskBytes bytes;
            bytes.reserve(data.size());
            for (const std::byte b : data) {
                bytes.push_back(std::to_integer<std::uint8_t>(b));
            }
            files[key + "/" + name] = std::move(bytes);
        }
    }
    return files;
}

}  // namespace

std::map<std::string, DiskBytes> MemoryDisk::Now() {
    const std::lock_guard held(io::DiskLock());
    return Files(false, false);
}

// Names and data may reach the disk in either order, so a test can ask for all four combinations.
// If a flushed new.tmp was renamed to g.HDR without FlushFolder, the image with flushed names
// still shows the old g.HDR, and the one with current names the new.
std::map<std::string, DiskBytes> MemoryDisk::AfterCut(CutImage image) {
    const std::lock_guard held(io::DiskLock());
    return Files(image.namesFlushedOnly, image.dataFlushedOnly);
}

}  // namespace vdhpromo::testing
