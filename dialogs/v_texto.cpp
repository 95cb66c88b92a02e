#include "dialogs/v_texto.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "dialogs/posiciones_texto.h"
#include "documents/ficheros_formato.h"
#include "documents/rotulos.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/fuentes.h"
#include "kernel/mensajes.h"
#include "mainwindow/ventana_principal.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/ui/dialogo_fuente.h"
#include "platform/ui/nombres.h"

TVTexto* VTexto = nullptr;

namespace {

std::string ranura(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

bool es_salto(QChar c) { return c == QChar::LineSeparator || c == QChar::ParagraphSeparator; }

// Only the attributes a text element keeps: face, size, the four styles and
// the colour. Anything else a pasted format carries (links, images, anchors,
// backgrounds) is left behind.
QTextCharFormat solo_atributos(const QTextCharFormat& f) {
  QTextCharFormat r;
  if (f.hasProperty(QTextFormat::FontFamilies)) r.setFontFamilies(f.fontFamilies().toStringList());
  else if (f.hasProperty(QTextFormat::FontFamily))
    r.setFontFamilies({f.property(QTextFormat::FontFamily).toString()});
  if (f.hasProperty(QTextFormat::FontPointSize)) r.setFontPointSize(f.fontPointSize());
  if (f.hasProperty(QTextFormat::FontWeight)) r.setFontWeight(f.fontWeight());
  if (f.hasProperty(QTextFormat::FontItalic)) r.setFontItalic(f.fontItalic());
  if (f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline))
    r.setFontUnderline(f.fontUnderline());
  if (f.hasProperty(QTextFormat::FontStrikeOut)) r.setFontStrikeOut(f.fontStrikeOut());
  if (f.hasProperty(QTextFormat::ForegroundBrush)) r.setForeground(QBrush(f.foreground().color()));
  return r;
}

// Inserts text at the cursor in the format f, every kind of line break as a
// new paragraph and without object characters.
void inserta_llano(QTextCursor& c, QString s, const QTextCharFormat& f) {
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.remove(QChar::ObjectReplacementCharacter);
  QString trozo;
  for (QChar ch : s) {
    if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || es_salto(ch)) {
      c.insertText(trozo, f);
      trozo.clear();
      c.insertBlock(c.blockFormat(), f);
    } else {
      trozo += ch;
    }
  }
  c.insertText(trozo, f);
}

// The format of the character at editor position p.
QTextCharFormat formato_en(QTextDocument* d, int p) {
  QTextCursor c(d);
  c.setPosition(p);
  c.setPosition(p + 1, QTextCursor::KeepAnchor);
  return c.charFormat();
}

// A line longer than a string on file holds becomes several lines, each
// break taking the format of the character before it. The editor shows no
// message: the text is kept whole, in lines the document file can carry.
void parte_lineas_largas(QTextDocument* d) {
  constexpr int maximo = static_cast<int>(max_cadena_fichero);
  // One edit block: the area lays out the changed lines once, at its end,
  // rather than the rest of the long line after every cut.
  QTextCursor c(d);
  c.beginEditBlock();
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
    const int largo = b.length() - 1;
    if (largo <= maximo) continue;
    const int inicio = b.position();
    const QTextBlockFormat fb = b.blockFormat();
    // From the end, so that the positions before each break stay put; the
    // loop then goes on with the last piece, which fits.
    for (int k = (largo - 1) / maximo; k >= 1; --k) {
      c.setPosition(inicio + k * maximo);
      c.insertBlock(fb, c.charFormat());
    }
    b = d->findBlock(inicio);
  }
  c.endEditBlock();
}

// Brings the editing area to what a text element can hold, one editor
// position per stored character: line breaks inside a paragraph become
// paragraphs, a character outside the code page that takes two positions
// becomes one "?", object characters go. Formats are kept.
void normaliza_area(QTextDocument* d) {
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
    const QString s = b.text();
    for (int j = static_cast<int>(s.size()) - 1; j >= 0; --j) {
      const QChar ch = s[j];
      if (!es_salto(ch) && ch != QChar::ObjectReplacementCharacter && !ch.isSurrogate()) continue;
      const int p = b.position() + j;
      QTextCursor c(d);
      if (es_salto(ch)) {
        const QTextCharFormat f = formato_en(d, p);
        c.setPosition(p);
        c.setPosition(p + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.insertBlock(b.blockFormat(), f);
      } else if (ch == QChar::ObjectReplacementCharacter) {
        c.setPosition(p);
        c.setPosition(p + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
      } else if (ch.isSurrogate()) {
        const bool par = ch.isLowSurrogate() && j > 0 && s[j - 1].isHighSurrogate();
        const int a = par ? p - 1 : p;
        const QTextCharFormat f = formato_en(d, a);
        c.setPosition(a);
        c.setPosition(p + 1, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral("?"), f);
        if (par) --j;
      }
    }
  }
}

}  // namespace

// --- editing area -------------------------------------------------------------

memo_texto::memo_texto(TVTexto* ventana) : QTextEdit(ventana), ventana_(ventana) {}

bool memo_texto::canInsertFromMimeData(const QMimeData* datos) const {
  return datos && (datos->hasText() || datos->hasHtml());
}

void memo_texto::insertFromMimeData(const QMimeData* datos) {
  if (!datos) return;
  QTextCursor c = textCursor();
  c.beginEditBlock();
  const QTextCharFormat actual = c.charFormat();
  if (datos->hasHtml()) {
    QTextDocument origen;
    origen.setHtml(datos->html());
    bool primero = true;
    for (QTextBlock b = origen.begin(); b.isValid(); b = b.next()) {
      // A rich-text document always ends with a paragraph after a table or
      // a list; that empty one is not part of what was copied.
      if (!primero && !b.next().isValid() && b.length() <= 1) break;
      if (!primero) c.insertBlock(c.blockFormat(), actual);
      primero = false;
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        if (!fr.isValid() || fr.charFormat().isImageFormat()) continue;
        QTextCharFormat f = actual;
        f.merge(solo_atributos(fr.charFormat()));
        inserta_llano(c, fr.text(), f);
      }
    }
  } else if (datos->hasText()) {
    inserta_llano(c, datos->text(), actual);
  }
  c.endEditBlock();
  setTextCursor(c);
}

void memo_texto::mousePressEvent(QMouseEvent* e) {
  ventana_->Memo1MouseDown();
  QTextEdit::mousePressEvent(e);
}

void memo_texto::contextMenuEvent(QContextMenuEvent* e) {
  if (!ventana_->menu_automatico) return;
  ventana_->PMenu1Popup();
  ventana_->PMenu1->exec(e->globalPos());
}

void memo_texto::keyPressEvent(QKeyEvent* e) {
  // Shift+Enter would break the line inside the paragraph; a text element
  // knows one kind of line break.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ShiftModifier)) {
    QKeyEvent llano(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text());
    QTextEdit::keyPressEvent(&llano);
    return;
  }
  QTextEdit::keyPressEvent(e);
}

// --- window -----------------------------------------------------------------

TVTexto::TVTexto(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("VTexto"));
  setWindowTitle(QStringLiteral("texto"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);
  setModal(true);
  resize(325, 250);

  Memo1 = new memo_texto(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setLineWrapMode(QTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setAcceptRichText(true);
  Memo1->setTabChangesFocus(false);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(32);
  auto boton = [this](const char* nombre, const QString& rotulo, bool alterna) {
    auto* b = new QToolButton(Panel1);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setText(rotulo);
    b->setCheckable(alterna);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  B_font = boton("B_font", rotulo_control(rotulo_editor_texto, "F"), false);
  B_color = boton("B_color", rotulo_control(rotulo_editor_texto + 1, "C"), false);
  B_bold = boton("B_bold", rotulo_control(rotulo_editor_texto + 2, "N"), true);
  B_italic = boton("B_italic", rotulo_control(rotulo_editor_texto + 3, "K"), true);
  B_under = boton("B_under", rotulo_control(rotulo_editor_texto + 4, "S"), true);
  QFont f = B_bold->font();
  f.setBold(true);
  B_bold->setFont(f);
  f = B_italic->font();
  f.setItalic(true);
  B_italic->setFont(f);
  f = B_under->font();
  f.setUnderline(true);
  B_under->setFont(f);
  B_OK = new QPushButton(QStringLiteral("OK"), Panel1);
  B_OK->setObjectName(QStringLiteral("B_OK"));
  B_cancelar = new QPushButton(rotulo_control(rotulo_cancelar, "Cancel"), Panel1);
  B_cancelar->setObjectName(QStringLiteral("B_cancelar"));
  // Enter belongs to the editing area: no default button.
  B_OK->setAutoDefault(false);
  B_cancelar->setAutoDefault(false);

  auto* fila = new QHBoxLayout(Panel1);
  fila->setContentsMargins(4, 2, 4, 2);
  for (QToolButton* b : {B_font, B_color, B_bold, B_italic, B_under}) fila->addWidget(b);
  fila->addStretch(1);
  fila->addWidget(B_OK);
  fila->addWidget(B_cancelar);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  columna->addWidget(Memo1, 1);
  columna->addWidget(Panel1);

  PMenu1 = new QMenu(this);
  PMenu1->setObjectName(QStringLiteral("PMenu1"));
  MP_cortar = PMenu1->addAction(QStringLiteral("Cortar"));
  MP_copiar = PMenu1->addAction(QStringLiteral("Copiar"));
  MP_pegar = PMenu1->addAction(QStringLiteral("Pegar"));
  MP_delete = PMenu1->addAction(QStringLiteral("Borrar"));
  N1 = PMenu1->addSeparator();
  MP_seltodo = PMenu1->addAction(QStringLiteral("Seleccionar todo"));
  ORVA_NOMBRA(MP_cortar, MP_copiar, MP_pegar, MP_delete, N1, MP_seltodo);

  connect(B_OK, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_cancelar, &QPushButton::clicked, this, [this] { done(2); });
  connect(B_bold, &QToolButton::clicked, this, &TVTexto::B_boldClick);
  connect(B_italic, &QToolButton::clicked, this, &TVTexto::B_italicClick);
  connect(B_under, &QToolButton::clicked, this, &TVTexto::B_underClick);
  connect(B_font, &QToolButton::clicked, this, &TVTexto::B_fontClick);
  connect(B_color, &QToolButton::clicked, this, &TVTexto::B_colorClick);
  connect(MP_cortar, &QAction::triggered, this, &TVTexto::MP_cortarClick);
  connect(MP_copiar, &QAction::triggered, this, &TVTexto::MP_copiarClick);
  connect(MP_pegar, &QAction::triggered, this, &TVTexto::MP_pegarClick);
  connect(MP_delete, &QAction::triggered, this, &TVTexto::MP_deleteClick);
  connect(MP_seltodo, &QAction::triggered, this, &TVTexto::MP_seltodoClick);
  connect(Memo1, &QTextEdit::cursorPositionChanged, this, &TVTexto::Memo1SelectionChange);
  connect(Memo1, &QTextEdit::selectionChanged, this, &TVTexto::Memo1SelectionChange);

  // The editing area on the document's background.
  const int32_t fondo = doc_actual ? doc_actual->color_fondo : plataforma::cl_blanco;
  QPalette pal = Memo1->palette();
  pal.setColor(QPalette::Base, plataforma::a_qcolor(fondo));
  Memo1->setPalette(pal);

  // The factory reads a new text element from this window while it is open.
  ganchos.lee_texto_ventana = lee_texto_ventana_editor;
}

TVTexto::~TVTexto() {
  if (VTexto == this) VTexto = nullptr;
  ganchos.lee_texto_ventana = nullptr;
}

QTextCharFormat TVTexto::atributos(const QTextCharFormat& f) const {
  QTextCharFormat r = plataforma::a_formato(fuente_area);
  r.merge(solo_atributos(f));
  return r;
}

void TVTexto::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!mostrada_) {
    mostrada_ = true;
    FormShow();
  }
}

void TVTexto::FormShow() {
  const bool vacio = Memo1->document()->isEmpty();
  // The area's font is the editor's font. What the area already holds (an
  // edited text) keeps the attributes of its runs.
  fuente_area = fuente_actual;
  Memo1->document()->setDefaultFont(plataforma::a_qfont(fuente_area));
  QPalette pal = Memo1->palette();
  pal.setColor(QPalette::Text, plataforma::a_qcolor(fuente_area.Color));
  Memo1->setPalette(pal);
  if (vacio) Memo1->setCurrentCharFormat(plataforma::a_formato(fuente_area));

  const int32_t fondo = doc_actual ? doc_actual->color_fondo : plataforma::cl_blanco;
  QPalette pv = palette();
  pv.setColor(QPalette::Window, plataforma::a_qcolor(fondo));
  setPalette(pv);
  Memo1->setFocus();
  menu_automatico = false;
  if (datos_form1) {
    setWindowTitle(plataforma::a_qstring(ranura(datos_form1->textos_modo[modo_texto], tam_texto_corto)));
    B_font->setToolTip(plataforma::a_qstring(ranura(datos_form1->mensaje(msj_tipo_letra), tam_mensaje)));
  }
  if (ventana_form1()) {
    const std::pair<QAction*, std::string_view> copias[] = {{MP_cortar, "M_cortar"},
                                                            {MP_copiar, "M_copiar"},
                                                            {MP_pegar, "M_pegar"},
                                                            {MP_delete, "M_ElimSel"},
                                                            {MP_seltodo, "M_selec_todo"}};
    for (const auto& [mio, suyo] : copias) mio->setText(texto_item(suyo));
  }
}

void TVTexto::reject() { done(2); }

void TVTexto::Memo1SelectionChange() {
  const plataforma::TFont f = plataforma::de_formato(atributos(Memo1->currentCharFormat()));
  fuente_actual = f;
  B_color_Tag = f.Color;
  B_bold->setChecked(f.Bold);
  B_italic->setChecked(f.Italic);
  B_under->setChecked(f.Underline);
}

void TVTexto::aplica_a_seleccion(const QTextCharFormat& f) {
  Memo1->mergeCurrentCharFormat(f);
  Memo1SelectionChange();
  Memo1->setFocus();
}

void TVTexto::B_boldClick() {
  QTextCharFormat f;
  f.setFontWeight(B_bold->isChecked() ? QFont::Bold : QFont::Normal);
  aplica_a_seleccion(f);
}

void TVTexto::B_italicClick() {
  QTextCharFormat f;
  f.setFontItalic(B_italic->isChecked());
  aplica_a_seleccion(f);
}

void TVTexto::B_underClick() {
  QTextCharFormat f;
  f.setFontUnderline(B_under->isChecked());
  aplica_a_seleccion(f);
}

void TVTexto::B_fontClick() {
  plataforma::TFontDialog d(this);
  d.Font = fuente_actual;
  if (!d.Execute()) return;
  fuente_actual = d.Font;
  aplica_a_seleccion(plataforma::a_formato(fuente_actual));
}

void TVTexto::B_colorClick() {
  QColorDialog d(plataforma::a_qcolor(B_color_Tag), this);
  d.setOption(QColorDialog::DontUseNativeDialog);
  if (d.exec() != QDialog::Accepted) return;
  QTextCharFormat f;
  f.setForeground(QBrush(d.selectedColor()));
  aplica_a_seleccion(f);
}

void TVTexto::PMenu1Popup() {
  const bool seleccion = Memo1->textCursor().hasSelection();
  MP_seltodo->setEnabled(!Memo1->document()->isEmpty());
  MP_cortar->setEnabled(seleccion);
  MP_copiar->setEnabled(seleccion);
  MP_delete->setEnabled(seleccion);
  const QMimeData* m = QApplication::clipboard()->mimeData();
  MP_pegar->setEnabled(m && m->hasText());
}

void TVTexto::MP_seltodoClick() { Memo1->selectAll(); }
void TVTexto::MP_cortarClick() { Memo1->cut(); }
void TVTexto::MP_copiarClick() { Memo1->copy(); }
void TVTexto::MP_pegarClick() { Memo1->paste(); }
void TVTexto::MP_deleteClick() { Memo1->textCursor().removeSelectedText(); }
void TVTexto::Memo1MouseDown() { menu_automatico = true; }

std::vector<std::string> TVTexto::lineas() const {
  std::vector<std::string> r;
  const QTextDocument* d = Memo1->document();
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
    if (!b.next().isValid() && b.length() <= 1) break;  // the paragraph after a final break
    r.push_back(plataforma::de_qstring(b.text()));
  }
  return r;
}

bool TVTexto::salto_final() const {
  const QTextDocument* d = Memo1->document();
  return d->blockCount() > 1 && d->lastBlock().length() <= 1;
}

void TVTexto::carga_texto(const texto* t) {
  if (!t) return;
  fuente_area = fuente_actual;
  if (t->fuente_base) aplica_tFont(fuente_area, *t->fuente_base);
  fuente_area.Color = t->color;
  Memo1->document()->setDefaultFont(plataforma::a_qfont(fuente_area));
  const QTextCharFormat base = plataforma::a_formato(fuente_area);

  const int n = std::clamp<int32_t>(t->subtipo, 0, static_cast<int32_t>(t->lineas.size()));
  const size_t nt = static_cast<size_t>(std::clamp<int32_t>(t->n_tramos, 0, static_cast<int32_t>(t->tramos.size())));
  std::vector<int> longitudes;
  long con_saltos = 0, suma = 0;
  for (int i = 0; i < n; ++i) {
    longitudes.push_back(static_cast<int>(t->lineas[static_cast<size_t>(i)].size()));
    con_saltos += longitudes.back() + 2;
  }
  for (size_t k = 0; k < nt; ++k) suma += std::max<int32_t>(t->tramos[k].n, 0);
  // Runs that also cover a break after the last line tell that the text
  // ended with one; it is given back, so that reading the editor again
  // gives the same runs.
  const bool salto = n > 0 && suma >= con_saltos;
  const posiciones_texto pos(longitudes, salto);

  QTextCursor c(Memo1->document());
  c.beginEditBlock();
  for (int i = 0; i < n; ++i) {
    if (i > 0) c.insertBlock(QTextBlockFormat(), base);
    c.insertText(plataforma::a_qstring(t->lineas[static_cast<size_t>(i)]), base);
  }
  if (salto) c.insertBlock(QTextBlockFormat(), base);

  auto aplica = [&](int a, int b, const tFont& r) {
    if (b <= a) return;
    QTextCharFormat f;
    aplica_tFont_atributos(f, r);
    c.setPosition(a);
    c.setPosition(b, QTextCursor::KeepAnchor);
    c.mergeCharFormat(f);
  };
  if (nt == 1) {
    aplica(0, pos.total_editor(), t->tramos[0].fuente);
  } else if (nt > 1) {
    long s = 0;
    for (size_t k = 0; k < nt && s < pos.total_guardado(); ++k) {
      const long fin = std::min<long>(s + std::max<int32_t>(t->tramos[k].n, 0), pos.total_guardado());
      aplica(pos.a_editor(static_cast<int>(s)), pos.a_editor(static_cast<int>(fin)), t->tramos[k].fuente);
      s = fin;
    }
  }
  c.endEditBlock();
  c.setPosition(0);
  Memo1->setTextCursor(c);
}

int hay_texto(const std::vector<std::string>& lineas) {
  for (const std::string& l : lineas)
    for (char ch : l)
      if (static_cast<unsigned char>(ch) > ' ') return 1;
  return 0;
}

void lee_texto_ventana_editor(elem* e) {
  if (!VTexto || !e || e->registro != reg_texto) return;
  texto* t = como<texto>(e);
  TVTexto& v = *VTexto;
  QTextDocument* d = v.Memo1->document();

  if (!t->fuente_base) t->fuente_base = new tFont;
  lee_tFont(*t->fuente_base, v.fuente_actual);
  t->color = t->fuente_base->color;

  normaliza_area(d);
  // An empty line is stored as one blank, written into the area first so
  // that the runs count it.
  std::vector<QTextBlock> bloques;
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) bloques.push_back(b);
  const bool salto = v.salto_final();
  const size_t n = bloques.empty() ? 0 : bloques.size() - ((bloques.back().length() <= 1) ? 1 : 0);
  for (size_t i = 0; i < n; ++i) {
    if (bloques[i].length() > 1) continue;
    QTextCursor c(bloques[i]);
    c.insertText(QStringLiteral(" "));
  }

  parte_lineas_largas(d);

  t->lineas = v.lineas();
  t->subtipo = static_cast<int32_t>(t->lineas.size());

  // The runs, one fragment of the area at a time (the area keeps a fragment
  // per stretch of equal format, so this is linear in the text). The two
  // characters of a line break take the attributes of the character before
  // them, so that a break never starts a run of its own.
  t->tramos.clear();
  auto anade = [t](const tFont& r, int32_t n) {
    if (n <= 0) return;
    if (t->tramos.empty() || !igual_tFont(t->tramos.back().fuente, r)) {
      FWordTxt w;
      w.fuente = r;
      w.n = 0;
      t->tramos.push_back(w);
    }
    t->tramos.back().n += n;
  };
  const size_t nl = t->lineas.size();
  tFont previa;
  lee_tFont_atributos(previa, v.atributos(QTextCharFormat()));
  size_t i = 0;
  for (QTextBlock b = d->begin(); b.isValid() && i < nl; b = b.next(), ++i) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid() || fr.length() <= 0) continue;
      tFont r;
      lee_tFont_atributos(r, v.atributos(fr.charFormat()));
      anade(r, fr.length());
      previa = r;
    }
    if (i + 1 < nl || salto) anade(previa, 2);
  }
  t->n_tramos = static_cast<int32_t>(t->tramos.size());
}
