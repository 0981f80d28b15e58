// The file layer's operations on files kept in memory, with what has been flushed recorded.
#include "MemoryDisk.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>

#include "FaultCheck.h"
#include "File.h"

namespace vdhpromo::io {

namespace {

struct Inode {
    std::vector<std::byte> data;
    std::vector<std::byte> flushed;  // what a flush last put on the disk
    std::int64_t modified = 0;
    int openCount = 0;
    std::uint32_t attributes = 0644;  // stands for everything a file carries besides its bytes
};

struct Folder {
    std::map<std::string, std::uint64_t> names;    // as the program sees them
    std::map<std::string, std::uint64_t> flushed;  // as a flush of the folder last left them
};

struct Disk {
    std::map<std::uint64_t, Inode> inodes;
    std::map<std::string, Folder> folders;
    std::uint64_t nextInode = 1;
    std::int64_t clock = 1;
    bool metadataCarriesOver = true;
    bool linksSupported = true;
    std::vector<std::uint64_t> handles;  // open handle n refers to inode handles[n - 1]
};

Disk& TheDisk() {
    static Disk disk;
    return disk;
}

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
    return TheDisk().handles.at(n - 1);
}

template <typename Handle>
Inode& InodeOf(Handle handle) {
    return TheDisk().inodes.at(InodeNumber(handle));
}

std::uint64_t LinksOf(std::uint64_t inode) {
    std::uint64_t links = 0;
    for (const auto& [key, folder] : TheDisk().folders) {
        for (const auto& [name, number] : folder.names) {
            links += number == inode;
        }
    }
    return links;
}

std::vector<std::byte>& Touch(Inode& inode) {
    inode.modified = ++TheDisk().clock;
    return inode.data;
}

}  // namespace

File File::OpenForSharedRead(const std::filesystem::path& path) {
    CheckFault(FaultPoint::Open, "open");
    const std::uint64_t* inode = Lookup(path);
    if (inode == nullptr) {
        throw Missing(path);
    }
    return File(NewHandle<Handle>(*inode), path, false);
}

File File::OpenForExclusiveWrite(const std::filesystem::path& path) {
    CheckFault(FaultPoint::Open, "open");
    const std::uint64_t* inode = Lookup(path);
    if (inode == nullptr) {
        throw Missing(path);
    }
    return File(NewHandle<Handle>(*inode), path, true);
}

File File::OpenForReplace(const std::filesystem::path& path) {
    CheckFault(FaultPoint::Open, "open");
    const std::uint64_t* inode = Lookup(path);
    if (inode == nullptr) {
        throw Missing(path);
    }
    return File(NewHandle<Handle>(*inode), path, true);
}

File File::CreateExclusive(const std::filesystem::path& path) {
    CheckFault(FaultPoint::Open, "open");
    Disk& disk = TheDisk();
    if (Lookup(path) != nullptr) {
        throw FileError(FileError::Kind::AlreadyExists, "Cannot create " + path.string(), "exists");
    }
    const std::uint64_t inode = disk.nextInode++;
    disk.inodes[inode].modified = ++disk.clock;
    disk.folders[FolderKey(path)].names[NameKey(path)] = inode;
    return File(NewHandle<Handle>(inode), path, true);
}

File::File(File&& other) noexcept
    : handle_(std::exchange(other.handle_, NoHandle)),
      writePosition_(other.writePosition_),
      path_(std::move(other.path_)),
      writable_(other.writable_),
      writeRefusal_(std::move(other.writeRefusal_)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (handle_ != NoHandle) {
            --InodeOf(handle_).openCount;
        }
        handle_ = std::exchange(other.handle_, NoHandle);
        writePosition_ = other.writePosition_;
        path_ = std::move(other.path_);
        writable_ = other.writable_;
        writeRefusal_ = std::move(other.writeRefusal_);
    }
    return *this;
}

File::~File() {
    if (handle_ != NoHandle) {
        --InodeOf(handle_).openCount;
    }
}

bool File::IsOpen() const noexcept {
    return handle_ != NoHandle;
}

void File::LinkAs(const std::filesystem::path& newPath) const {
    CheckFault(FaultPoint::Link, "link");
    Disk& disk = TheDisk();
    if (!disk.linksSupported) {
        throw FileError(FileError::Kind::Other, "Cannot link " + newPath.string(),
                        "Operation not supported");
    }
    if (Lookup(newPath) != nullptr) {
        throw FileError(FileError::Kind::AlreadyExists, "Cannot link " + newPath.string(),
                        "exists");
    }
    disk.folders[FolderKey(newPath)].names[NameKey(newPath)] = InodeNumber(handle_);
}

void File::HoldExclusively() {}
void File::HoldShared() {}
LeaseResult File::TakeWriteLease() {
    return LeaseResult::Unavailable;
}

void File::RequireUnbrokenLease() const {}

void File::RenameTo(const std::filesystem::path& to, File*, const File*) {
    CheckFault(FaultPoint::Rename, "rename");
    Disk& disk = TheDisk();
    disk.folders[FolderKey(path_)].names.erase(NameKey(path_));
    disk.folders[FolderKey(to)].names[NameKey(to)] = InodeNumber(handle_);
    path_ = to;
}

bool File::SwapNamesWith(const std::filesystem::path& to, const File*) {
    const bool swapped = SwapNames(path_, to);
    path_ = to;
    return swapped;
}

std::size_t File::ReadAt(std::int64_t offset, std::span<std::byte> out) {
    CheckFault(FaultPoint::Read, "read");
    const std::vector<std::byte>& data = InodeOf(handle_).data;
    if (offset < 0 || static_cast<std::size_t>(offset) >= data.size()) {
        return 0;
    }
    const std::size_t n = std::min(out.size(), data.size() - static_cast<std::size_t>(offset));
    std::copy_n(data.begin() + offset, n, out.begin());
    return n;
}

void File::Write(std::span<const std::byte> bytes) {
    CheckFault(FaultPoint::Write, "write");
    std::vector<std::byte>& data = Touch(InodeOf(handle_));
    const auto end = static_cast<std::size_t>(writePosition_) + bytes.size();
    if (data.size() < end) {
        data.resize(end);
    }
    std::copy(bytes.begin(), bytes.end(), data.begin() + writePosition_);
    writePosition_ = static_cast<std::int64_t>(end);
}

std::int64_t File::CopyFrom(File& source, std::int64_t offset, std::int64_t count) {
    CheckFault(FaultPoint::Read, "read");
    std::vector<std::byte> buffer(static_cast<std::size_t>(count));
    const std::size_t got = source.ReadAt(offset, buffer);
    buffer.resize(got);
    Write(buffer);
    return static_cast<std::int64_t>(got);
}

std::int64_t File::Size() const {
    return static_cast<std::int64_t>(InodeOf(handle_).data.size());
}

FileIdentity File::Identity() const {
    return FileIdentity{1, InodeNumber(handle_)};
}

FileStamp File::Stamp() const {
    const Inode& inode = InodeOf(handle_);
    return FileStamp{Identity(), static_cast<std::int64_t>(inode.data.size()), inode.modified};
}

void File::CopyAttributesFrom(const File& other, WriteProtection) {
    InodeOf(handle_).attributes = InodeOf(other.handle_).attributes;
}

bool File::CopyMetadataFrom(const File& other) {
    InodeOf(handle_).attributes = InodeOf(other.handle_).attributes;
    return TheDisk().metadataCarriesOver;
}

std::uint64_t File::LinkCount() const {
    return LinksOf(InodeNumber(handle_));
}

void File::TruncateAtWritePosition() {
    CheckFault(FaultPoint::Write, "write");
    Touch(InodeOf(handle_)).resize(static_cast<std::size_t>(writePosition_));
}

void File::Flush() {
    CheckFault(FaultPoint::Flush, "flush");
    Inode& inode = InodeOf(handle_);
    inode.flushed = inode.data;
}

void File::StartWriteback() const noexcept {
    // Unflushed data may be on the disk or not at a cut, started or not.
}

void File::Close() {
    if (handle_ != NoHandle) {
        --InodeOf(std::exchange(handle_, NoHandle)).openCount;
    }
}

void RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    CheckFault(FaultPoint::Rename, "rename");
    std::uint64_t* inode = Lookup(from);
    if (inode == nullptr) {
        throw Missing(from);
    }
    const std::uint64_t number = *inode;
    TheDisk().folders[FolderKey(from)].names.erase(NameKey(from));
    TheDisk().folders[FolderKey(to)].names[NameKey(to)] = number;
}

// Like renameat2's exchange: both names stay, their files trade places.
bool SwapNames(const std::filesystem::path& from, const std::filesystem::path& to, const File*) {
    std::uint64_t* target = Lookup(to);
    if (target == nullptr) {
        RenameReplacing(from, to);
        return false;
    }
    CheckFault(FaultPoint::Rename, "rename");
    std::uint64_t* source = Lookup(from);
    if (source == nullptr) {
        throw Missing(from);
    }
    std::swap(*source, *target);
    return true;
}

void RemoveFileQuietly(const std::filesystem::path& path) noexcept {
    TheDisk().folders[FolderKey(path)].names.erase(NameKey(path));
}

bool RemoveUnlessInUse(const std::filesystem::path& path) noexcept {
    try {
        CheckFault(FaultPoint::Open, "open");
    } catch (...) {
        return false;
    }
    const std::uint64_t* inode = Lookup(path);
    if (inode == nullptr || TheDisk().inodes.at(*inode).openCount > 0) {
        return false;
    }
    RemoveFileQuietly(path);
    return true;
}

void FlushFolder(const std::filesystem::path& folder) {
    CheckFault(FaultPoint::Flush, "flush");
    Folder& f = TheDisk().folders[folder.generic_string()];
    f.flushed = f.names;
}

bool TryIdentify(const std::filesystem::path& path, FileIdentity& identity) noexcept {
    const std::uint64_t* inode = Lookup(path);
    if (inode == nullptr) {
        return false;
    }
    identity = FileIdentity{1, *inode};
    return true;
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder) noexcept {
    std::vector<std::filesystem::path> files;
    const auto it = TheDisk().folders.find(folder.generic_string());
    if (it != TheDisk().folders.end()) {
        for (const auto& [name, inode] : it->second.names) {
            files.push_back(folder / name);
        }
    }
    return files;
}

void CreateFolders(const std::filesystem::path&) {
    // Folders come into being with their first file here.
}

std::int64_t SizeOf(const std::filesystem::path& path) noexcept {
    const std::uint64_t* inode = Lookup(path);
    return inode == nullptr ? -1
                            : static_cast<std::int64_t>(TheDisk().inodes.at(*inode).data.size());
}

std::int64_t AvailableSpace(const std::filesystem::path&) noexcept {
    return -1;  // no limit to tell
}

bool IsFolder(const std::filesystem::path&) noexcept {
    return false;
}

bool LeadsNowhere(const std::filesystem::path&) noexcept {
    return false;
}

std::filesystem::path FollowedPath(const std::filesystem::path& path) noexcept {
    return path;
}

bool IsWriteProtected(const std::filesystem::path&) noexcept {
    return false;
}

std::filesystem::path ResolveLinks(const std::filesystem::path& path) {
    return path;
}

}  // namespace vdhpromo::io

namespace vdhpromo::testing {

void MemoryDisk::Reset() {
    io::Disk& disk = io::TheDisk();
    disk.inodes.clear();
    disk.folders.clear();
    disk.handles.clear();
    disk.metadataCarriesOver = true;
    disk.linksSupported = true;
}

void MemoryDisk::Put(const std::string& path, const DiskBytes& bytes) {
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
    io::TheDisk().metadataCarriesOver = carriesOver;
}

void MemoryDisk::SetLinksSupported(bool supported) {
    io::TheDisk().linksSupported = supported;
}

namespace {

std::map<std::string, DiskBytes> Files(bool namesFlushedOnly, bool dataFlushedOnly) {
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
    return Files(false, false);
}

std::map<std::string, DiskBytes> MemoryDisk::AfterCut(CutImage image) {
    return Files(image.namesFlushedOnly, image.dataFlushedOnly);
}

}  // namespace vdhpromo::testing
