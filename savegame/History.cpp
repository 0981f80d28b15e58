#include "History.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

#include "BackupName.h"
#include "TemporaryNames.h"
#include "Utf8.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

// A version's name is the time it was replaced, in UTC so that names sort as times do, with a
// count after it for a second version of the same millisecond: "2026-12-16_14-20-48.123Z.hdr",
// "2026-12-16_14-20-48.123Z-2.hdr".
constexpr std::string_view VersionSuffix = ".hdr";
constexpr std::size_t TimeTextLength = 24;  // "2026-12-16_14-20-48.123Z"
constexpr int MaxSameTime = 1000;

struct VersionName {
    VersionTime replaced;
    int count = 1;
};

std::string TimeText(VersionTime time) {
    using namespace std::chrono;
    const auto milliseconds = floor<std::chrono::milliseconds>(time);
    const auto day = floor<days>(milliseconds);
    const year_month_day date{day};
    const hh_mm_ss clock{milliseconds - day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u_%02d-%02d-%02d.%03dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()),
                  int(clock.subseconds().count()));
    return text;
}

std::string NameOf(const VersionName& name) {
    std::string text = TimeText(name.replaced);
    if (name.count > 1) {
        text += "-" + std::to_string(name.count);
    }
    return text + std::string(VersionSuffix);
}

// Reads `digits` decimal digits at text[at]; -1 where they are not all digits.
int Digits(std::string_view text, std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The time and count a version's file name gives; nothing for any other file.
std::optional<VersionName> ParseName(const std::string& name) {
    using namespace std::chrono;
    if (name.size() < TimeTextLength + VersionSuffix.size() || !name.ends_with(VersionSuffix)) {
        return std::nullopt;
    }
    const std::string_view text(name);
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    const int ms = Digits(text, 20, 3);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0 || ms < 0 ||
        text.substr(TimeTextLength - 1, 1) != "Z") {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok() || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    VersionName parsed;
    parsed.replaced = sys_days{date} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
    const std::string_view rest =
        text.substr(TimeTextLength, text.size() - TimeTextLength - VersionSuffix.size());
    if (!rest.empty()) {
        const int count = rest.size() >= 2 && rest.size() <= 4 && rest[0] == '-'
                              ? Digits(rest, 1, rest.size() - 1)
                              : -1;
        if (count < 2) {
            return std::nullopt;
        }
        parsed.count = count;
    }
    // Only the name this program gives that time: no second spelling of one version.
    if (NameOf(parsed) != name) {
        return std::nullopt;
    }
    return parsed;
}

// FNV-1a over the path's own code units: the same saved game always finds the same folder.
// Windows does not tell names apart by case, so neither does the hash there.
std::uint64_t PathHash(const fs::path& path) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (fs::path::value_type c : path.native()) {
#ifdef _WIN32
        if (c >= L'A' && c <= L'Z') {
            c = static_cast<fs::path::value_type>(c - L'A' + L'a');
        }
#endif
        auto unit = static_cast<std::make_unsigned_t<fs::path::value_type>>(c);
        for (std::size_t byte = 0; byte < sizeof unit; ++byte) {
            hash ^= static_cast<std::uint8_t>(unit >> (8 * byte));
            hash *= 0x100000001b3ULL;
        }
    }
    return hash;
}

// The saved game's file name in letters every file system takes.
std::string FolderStem(const fs::path& headerPath) {
    std::string stem;
    for (const char c : AsciiName(headerPath)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
#ifdef _WIN32
        // One saved game, however the case of its name was typed.
        stem.push_back(!plain                   ? '_'
                       : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a')
                                                : c);
#else
        stem.push_back(plain ? c : '_');
#endif
    }
    stem = stem.substr(0, 40);
    while (!stem.empty() && stem.front() == '.') {
        stem.erase(stem.begin());
    }
    return stem.empty() ? std::string("saved-game") : stem;
}

bool SameBytes(io::File& a, io::File& b, std::int64_t size) {
    constexpr std::size_t Chunk = std::size_t{64} << 10;
    std::vector<std::byte> left(Chunk);
    std::vector<std::byte> right(Chunk);
    for (std::int64_t offset = 0; offset < size;) {
        const std::size_t n = a.ReadAt(offset, left);
        if (n == 0 || b.ReadAt(offset, std::span(right).first(n)) != n ||
            !std::equal(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(n),
                        right.begin())) {
            return false;
        }
        offset += static_cast<std::int64_t>(n);
    }
    return true;
}

// FNV-1a over the file's first `size` bytes: tells versions and backups apart without comparing
// them byte for byte. Nothing where the file is shorter.
std::optional<std::uint64_t> HashOfBytes(io::File& file, std::int64_t size) {
    constexpr std::size_t Chunk = std::size_t{64} << 10;
    std::vector<std::byte> buffer(Chunk);
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::int64_t offset = 0; offset < size;) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(Chunk), size - offset));
        const std::size_t n = file.ReadAt(offset, std::span(buffer).first(want));
        if (n == 0) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < n; ++i) {
            hash ^= static_cast<std::uint8_t>(buffer[i]);
            hash *= 0x100000001b3ULL;
        }
        offset += static_cast<std::int64_t>(n);
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

constexpr std::string_view RecordFirstLine = "vdhpromo backup record 1";

std::string RecordText(const BackupRecord& record) {
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(record.replaced.time_since_epoch());
    // The path comes last and runs to the end: a name may hold any character.
    return std::string(RecordFirstLine) + "\nsize " + std::to_string(record.size) + "\nhash " +
           Hex(record.hash) + "\nreplaced " + std::to_string(since.count()) + "\nheader " +
           io::PathToUtf8(record.header);
}

std::optional<BackupRecord> ParseRecord(std::string_view text) {
    BackupRecord record;
    const auto line = [&text](std::string_view key) -> std::optional<std::string_view> {
        if (!text.starts_with(key)) {
            return std::nullopt;
        }
        text.remove_prefix(key.size());
        const std::size_t end = key == "header " ? text.size() : text.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view value = text.substr(0, end);
        text.remove_prefix(std::min(text.size(), end + 1));
        return value;
    };
    const auto number = [](std::optional<std::string_view> value, int base, auto& out) -> bool {
        if (!value || value->empty()) {
            return false;
        }
        const auto [end, error] =
            std::from_chars(value->data(), value->data() + value->size(), out, base);
        return error == std::errc() && end == value->data() + value->size();
    };
    std::int64_t millis = 0;
    if (!line(RecordFirstLine) || !number(line("size "), 10, record.size) ||
        !number(line("hash "), 16, record.hash) || !number(line("replaced "), 10, millis)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> header = line("header ");
    if (!header || header->empty()) {
        return std::nullopt;
    }
    record.header = io::PathFromUtf8(*header);
    record.replaced = VersionTime(std::chrono::milliseconds(millis));
    return record;
}

// The record at path; nothing where there is none or it is not one.
std::optional<BackupRecord> ReadRecord(const fs::path& path) {
    try {
        io::File file = io::File::OpenForSharedRead(path);
        std::string text(std::size_t{64} << 10, '\0');
        text.resize(file.ReadAt(0, std::as_writable_bytes(std::span(text))));
        return ParseRecord(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Replaces the record at path. Not flushed: a record lost or cut short by a power cut matches
// no backup, which then counts as of unknown origin.
void WriteRecord(const fs::path& path, const BackupRecord& record) {
    const fs::path folder = FolderOf(path);
    io::CreateFolders(folder);
    io::File file = CreateTemporary(folder);
    try {
        const std::string text = RecordText(record);
        file.Write(std::as_bytes(std::span(text)));
        file.RenameTo(path);
        file.Close();
    } catch (...) {
        CloseAndRemoveTemporary(file);
        throw;
    }
}

// The versions that go when a version of `size` bytes joins `versions` (newest first) as the
// newest: the oldest beyond the limits. The newest stays whatever it takes.
std::vector<fs::path> BeyondLimits(const std::vector<KeptVersion>& versions, std::int64_t size,
                                   const HistoryLimits& limits) {
    std::vector<fs::path> beyond;
    auto total = static_cast<std::uint64_t>(size);
    for (std::size_t i = 0; i < versions.size(); ++i) {
        total += static_cast<std::uint64_t>(versions[i].size);
        const bool tooMany = limits.maxVersions != 0 && i + 1 >= limits.maxVersions;
        const bool tooLarge = limits.maxBytes != 0 && total > limits.maxBytes;
        if (tooMany || tooLarge || !beyond.empty()) {
            beyond.push_back(versions[i].path);
        }
    }
    return beyond;
}

// Room on the disk for a version of `size` bytes, and for the save: where the versions share the
// header file's disk, the new header file needs about as much again. Where there is too little,
// the oldest versions (never the newest) are removed, if that is enough; false where it is not,
// and nothing is removed then.
bool MakeRoom(const fs::path& folder, const io::File& source, std::int64_t size,
              std::vector<KeptVersion>& versions, std::size_t& dropped) {
    const std::int64_t available = io::AvailableSpace(folder);
    if (available < 0) {
        return true;  // cannot be told: the copy finds out
    }
    constexpr std::int64_t Slack = std::int64_t{64} << 10;  // blocks and the folder's entries
    io::FileIdentity folderIdentity;
    bool sameDisk = true;
    try {
        sameDisk = !io::TryIdentify(folder, folderIdentity) ||
                   folderIdentity.device == source.Identity().device;
    } catch (const io::FileError&) {
    }
    const std::int64_t needed = (size + Slack) * (sameDisk ? 2 : 1);
    std::int64_t room = available;
    std::size_t count = 0;
    while (room < needed && count + 1 < versions.size()) {
        room += versions[versions.size() - 1 - count].size;
        ++count;
    }
    if (room < needed) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        io::RemoveFileQuietly(versions.back().path);
        versions.pop_back();
    }
    dropped = count;
    return true;
}

// A name for a version replaced at `time` that no kept version has.
fs::path FreeName(const fs::path& folder, VersionTime time,
                  const std::vector<KeptVersion>& versions) {
    for (int count = 1;; ++count) {
        fs::path candidate = folder / NameOf({time, count});
        const bool taken = std::any_of(versions.begin(), versions.end(),
                                       [&](const KeptVersion& v) { return v.path == candidate; });
        if (!taken || count == MaxSameTime) {
            return candidate;
        }
    }
}

}  // namespace

struct PendingVersion::Copy {
    io::File file;                 // the complete copy under its temporary name
    KeptVersion version;           // what it becomes
    std::vector<fs::path> beyond;  // the versions that go when it comes
    // Kept versions with the same bytes: the new one takes their place.
    std::vector<fs::path> sameBytes;
    // Whose bytes the folder's backup holds once the save is done; nothing where that could not
    // be worked out.
    std::optional<BackupRecord> backup;
    fs::path backupRecord;
    bool flushed = false;
    std::size_t droppedForRoom = 0;
    std::optional<VersionNotKept> refusal;

    ~Copy() { CloseAndRemoveTemporary(file); }
};

PendingVersion::PendingVersion(std::unique_ptr<Copy> copy) : copy_(std::move(copy)) {}
PendingVersion::PendingVersion() = default;
PendingVersion::PendingVersion(PendingVersion&&) noexcept = default;
PendingVersion& PendingVersion::operator=(PendingVersion&&) noexcept = default;
PendingVersion::~PendingVersion() = default;

bool PendingVersion::NeedsFlush() const noexcept {
    return copy_ && !copy_->refusal && !copy_->flushed;
}

void PendingVersion::Flush() noexcept {
    if (!NeedsFlush()) {
        return;
    }
    try {
        copy_->file.Flush();
        copy_->flushed = true;
    } catch (const io::FileError& error) {
        CloseAndRemoveTemporary(copy_->file);
        copy_->refusal = error.ErrorKind() == io::FileError::Kind::NoSpace
                             ? VersionNotKept{VersionRefusal::NoRoom, {}}
                             : VersionNotKept{VersionRefusal::CannotWrite, error.Reason()};
    }
}

bool PendingVersion::HasCopy() const noexcept {
    return copy_ && !copy_->refusal;
}

void PendingVersion::GiveWay() noexcept {
    if (HasCopy()) {
        CloseAndRemoveTemporary(copy_->file);
        copy_->refusal = VersionNotKept{VersionRefusal::NoRoom, {}};
    }
}

void VersionHistory::Housekeeping::Start(std::function<void()> work) noexcept {
    const std::lock_guard lock(mutex_);
    if (thread_.joinable()) {
        thread_.join();
    }
    try {
        thread_ = std::thread(work);
    } catch (const std::system_error&) {
        work();  // no thread to be had: here and now
    }
}

void VersionHistory::Housekeeping::Wait() noexcept {
    const std::lock_guard lock(mutex_);
    if (thread_.joinable()) {
        thread_.join();
    }
}

VersionHistory::Housekeeping::~Housekeeping() {
    Wait();
}

VersionHistory::VersionHistory(fs::path root, HistoryLimits limits)
    : root_(std::move(root)),
      limits_(limits),
      housekeeping_(std::make_shared<Housekeeping>()),
      sizes_(std::make_shared<KnownSizes>()) {}

fs::path VersionHistory::FolderFor(const fs::path& headerPath) const {
    char hash[17];
    std::snprintf(
        hash, sizeof hash, "%016llx",
        static_cast<unsigned long long>(PathHash(io::FollowedPath(headerPath).lexically_normal())));
    return root_ / (FolderStem(headerPath) + "-" + hash);
}

std::int64_t VersionHistory::KnownSizes::Of(const fs::path& version) {
    const std::lock_guard lock(mutex_);
    const auto known = sizes_.find(version);
    if (known != sizes_.end()) {
        return known->second;
    }
    const std::int64_t size = io::SizeOf(version);
    if (size >= 0) {
        sizes_.emplace(version, size);
    }
    return size;
}

void VersionHistory::KnownSizes::Remember(const fs::path& version, std::int64_t size) {
    const std::lock_guard lock(mutex_);
    sizes_.insert_or_assign(version, size);
}

std::optional<std::uint64_t> VersionHistory::KnownSizes::HashOf(const fs::path& version) {
    {
        const std::lock_guard lock(mutex_);
        const auto known = hashes_.find(version);
        if (known != hashes_.end()) {
            return known->second;
        }
    }
    std::optional<std::uint64_t> hash;
    try {
        io::File file = io::File::OpenForSharedRead(version);
        hash = HashOfBytes(file, file.Size());
    } catch (const io::FileError&) {
        return std::nullopt;
    }
    if (hash) {
        RememberHash(version, *hash);
    }
    return hash;
}

void VersionHistory::KnownSizes::RememberBackup(const fs::path& record,
                                                const BackupRecord& backup) {
    const std::lock_guard lock(mutex_);
    backups_.insert_or_assign(record, backup);
}

std::optional<BackupRecord> VersionHistory::KnownSizes::BackupWritten(const fs::path& record) {
    const std::lock_guard lock(mutex_);
    const auto known = backups_.find(record);
    if (known == backups_.end()) {
        return std::nullopt;
    }
    return known->second;
}

void VersionHistory::KnownSizes::RememberHash(const fs::path& version, std::uint64_t hash) {
    const std::lock_guard lock(mutex_);
    hashes_.insert_or_assign(version, hash);
}

// The versions among the files of a saved game's folder, newest first.
std::vector<KeptVersion> VersionHistory::VersionsAmong(const std::vector<fs::path>& files) const {
    std::vector<std::pair<VersionName, KeptVersion>> found;
    for (const fs::path& path : files) {
        if (const auto name = ParseName(AsciiName(path))) {
            const std::int64_t size = sizes_->Of(path);
            if (size >= 0) {
                found.push_back({*name, {path, name->replaced, size}});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.replaced, a.first.count) >
               std::tie(b.first.replaced, b.first.count);
    });
    std::vector<KeptVersion> versions;
    versions.reserve(found.size());
    for (auto& entry : found) {
        versions.push_back(std::move(entry.second));
    }
    return versions;
}

std::vector<KeptVersion> VersionHistory::List(const fs::path& headerPath) const {
    housekeeping_->Wait();
    return VersionsAmong(io::ListFiles(FolderFor(headerPath)));
}

fs::path VersionHistory::BackupRecordFor(const fs::path& backupPath) const {
    return root_ / "backups" / (Hex(PathHash(backupPath.lexically_normal())) + ".txt");
}

std::optional<FolderBackup> VersionHistory::BackupBeside(const fs::path& headerPath) const {
    const fs::path backupPath = BackupPathFor(headerPath);
    try {
        io::File backup = io::File::OpenForSharedRead(backupPath);
        const std::int64_t size = backup.Size();
        FolderBackup found{{backupPath, {}, size}, BackupOrigin::Unknown};
        std::optional<BackupRecord> record = ReadRecord(BackupRecordFor(backupPath));
        const std::optional<std::uint64_t> hash = HashOfBytes(backup, size);
        const auto matches = [&](const std::optional<BackupRecord>& r) {
            return r && r->size == size && r->hash == hash;
        };
        if (!matches(record)) {
            // This program's own save, where its record could not be written.
            record = sizes_->BackupWritten(BackupRecordFor(backupPath));
        }
        if (matches(record)) {
            found.origin = FolderFor(record->header) == FolderFor(headerPath)
                               ? BackupOrigin::ThisGame
                               : BackupOrigin::AnotherGame;
            found.backup.replaced = record->replaced;
        } else {
            const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(backupPath));
            found.backup.replaced = std::chrono::time_point_cast<VersionTime::duration>(written);
        }
        return found;
    } catch (const io::FileError&) {
        return std::nullopt;  // no backup, or none this program can read
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

std::optional<KeptVersion> VersionHistory::DistinctBackup(const fs::path& headerPath) const {
    const std::optional<FolderBackup> found = BackupBeside(headerPath);
    if (!found || found->origin != BackupOrigin::ThisGame) {
        return std::nullopt;
    }
    try {
        io::File backup = io::File::OpenForSharedRead(found->backup.path);
        const std::int64_t size = found->backup.size;
        for (const KeptVersion& version : List(headerPath)) {
            if (version.size != size) {
                continue;
            }
            io::File kept = io::File::OpenForSharedRead(version.path);
            if (SameBytes(backup, kept, size)) {
                return std::nullopt;
            }
        }
    } catch (const io::FileError&) {
        return std::nullopt;
    }
    return found->backup;
}

std::optional<KeptVersion> VersionHistory::BackupOfUnknownOrigin(const fs::path& headerPath) const {
    const std::optional<FolderBackup> found = BackupBeside(headerPath);
    if (!found || found->origin != BackupOrigin::Unknown) {
        return std::nullopt;
    }
    return found->backup;
}

PendingVersion VersionHistory::Prepare(const fs::path& headerPath, io::File& source,
                                       std::int64_t size, VersionTime replaced) const noexcept {
    auto copy = std::make_unique<PendingVersion::Copy>();
    const auto refuse = [&](VersionRefusal refusal, std::string reason) {
        CloseAndRemoveTemporary(copy->file);
        copy->refusal = VersionNotKept{refusal, std::move(reason)};
        return PendingVersion(std::move(copy));
    };
    try {
        if (size < 0) {
            return refuse(VersionRefusal::CannotWrite, {});
        }
        const auto time = std::chrono::floor<std::chrono::milliseconds>(replaced);
        // The backup's record, whatever becomes of the version.
        if (const std::optional<std::uint64_t> hash = HashOfBytes(source, size)) {
            copy->backup = BackupRecord{headerPath, size, *hash, time};
            copy->backupRecord = BackupRecordFor(BackupPathFor(headerPath));
        }
        if (limits_.maxBytes != 0 && static_cast<std::uint64_t>(size) > limits_.maxBytes) {
            return refuse(VersionRefusal::TooLarge, {});
        }
        const fs::path folder = FolderFor(headerPath);
        // A link to nothing anywhere on the way would only say "File exists".
        for (fs::path link = folder; link.has_relative_path(); link = link.parent_path()) {
            if (io::LeadsNowhere(link)) {
                return refuse(VersionRefusal::FolderLeadsNowhere, io::PathToUtf8(link));
            }
        }
        io::CreateFolders(folder);
        housekeeping_->Wait();
        const std::vector<fs::path> files = io::ListFiles(folder);
        RemoveStaleTemporariesAmong(files);
        std::vector<KeptVersion> versions = VersionsAmong(files);
        if (!MakeRoom(folder, source, size, versions, copy->droppedForRoom)) {
            return refuse(VersionRefusal::NoRoom, {});
        }
        copy->file = CreateTemporary(folder);
        if (copy->file.CopyFrom(source, 0, size) != size) {
            return refuse(VersionRefusal::CannotWrite, {});
        }
        // On its way to the disk while the save writes the new header file.
        copy->file.StartWriteback();
        copy->version = {FreeName(folder, time, versions), time, size};
        std::vector<KeptVersion> others;
        if (copy->backup) {
            for (const KeptVersion& version : versions) {
                if (version.size == size && sizes_->HashOf(version.path) == copy->backup->hash) {
                    io::File kept = io::File::OpenForSharedRead(version.path);
                    if (SameBytes(source, kept, size)) {
                        copy->sameBytes.push_back(version.path);
                        continue;
                    }
                }
                others.push_back(version);
            }
        } else {
            others = versions;
        }
        copy->beyond = BeyondLimits(others, size, limits_);
    } catch (const io::FileError& error) {
        if (error.ErrorKind() == io::FileError::Kind::NoSpace) {
            return refuse(VersionRefusal::NoRoom, {});
        }
        return refuse(VersionRefusal::CannotWrite, error.Reason());
    } catch (const std::exception& error) {
        return refuse(VersionRefusal::CannotWrite, error.what());
    }
    return PendingVersion(std::move(copy));
}

VersionOutcome VersionHistory::Commit(PendingVersion&& pending) const noexcept {
    pending.Flush();
    const std::unique_ptr<PendingVersion::Copy> copy = std::move(pending.copy_);
    if (!copy) {
        return NoHistory{};
    }
    if (copy->backup) {
        // Whether or not its version is kept, the backup is now this saved game's.
        sizes_->RememberBackup(copy->backupRecord, *copy->backup);
        try {
            WriteRecord(copy->backupRecord, *copy->backup);
        } catch (const std::exception&) {
            // The previous record matches no backup with other bytes: this one counts as of
            // unknown origin.
        }
    }
    if (copy->refusal) {
        return *copy->refusal;
    }
    try {
        // The bytes are on the disk; the name follows with the folder's next write. A power cut
        // before that loses the name, never leaves a version with part of its bytes.
        copy->file.RenameTo(copy->version.path);
        sizes_->Remember(copy->version.path, copy->version.size);
        if (copy->backup) {
            sizes_->RememberHash(copy->version.path, copy->backup->hash);
        }
        copy->file.Close();
    } catch (const io::FileError& error) {
        return VersionNotKept{VersionRefusal::CannotWrite, error.Reason()};
    }
    std::vector<fs::path> going = std::move(copy->sameBytes);
    going.insert(going.end(), copy->beyond.begin(), copy->beyond.end());
    if (!going.empty()) {
        // The save is done: copies and the oldest go while the caller goes on.
        housekeeping_->Start([going = std::move(going)] {
            for (const fs::path& old : going) {
                io::RemoveFileQuietly(old);
            }
        });
    }
    return VersionKept{copy->version, copy->droppedForRoom};
}

}  // namespace vdhpromo
