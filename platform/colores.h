// Colour values as the records and files keep them: 0x00BBGGRR, or a system
// colour code 0x800000nn resolved against the desktop palette.
#pragma once

#include <QColor>
#include <cstdint>

namespace plataforma {

constexpr int32_t rgb(int r, int g, int b) {
  return static_cast<int32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int rojo(int32_t c) { return c & 0xFF; }
constexpr int verde(int32_t c) { return (c >> 8) & 0xFF; }
constexpr int azul(int32_t c) { return (c >> 16) & 0xFF; }

// System colour codes used by the program.
constexpr int32_t cl_window_text = static_cast<int32_t>(0x80000008u);
constexpr int32_t cl_btn_face = static_cast<int32_t>(0x8000000Fu);
constexpr int32_t cl_window = static_cast<int32_t>(0x80000005u);
constexpr int32_t cl_info_bk = static_cast<int32_t>(0x80000018u);
constexpr int32_t cl_info_text = static_cast<int32_t>(0x80000017u);
constexpr int32_t cl_highlight = static_cast<int32_t>(0x8000000Du);
constexpr int32_t cl_highlight_text = static_cast<int32_t>(0x8000000Eu);
constexpr int32_t cl_gray_text = static_cast<int32_t>(0x80000011u);
constexpr int32_t cl_btn_shadow = static_cast<int32_t>(0x80000010u);
constexpr int32_t cl_btn_highlight = static_cast<int32_t>(0x80000014u);
constexpr int32_t cl_app_workspace = static_cast<int32_t>(0x8000000Cu);

constexpr int32_t cl_negro = 0x000000;
constexpr int32_t cl_blanco = 0xFFFFFF;

// A system colour code resolved to its 0x00BBGGRR value (the classic desktop
// palette; the application workspace from the desktop's palette); ordinary
// values pass through unchanged.
int32_t color_real(int32_t c);

QColor a_qcolor(int32_t c);
// The same colour as an opaque QRgb, a_qcolor(c).rgb() without the QColor:
// for the strokes written into an image, one call per stroke.
inline QRgb a_qrgb(int32_t c) {
  const int32_t v = (static_cast<uint32_t>(c) & 0xFF000000u) == 0x80000000u ? color_real(c) : c;
  return qRgb(rojo(v), verde(v), azul(v));
}
int32_t de_qcolor(const QColor& q);

}  // namespace plataforma
