// The browser build's memcmp. Its C library's compares a byte at a time, and
// the game compares names, tags and type names (short strings) every frame:
// this one compares eight bytes at a time while they match, with the same result.
// Built without link-time optimisation and without builtins, so that the
// compiler neither turns the loops back into a call to memcmp nor drops the
// definition before the C library's calls to it are linked.

#include <cstddef>
#include <cstdint>

extern "C" int memcmp(const void* left, const void* right, std::size_t count) {
    const auto* l = static_cast<const unsigned char*>(left);
    const auto* r = static_cast<const unsigned char*>(right);
    for (; count >= sizeof(std::uint64_t); count -= sizeof(std::uint64_t)) {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        __builtin_memcpy(&a, l, sizeof a);
        __builtin_memcpy(&b, r, sizeof b);
        if (a != b) {
            break; // the bytes below find which one differs
        }
        l += sizeof a;
        r += sizeof b;
    }
    for (; count != 0 && *l == *r; --count) {
        ++l;
        ++r;
    }
    return count != 0 ? *l - *r : 0;
}
