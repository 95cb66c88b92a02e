// The text editor: a modal window around a rich-text area in which a text
// element is typed, with the font, colour, bold, italic and underline of any
// part of it. Its openers (the text tool and the editing of a text element)
// keep it in VTexto while it is shown; lee_texto_ventana reads it from there.
#pragma once

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <string>
#include <vector>

#include "kernel/elementos.h"
#include "platform/fuente.h"

class TVTexto;

// The editing area. What is pasted or dropped into it keeps its characters
// and their font attributes only: no pictures, tables or other objects.
class memo_texto : public QTextEdit {
  Q_OBJECT

 public:
  explicit memo_texto(TVTexto* ventana);

 protected:
  bool canInsertFromMimeData(const QMimeData* datos) const override;
  void insertFromMimeData(const QMimeData* datos) override;
  void mousePressEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TVTexto* ventana_;
};

class TVTexto : public QDialog {
  Q_OBJECT

 public:
  explicit TVTexto(QWidget* owner = nullptr);
  ~TVTexto() override;

  // The editor's current font: preset by the opener, taken by the editing
  // area when the window is shown, then the attributes at the caret.
  plataforma::TFont fuente_actual;
  // B_color's tag: the colour at the caret.
  int32_t B_color_Tag = 0;

  memo_texto* Memo1;
  QFrame* Panel1;
  QPushButton* B_OK;
  QPushButton* B_cancelar;
  QToolButton* B_font;
  QToolButton* B_color;
  QToolButton* B_bold;
  QToolButton* B_italic;
  QToolButton* B_under;
  QMenu* PMenu1;
  QAction* MP_cortar;
  QAction* MP_copiar;
  QAction* MP_pegar;
  QAction* MP_delete;
  QAction* N1;
  QAction* MP_seltodo;
  // Whether a right click opens PMenu1 (only once a button went down in the
  // editing area).
  bool menu_automatico = false;

  // Fills the editing area with the lines and runs of a text element, in the
  // element's colour, and puts the caret at the start.
  void carga_texto(const texto* t);

  void FormShow();
  void Memo1SelectionChange();
  void B_boldClick();
  void B_italicClick();
  void B_underClick();
  void B_fontClick();
  void B_colorClick();
  void PMenu1Popup();
  void MP_seltodoClick();
  void MP_cortarClick();
  void MP_copiarClick();
  void MP_pegarClick();
  void MP_deleteClick();
  void Memo1MouseDown();

  // The lines of the editing area: its paragraphs, less the empty one that
  // follows a final line break.
  std::vector<std::string> lineas() const;
  // Whether the text ends with a line break.
  bool salto_final() const;
  // The complete attributes of a character format (what it leaves unset is
  // the editing area's font).
  QTextCharFormat atributos(const QTextCharFormat& f) const;
  // The editing area's own font: the one typed characters start with.
  plataforma::TFont fuente_area;

  void reject() override;  // Esc and the close box: result 2

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void aplica_a_seleccion(const QTextCharFormat& f);
  bool mostrada_ = false;
};

// The open text editor, null while none is open.
extern TVTexto* VTexto;

// Reads the open editor (VTexto) into a text element: base font and colour
// from the editor's current font, its lines (an empty line is stored, and
// first written in the editor itself, as one blank) and its font runs.
void lee_texto_ventana_editor(elem* e);
// 1 when some line is not empty once blanks at both ends are removed.
int hay_texto(const std::vector<std::string>& lineas);
