// For tests on Linux as root: a small file system of their own (tmpfs), which can really run
// full.
#pragma once

#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "HeaderBuilder.h"

namespace vdhpromo::testing {

// A small file system of its own, so that the disk can really run full.
class SmallDisk {
  public:
    explicit SmallDisk(const std::filesystem::path& at, std::size_t bytes) : at_(at) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        if (::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            reason_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        } else {
            mounted_ = true;
        }
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(at_.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }

    // Leaves exactly `blocks` free blocks by writing a filler file.
    void LeaveFree(std::uint64_t blocks) {
        std::filesystem::remove(at_ / "filler");
        struct statvfs st {};
        ASSERT_EQ(::statvfs(at_.c_str(), &st), 0);
        ASSERT_GE(st.f_bavail, blocks);
        HeaderBuilder::Write(at_ / "filler",
                             std::vector<std::uint8_t>((st.f_bavail - blocks) * st.f_frsize, 0x01));
        ASSERT_EQ(::statvfs(at_.c_str(), &st), 0);
        ASSERT_EQ(st.f_bavail, blocks);
    }

  private:
    std::filesystem::path at_;
    bool mounted_ = false;
    std::string reason_;
};

}  // namespace vdhpromo::testing

#endif  // _WIN32
