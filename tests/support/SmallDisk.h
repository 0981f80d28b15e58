// For tests on Linux as root: a small file system of their own, which can really run full: a
// tmpfs, or an ext4 file system with its journal in an image file mounted through a loop device,
// as a player's disk is.
#pragma once

#ifndef _WIN32
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace vdhpromo::testing {

class SmallDisk {
  public:
    enum class Kind { Memory, Ext4Image };

    SmallDisk(const std::filesystem::path& at, std::size_t bytes, Kind kind = Kind::Memory)
        : at_(at), image_(at.string() + ".img"), kind_(kind) {
        if (kind == Kind::Memory) {
            const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
            if (::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
                reason_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
                return;
            }
        } else {
            // Room for the 4 MiB journal and the metadata; reserved blocks would hide how full it
            // is.
            const std::string size = std::to_string(bytes / 1024 + 16384) + "k";
            const std::string quoted = "'" + image_.string() + "'";
            if (std::system(("mkfs.ext4 -q -F -b 4096 -m 0 -J size=4 " + quoted + " " + size +
                             " >/dev/null 2>&1")
                                .c_str()) != 0) {
                reason_ = "cannot make an ext4 image (mkfs.ext4 from e2fsprogs)";
                return;
            }
            if (std::system(
                    ("mount -o loop,nosuid,nodev " + quoted + " '" + at.string() + "' 2>/dev/null")
                        .c_str()) != 0) {
                reason_ =
                    "cannot mount an image through a loop device here (needs root and /dev/loop*)";
                return;
            }
            std::filesystem::remove_all(at / "lost+found");
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(at_.c_str(), MNT_DETACH);
        }
        std::error_code ignored;
        std::filesystem::remove(image_, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }

    // Leaves exactly `blocks` free blocks with filler files. A journalled file system spends
    // blocks on a large file's own bookkeeping too: one filler takes all but the last few free
    // blocks, and files of one block each, which need none, take the rest.
    void LeaveFree(std::uint64_t blocks) {
        RemoveFiller();
        struct statvfs st {};
        ASSERT_EQ(::statvfs(at_.c_str(), &st), 0);
        ASSERT_GE(st.f_bavail, blocks) << "the file system has fewer free blocks than asked for";
        const std::uint64_t slack = kind_ == Kind::Ext4Image ? 8 : 0;
        if (st.f_bavail > blocks + slack) {  // tmpfs: exactly so
            Fill(at_ / "filler", (st.f_bavail - blocks - slack) * st.f_frsize);
        }
        for (int n = 1; n <= 64; ++n) {
            ASSERT_EQ(::statvfs(at_.c_str(), &st), 0);
            if (st.f_bavail <= blocks) {
                break;
            }
            Fill(at_ / ("filler-" + std::to_string(n)), st.f_frsize);
        }
        ASSERT_EQ(::statvfs(at_.c_str(), &st), 0);
        ASSERT_EQ(st.f_bavail, blocks);
    }

    // Gives the filler's room back.
    void RemoveFiller() {
        std::filesystem::remove(at_ / "filler");
        for (int n = 1; std::filesystem::remove(at_ / ("filler-" + std::to_string(n))); ++n) {
        }
    }

  private:
    std::filesystem::path at_;
    std::filesystem::path image_;
    Kind kind_;
    bool mounted_ = false;
    std::string reason_;

    static void Fill(const std::filesystem::path& path, std::uint64_t bytes) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << path << ": " << std::strerror(errno);
        const int allocated = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes));
        const int synced = ::fsync(fd);
        ::close(fd);
        ASSERT_EQ(allocated, 0) << path << ": " << std::strerror(allocated);
        ASSERT_EQ(synced, 0) << path << ": " << std::strerror(errno);
    }
};

}  // namespace vdhpromo::testing

#endif  // _WIN32
