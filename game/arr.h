// Arrays indexed from a given low bound, as the shared state indexes them
// (1..4 for seats and suits, 0..13 for card positions). Checked in debug and
// sanitizer builds, so an index outside its range stops at once.
#pragma once
#include <cstddef>

[[noreturn]] void arr_bounds_fail(long i, long lo, long hi);

template <typename T, int LO, int HI>
struct Arr {
  static_assert(HI >= LO, "empty range");
  static constexpr int lo = LO;
  static constexpr int hi = HI;
  static constexpr int size = HI - LO + 1;
  T v[size]{};

  constexpr T& operator[](int i) {
#ifdef ZELVORA_BOUNDS_CHECK
    if (i < LO || i > HI) arr_bounds_fail(i, LO, HI);
#endif
    return v[i - LO];
  }
  constexpr const T& operator[](int i) const {
#ifdef ZELVORA_BOUNDS_CHECK
    if (i < LO || i > HI) arr_bounds_fail(i, LO, HI);
#endif
    return v[i - LO];
  }
  constexpr void fill(const T& x) {
    for (auto& e : v) e = x;
  }
  constexpr T* begin() { return v; }
  constexpr T* end() { return v + size; }
  constexpr const T* begin() const { return v; }
  constexpr const T* end() const { return v + size; }
  bool operator==(const Arr&) const = default;
};

template <typename T, int L1, int H1, int L2, int H2>
using Arr2 = Arr<Arr<T, L2, H2>, L1, H1>;

template <typename T, int L1, int H1, int L2, int H2, int L3, int H3>
using Arr3 = Arr<Arr<Arr<T, L3, H3>, L2, H2>, L1, H1>;

// Fill every cell of a nested array.
template <typename A, typename T>
constexpr void fill_all(A& a, const T& x) {
  if constexpr (requires { a.v[0].v; }) {
    for (auto& e : a.v) fill_all(e, x);
  } else {
    a.fill(x);
  }
}
