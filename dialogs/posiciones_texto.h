// Character positions of a text element against those of the editing area.
// The stored runs, the document files and the text drawer count every line
// break as two characters (CR, LF), the break after the last line included
// when the text ends with one; the editing area counts a break as one. Both
// sides count one position per character within a line. Every conversion
// between the two goes through this one table, both ways.
#pragma once

#include <vector>

class posiciones_texto {
 public:
  // The lengths of the lines, in characters, and whether a break follows
  // the last line.
  posiciones_texto(std::vector<int> longitudes, bool salto_final);

  // The number of lines and the lengths of the whole text on each side.
  int lineas() const { return static_cast<int>(longitudes_.size()); }
  int total_guardado() const;
  int total_editor() const;

  // An editor position (0 .. total_editor) as a stored one. A line's break is
  // its CR there; a position past the end is the end.
  int a_guardada(int p) const;
  // A stored position (0 .. total_guardado) as an editor one. Both halves of
  // a break fall on the editor's one break character; a position past the
  // end is the end.
  int a_editor(int s) const;
  // The line holding stored position s and its offset in that line (an
  // offset past the line's length lies in its break); -1 when s is past the
  // last character.
  int linea_guardada(int s, int& desplazamiento) const;

 private:
  std::vector<int> longitudes_;
  bool salto_final_;
  std::vector<int> inicio_guardado_;  // first stored position of each line
  std::vector<int> inicio_editor_;    // first editor position of each line
};
