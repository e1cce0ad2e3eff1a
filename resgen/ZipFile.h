#pragma once
// A zip archive written front to back, as the public description of the
// format lays it out: each file's local header and its deflated bytes (zlib,
// raw deflate), then the central directory and its end record. CRC-32 over
// each file; the UTF-8 flag only on a name that is not plain ASCII. No
// Zip64: an archive past 4 GB or 65535 files is refused.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace resgen {

// The archive would pass 4 GB or 65535 files; the program words it.
class ZipTooLarge : public std::exception {
public:
    const char* what() const noexcept override { return "resgen::ZipTooLarge"; }
};

class ZipWriter {
public:
    // sink receives the archive's bytes in order.
    // deflate false: every file stored as it is (the benchmark's floor).
    explicit ZipWriter(std::function<void(std::string_view)> sink, std::uint16_t dosTime = 0,
                       std::uint16_t dosDate = (1 << 5) | 1, bool deflate = true);
    // name: UTF-8, forward slashes. Throws ZipTooLarge when the archive
    // would pass what its 32-bit fields hold.
    void add(std::string_view name, std::string_view data);
    void finish();

private:
    void put(std::string_view bytes);

    std::function<void(std::string_view)> sink_;
    std::uint16_t time_;
    std::uint16_t date_;
    bool deflate_;
    std::uint64_t offset_ = 0;
    std::string directory_;
    std::uint32_t count_ = 0;
};

// CRC-32 as zip stores it.
std::uint32_t Crc32(std::string_view data);

}  // namespace resgen
