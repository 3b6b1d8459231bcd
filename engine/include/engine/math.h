#pragma once
// Small vector and colour types. Coordinates: y up, z forward, x right; angles in degrees.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct Vec3 {
  float x = 0, y = 0, z = 0;

  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  bool operator==(const Vec3&) const = default;

  float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  float length() const { return std::sqrt(dot(*this)); }
  Vec3 normalized() const {
    float len = length();
    return len > 1e-6f ? *this * (1.0f / len) : Vec3{};
  }
};

inline float distance(Vec3 a, Vec3 b) {
  return (a - b).length();
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// Direction of +z after rotating by euler angles (pitch about x, then yaw about y).
inline Vec3 forwardFromEuler(Vec3 eulerDeg) {
  float pitch = eulerDeg.x * kDegToRad, yaw = eulerDeg.y * kDegToRad;
  return {std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

// Euler angles (pitch, yaw, 0) that turn +z to face along direction.
inline Vec3 eulerFacing(Vec3 direction) {
  Vec3 d = direction.normalized();
  float yaw = std::atan2(d.x, d.z) * kRadToDeg;
  float pitch = -std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y))) * kRadToDeg;
  return {pitch, yaw, 0};
}

// Red, green, blue, alpha, each 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;

  // "#RRGGBBAA" (or "#RRGGBB"); nothing for any other text.
  static std::optional<Color> fromHex(std::string_view text);
  // "#RRGGBBAA", upper case.
  std::string toHex() const;
};

// A point or extent on the screen: x right, y down.
struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

// A screen rectangle: its top-left corner, width and height (y down).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;

  bool contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace eng
