// Program-wide numeric constants. Angles are radians inside the kernel; these
// convert them to the units a document shows.
#pragma once

inline constexpr double pi = 3.141592653589793;
inline constexpr double grados_por_radian = 180.0 / pi;
inline constexpr double gradianes_por_radian = 200.0 / pi;
