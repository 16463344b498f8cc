// Integer arithmetic that stops at the ends of its type instead of wrapping, and the growth of stats.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace tavin {

template <std::signed_integral T>
constexpr T Extreme(bool positive) {
  return positive ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum{};
  return __builtin_add_overflow(a, b, &sum) ? Extreme<T>(b > 0) : sum;
}

template <std::signed_integral T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) {
  T difference{};
  return __builtin_sub_overflow(a, b, &difference) ? Extreme<T>(b < 0) : difference;
}

template <std::signed_integral T>
constexpr T SaturatingMul(T a, std::type_identity_t<T> b) {
  T product{};
  return __builtin_mul_overflow(a, b, &product) ? Extreme<T>((a < 0) == (b < 0)) : product;
}

// Truncates toward zero; not a number gives 0.
template <std::signed_integral T, std::floating_point Real>
constexpr T Truncate(Real value) {
  constexpr Real kLimit = -static_cast<Real>(std::numeric_limits<T>::min());
  if (value != value) return 0;
  return value >= kLimit || value < -kLimit ? Extreme<T>(value > 0) : static_cast<T>(value);
}

constexpr float GrowthRate(int percent) { return static_cast<float>(percent) * 0.01f; }

// Each step truncates, so a small stat with a low rate never grows. Single precision is part of the rule.
template <std::signed_integral T>
constexpr T Grow(T value, int percent, int steps) {
  const float rate = GrowthRate(percent);
  for (int step = 0; step < steps; ++step) {
    const auto current = static_cast<float>(value);
    value = Truncate<T>(current + current * rate);
  }
  return value;
}

}  // namespace tavin
