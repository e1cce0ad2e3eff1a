#pragma once
// The one fault type of the formats' readers and writers: the format's own
// list of faults and the values that say which part and how much. Nothing is
// worded here; each program words a fault in its language and names the
// file. A part's number counts from 0, as map tools and the formats' public
// descriptions number lumps, textures and entries.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace formats {

template <typename Fault>
class FormatError : public std::exception {
public:
    explicit FormatError(Fault fault, size_t number = 0, std::string name = {}, std::uint64_t value = 0,
                         std::uint64_t second = 0)
        : fault_(fault), number_(number), name_(std::move(name)), value_(value), second_(second) {}
    Fault fault() const noexcept { return fault_; }
    // The part the fault is in (a lump, a texture, an entry), from 0.
    size_t number() const noexcept { return number_; }
    // A name the file gives that part (its bytes), or a version named.
    const std::string& name() const noexcept { return name_; }
    std::uint64_t value() const noexcept { return value_; }
    std::uint64_t second() const noexcept { return second_; }
    const char* what() const noexcept override { return "formats::FormatError"; }

private:
    Fault fault_;
    size_t number_;
    std::string name_;
    std::uint64_t value_;
    std::uint64_t second_;
};

}  // namespace formats
