#pragma once
// A small bit set over an enum whose values are 0..31, the shape of the
// framework's set types (ComponentState, ControlStyle, font styles).
#include <cstdint>
#include <initializer_list>

namespace fw {

template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        for (E e : items) *this += e;
    }
    static constexpr TSet FromBits(std::uint32_t bits) { TSet s; s.bits_ = bits; return s; }

    constexpr bool Contains(E e) const { return (bits_ >> unsigned(e)) & 1u; }
    constexpr TSet& operator+=(E e) { bits_ |= 1u << unsigned(e); return *this; }
    constexpr TSet& operator-=(E e) { bits_ &= ~(1u << unsigned(e)); return *this; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool operator==(const TSet&) const = default;

private:
    std::uint32_t bits_ = 0;
};

} // namespace fw
