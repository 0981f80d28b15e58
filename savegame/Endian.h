// Little-endian numbers in byte buffers, as the header file stores them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vdhpromo {

inline std::uint64_t LoadLittleEndian(std::span<const std::byte> bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        value = (value << 8) | std::to_integer<std::uint64_t>(bytes[i]);
    }
    return value;
}

// The low `width` bytes of value, least significant first.
inline std::array<std::byte, 8> StoreLittleEndian(std::uint64_t value) {
    std::array<std::byte, 8> bytes{};
    for (auto& b : bytes) {
        b = static_cast<std::byte>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

}  // namespace vdhpromo
