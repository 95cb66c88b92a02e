// The font object that canvases and controls carry: a face name, a colour,
// a size in points and the four style flags. Element records keep their own
// plain copies (tFont); this is the live object they are applied to.
#pragma once

#include <QFont>
#include <QTextCharFormat>
#include <cstdint>
#include <string>

namespace plataforma {

struct TFont {
  std::string Name = "Arial";  // Windows-1252 face name, at most 31 characters
  int32_t Color = 0;           // 0x00BBGGRR or a system colour code
  int32_t Size = 10;           // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  // A face name is cut to the 31 characters a font object holds; an empty
  // name leaves the face as it was.
  void pon_nombre(const std::string& nombre);
  void Assign(const TFont& otra) { *this = otra; }
};

constexpr size_t max_nombre_fuente = 31;

// The Qt font of a font object. The size stays in points; the screen
// resolution scales it when drawn.
QFont a_qfont(const TFont& f);
// The rich-text character format of a font object, and back.
QTextCharFormat a_formato(const TFont& f);
TFont de_formato(const QTextCharFormat& c);

}  // namespace plataforma
