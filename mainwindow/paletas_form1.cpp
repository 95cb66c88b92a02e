// The press-and-hold palettes of the edit bar (colour, fill colour, point,
// line and angle styles) and of the checker button: a quick click reuses the
// last choice, a hold of 200 ms opens the palette, the pointer slides onto a
// palette button and the release chooses.
#include <QColorDialog>
#include "control/controlador.h"
#include <QPainter>

#include "dialogs/v_animac.h"
#include "dialogs/v_calc.h"
#include "mainwindow/form1.h"
#include "mainwindow/paletas.h"
#include "platform/colores.h"

// Defined with the window's layout.
int en_control(QWidget* c, int x, int y);

namespace {

// Red is in the low byte: B_rojo is 0x0000FF and B_naranja, with half green, is 0x0080FF.
struct color_paleta {
  boton_rapido* TForm1::*boton;
  int32_t color;  // -1: not a colour (the RGB and by-parameter buttons)
};

// The colour palette in its test order.
const color_paleta colores_paleta[] = {
    {&TForm1::B_rojo, 0x0000FF},   {&TForm1::B_verde, 0x00FF00},  {&TForm1::B_azul, 0xFFFF00},
    {&TForm1::B_amar, 0x00FFFF},   {&TForm1::B_gris, 0xC0C0C0},   {&TForm1::B_blanco, 0xFFFFFF},
    {&TForm1::B_rojo2, 0x000080},  {&TForm1::B_verde2, 0x008000}, {&TForm1::B_azul2, 0xFF0000},
    {&TForm1::B_amar2, 0x008080},  {&TForm1::B_gris2, 0x808080},  {&TForm1::B_negro, 0x000000},
    {&TForm1::B_violeta, 0xFF8080}, {&TForm1::B_azmarino, 0xC08000}, {&TForm1::B_naranja, 0x0080FF},
    {&TForm1::B_rosado, 0xFF00FF}, {&TForm1::B_rgb, -1},          {&TForm1::B_colorpar, -1},
};

// Pairs a palette button with the mode that its choice gives.
struct estilo_paleta {
  boton_rapido* TForm1::*boton;
  int modo;
};

// In each style table the first entry has two more roles: B_edit_forma_MouseMove measures
// positions from its button, and B_edit_forma_MouseUp falls back on it when none is down. The
// lengths are repeated in forma_de and must change with the tables.
const estilo_paleta estilos_punto[] = {
    {&TForm1::B_edit_pnor, modo_punto_normal}, {&TForm1::B_edit_pcruz, modo_punto_cruz},
    {&TForm1::B_edit_pgran, modo_punto_grande}, {&TForm1::B_edit_pgran2, modo_punto_grande2}};
const estilo_paleta estilos_linea[] = {
    {&TForm1::B_edit_linor, modo_linea_normal}, {&TForm1::B_edit_lipun, modo_linea_punteada},
    {&TForm1::B_edit_lipray, modo_linea_punto_raya}, {&TForm1::B_edit_ligran, modo_linea_gruesa}};
const estilo_paleta estilos_angulo[] = {
    {&TForm1::B_edit_ang1, modo_marca_angulo_1}, {&TForm1::B_edit_ang2, modo_marca_angulo_2},
    {&TForm1::B_edit_ang3, modo_marca_angulo_3}};

// The checker palette in its test order, and in the order its choice is read.
const estilo_paleta comprobadores_prueba[] = {
    {&TForm1::B_comp_par, modo_comp_paralelismo}, {&TForm1::B_comp_per, modo_comp_perpendicularidad},
    {&TForm1::B_comp_3pa, modo_comp_alineacion}, {&TForm1::B_comp_pert, modo_comp_pertenencia},
    {&TForm1::B_comp_eq, modo_comp_equidistancia}};
// elige_comprobacion also looks modes up here, so a checker missing from this table could be
// pressed in the palette but not chosen.
const estilo_paleta comprobadores_eleccion[] = {
    {&TForm1::B_comp_par, modo_comp_paralelismo}, {&TForm1::B_comp_per, modo_comp_perpendicularidad},
    {&TForm1::B_comp_eq, modo_comp_equidistancia}, {&TForm1::B_comp_3pa, modo_comp_alineacion},
    {&TForm1::B_comp_pert, modo_comp_pertenencia}};

// The palette of a style button: its buttons and its count; cual 1, 2, 3.
struct forma {
  const estilo_paleta* botones;
  int n;
  int cual;
  // Where the release stores the chosen mode, one of the variables declared in paletas.h.
  int* actual;
};

// A button that is neither the point nor the line one gets the angle palette, so callers must pass
// one of the three style buttons.
forma forma_de(const TForm1& f, const QObject* b) {
  if (b == f.B_edit_forma_punto) return {estilos_punto, 4, 1, &estilo_punto_actual};
  if (b == f.B_edit_forma_linea) return {estilos_linea, 4, 2, &estilo_linea_actual};
  return {estilos_angulo, 3, 3, &estilo_angulo_actual};
}

// Presses the first of the buttons that holds the point (x, y) of their
// palette; with none, nothing changes.
template <class T> void pulsa_en_punto(TForm1& f, const T* botones, int n, int x, int y) {
  // The pressed button is itself the record of the choice: nothing else is stored while the
  // pointer slides, and the release looks for the button that is down. Sliding off the palette
  // therefore keeps the last button touched.
  for (int i = 0; i < n; ++i) {
    boton_rapido* b = f.*botones[i].boton;
    if (en_control(b, x, y)) {
      b->pon_abajo(true);
      return;
    }
  }
}

bool boton_izquierdo(Qt::MouseButton b) { return b == Qt::LeftButton; }

}  // namespace

void TForm1::conecta_paletas() {
  // The palettes' memory starts afresh with the window.
  reinicia_paletas();
  using abajo = void (TForm1::*)(boton_rapido*, Qt::MouseButton, Qt::KeyboardModifiers, int, int);
  using mueve = void (TForm1::*)(boton_rapido*, Qt::KeyboardModifiers, int, int);
  struct union_paleta {
    boton_rapido* TForm1::*boton;
    abajo pulsa;
    mueve mover;
    abajo suelta;
  };
  // Both colour buttons share one set of handlers, and so do the three style buttons; the handlers
  // tell them apart by the sender.
  const union_paleta uniones[] = {
      {&TForm1::B_color, &TForm1::B_colorMouseDown, &TForm1::B_colorMouseMove, &TForm1::B_colorMouseUp},
      {&TForm1::B_color_relleno, &TForm1::B_colorMouseDown, &TForm1::B_colorMouseMove, &TForm1::B_colorMouseUp},
      {&TForm1::B_edit_forma_punto, &TForm1::B_edit_forma_MouseDown, &TForm1::B_edit_forma_MouseMove,
       &TForm1::B_edit_forma_MouseUp},
      {&TForm1::B_edit_forma_linea, &TForm1::B_edit_forma_MouseDown, &TForm1::B_edit_forma_MouseMove,
       &TForm1::B_edit_forma_MouseUp},
      {&TForm1::B_edit_forma_angulo, &TForm1::B_edit_forma_MouseDown, &TForm1::B_edit_forma_MouseMove,
       &TForm1::B_edit_forma_MouseUp},
      {&TForm1::B_comp_1, &TForm1::B_comp_1MouseDown, &TForm1::B_comp_1MouseMove, &TForm1::B_comp_1MouseUp},
  };
  for (const auto& u : uniones) {
    boton_rapido* b = this->*u.boton;
    // The lambdas outlive this function and its table, so they take copies of the member pointers
    // and not a reference to u.
    const abajo pulsa = u.pulsa, suelta = u.suelta;
    const mueve mover = u.mover;
    connect(b, &boton_rapido::MouseDown, this,
            [this, pulsa](boton_rapido* s, Qt::MouseButton bt, Qt::KeyboardModifiers m, int x, int y) {
              (this->*pulsa)(s, bt, m, x, y);
            });
    connect(b, &boton_rapido::MouseMove, this,
            [this, mover](boton_rapido* s, Qt::KeyboardModifiers m, int x, int y) { (this->*mover)(s, m, x, y); });
    connect(b, &boton_rapido::MouseUp, this,
            [this, suelta](boton_rapido* s, Qt::MouseButton bt, Qt::KeyboardModifiers m, int x, int y) {
              (this->*suelta)(s, bt, m, x, y);
            });
  }
  using clic = void (TForm1::*)(QObject*);
  const std::pair<boton_rapido* TForm1::*, clic> clics[] = {
      {&TForm1::B_color, &TForm1::B_colorClick},
      {&TForm1::B_color_relleno, &TForm1::B_color_rellenoClick},
      {&TForm1::B_edit_forma_punto, &TForm1::B_edit_forma_puntoClick},
      {&TForm1::B_edit_forma_linea, &TForm1::B_edit_forma_lineaClick},
      {&TForm1::B_edit_forma_angulo, &TForm1::B_edit_forma_anguloClick},
      {&TForm1::B_comp_1, &TForm1::B_comp_1Click},
  };
  // h is a structured binding, which a lambda could not capture by its plain name before C++20; h
  // = h gives the lambda its own copy.
  for (const auto& [boton, h] : clics)
    connect(this->*boton, &boton_rapido::Click, this, [this, h = h](boton_rapido* s) { (this->*h)(s); });
}

// --- the colour palette ----------------------------------------------------------

void TForm1::B_colorMouseDown(boton_rapido*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int) {
  // The press only resets the construction, hides the calculator and starts the wait. If the
  // button is released before the timer fires, the palette stays shut and the release reuses the
  // last choice.
  if (!boton_izquierdo(Button)) return;
  control().reinicia_construccion(true);
  // The animation bar suspends its thread when hidden.
  if (V_calc) V_calc->hide();
  if (V_animac) V_animac->hide();
  temporizador_color->start();
}

// Stopping the timer makes it open the palette once for each hold, even if it is a repeating one.
void TForm1::abre_panel_color() {
  temporizador_color->stop();
  coloca_panel_color(1);
}

// X and Y are relative to the button held, and are turned into positions in the panel, taken to
// begin 3 pixels to the right of the button. With B_color 24 wide and B_rojo at x = 4, X = 30
// gives 30 + 4 - 24 - 3 = 7, which is 3 pixels inside B_rojo.
void TForm1::B_colorMouseMove(boton_rapido* Sender, Qt::KeyboardModifiers, int X, int Y) {
  if (Panel_color->isHidden()) return;
  const int x = X + B_rojo->x() - B_color->width() - 3;
  int y = Y + B_rojo->y();
  // The panel is placed for B_color; the fill button counts as one step lower, and the step is
  // taken from the width, so the buttons are expected to be square.
  if (Sender == B_color_relleno) y += B_color->width() + 3;
  pulsa_en_punto(*this, colores_paleta, static_cast<int>(std::size(colores_paleta)), x, y);
}

// The timer stops first, so that a quick click cannot open the palette afterwards. The choice is
// then read from the buttons' state, which outlasts the closing of the panel: after an earlier
// choice of B_verde, a quick click finds it still down and takes green again.
void TForm1::B_colorMouseUp(boton_rapido* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int) {
  if (!boton_izquierdo(Button)) return;
  temporizador_color->stop();
  coloca_panel_color(0);
  const color_paleta* elegido = nullptr;
  for (const auto& c : colores_paleta)
    if ((this->*c.boton)->abajo()) {
      elegido = &c;
      break;
    }
  if (elegido && elegido->color >= 0) {
    color_actual = elegido->color;
    B_color->pon_glifo((this->*elegido->boton)->glifo());
  } else if (elegido && elegido->boton == &TForm1::B_rgb) {
    // B_rgb is released so that it does not count as the choice next time. After an accepted
    // colour no palette button is then down, and a quick click reaches the last branch, which
    // keeps color_actual and shows glifo_color instead of opening the dialog again.
    B_rgb->pon_abajo(false);
    QColorDialog dialogo(plataforma::a_qcolor(color_actual), this);
    dialogo.setObjectName(QStringLiteral("dialogo_color"));
    dialogo.setOption(QColorDialog::DontUseNativeDialog);
    if (dialogo.exec() == QDialog::Accepted) {
      color_actual = plataforma::de_qcolor(dialogo.selectedColor());
      // The square runs from borde up to but not including fin: 2 to 15 on small buttons, 14
      // pixels a side, and 3 to 19 on large ones, 17 a side. The black fill around it stays as a
      // frame.
      const int borde = botones_grandes ? 3 : 2, fin = botones_grandes ? 20 : 16;
      glifo_color.fill(Qt::black);
      QPainter p(&glifo_color);
      p.fillRect(QRect(borde, borde, fin - borde, fin - borde), plataforma::a_qcolor(color_actual));
      // The painter has to let go of the pixmap before it is handed to the button.
      p.end();
      B_color->pon_glifo(glifo_color);
    } else {
      // Cancelling the dialog does not bring back the earlier colour: the choice becomes red, with
      // its button down so that the next quick click agrees.
      B_rojo->pon_abajo(true);
      color_actual = 0x0000FF;
      B_color->pon_glifo(B_rojo->glifo());
    }
  } else {
    // Comes here for B_colorpar, or with no button down after a colour from the dialog.
    // color_actual is left alone in both cases.
    B_color->pon_glifo(B_colorpar->abajo() ? B_colorpar->glifo() : glifo_color);
  }
  // The glyph and its mark go on B_color even when the fill button was used, as both share one
  // colour; BotEditClick gets the real sender and can tell which tool is meant.
  marca_paleta(B_color);
  BotEditClick(Sender);
}

// A click on a palette button leaves it down only while one of its tools is on.
void TForm1::B_colorClick(QObject*) { B_color->pon_abajo(tabla_herramientas[modo].paleta == paleta_color); }

void TForm1::B_color_rellenoClick(QObject*) {
  B_color_relleno->pon_abajo(tabla_herramientas[modo].paleta == paleta_relleno);
}

// --- the style palettes ------------------------------------------------------------

void TForm1::B_edit_forma_MouseDown(boton_rapido* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                                    int) {
  if (!boton_izquierdo(Button)) return;
  control().reinicia_construccion(true);
  if (V_calc) V_calc->hide();
  if (V_animac) V_animac->hide();
  // abre_panel_forma is given no sender, so the palette's number travels in the timer's Tag: 1 for
  // points, 2 for lines, 3 for angles. It has to be set before the timer starts.
  temporizador_forma->setProperty("Tag", forma_de(*this, Sender).cual);
  temporizador_forma->start();
}

void TForm1::abre_panel_forma() {
  temporizador_forma->stop();
  coloca_panel_forma(1, temporizador_forma->property("Tag").toInt());
}

// Converts the pointer as the colour palette does, but from the first button of the sender's own
// palette. While the panel holding that button is hidden, the wait is not over and moves are
// ignored.
void TForm1::B_edit_forma_MouseMove(boton_rapido* Sender, Qt::KeyboardModifiers, int X, int Y) {
  const forma f = forma_de(*this, Sender);
  boton_rapido* primero = this->*f.botones[0].boton;
  if (primero->parentWidget()->isHidden()) return;
  const int x = X + primero->x() - Sender->width() - 3;
  const int y = Y + primero->y();
  pulsa_en_punto(*this, f.botones, f.n, x, y);
}

void TForm1::B_edit_forma_MouseUp(boton_rapido* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                                  int) {
  if (!boton_izquierdo(Button)) return;
  temporizador_forma->stop();
  const forma f = forma_de(*this, Sender);
  // With no button down the first style is chosen: the point palette then gives modo_punto_normal.
  // The mode is stored and the panel closed before BotEditClick acts on the sender.
  const estilo_paleta* elegido = &f.botones[0];
  for (int i = 0; i < f.n; ++i)
    if ((this->*f.botones[i].boton)->abajo()) {
      elegido = &f.botones[i];
      break;
    }
  *f.actual = elegido->modo;
  Sender->pon_glifo((this->*elegido->boton)->glifo());
  marca_paleta(Sender);
  coloca_panel_forma(0, 0);
  BotEditClick(Sender);
}

void TForm1::B_edit_forma_puntoClick(QObject*) {
  B_edit_forma_punto->pon_abajo(tabla_herramientas[modo].paleta == paleta_punto);
}
void TForm1::B_edit_forma_lineaClick(QObject*) {
  B_edit_forma_linea->pon_abajo(tabla_herramientas[modo].paleta == paleta_linea);
}
void TForm1::B_edit_forma_anguloClick(QObject*) {
  B_edit_forma_angulo->pon_abajo(tabla_herramientas[modo].paleta == paleta_angulo);
}

// --- the checker palette -------------------------------------------------------------

void TForm1::B_comp_1MouseDown(boton_rapido*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int) {
  if (!boton_izquierdo(Button)) return;
  control().reinicia_construccion(true);
  if (V_calc) V_calc->hide();
  if (V_animac) V_animac->hide();
  temporizador_comp->start();
}

void TForm1::abre_panel_comp() {
  temporizador_comp->stop();
  coloca_panel_comp(1);
}

// This panel is taken to begin 3 pixels below its button, so the correction is in y. With the
// button 24 high and B_comp_par at y = 4, Y = 30 gives 30 + 4 - 24 - 3 = 7, just inside the first
// row.
void TForm1::B_comp_1MouseMove(boton_rapido*, Qt::KeyboardModifiers, int X, int Y) {
  if (Panel_comp->isHidden()) return;
  const int x = X + B_comp_par->x();
  const int y = Y + B_comp_par->y() - B_comp_1->height() - 3;
  pulsa_en_punto(*this, comprobadores_prueba, static_cast<int>(std::size(comprobadores_prueba)), x, y);
}

void TForm1::B_comp_1MouseUp(boton_rapido*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int) {
  if (!boton_izquierdo(Button)) return;
  temporizador_comp->stop();
  coloca_panel_comp(0);
  // The last checker stands when no palette button is down, as on a quick click before any choice.
  int m = comprobacion_actual;
  for (const auto& c : comprobadores_eleccion)
    if ((this->*c.boton)->abajo()) {
      m = c.modo;
      break;
    }
  elige_comprobacion(m);
}

// Unlike the colour and style buttons, this one goes down whatever the mode.
void TForm1::B_comp_1Click(QObject*) { B_comp_1->pon_abajo(true); }

// The menu items carry their mode in Tag. A value that is not a checker's mode is ignored by
// elige_comprobacion.
void TForm1::M_compClick(QObject* Sender) {
  if (Sender) elige_comprobacion(Sender->property("Tag").toInt());
}

// The palette and the menu both end here, so that the button's picture, its tooltip and the
// remembered checker agree whichever was used. An unknown mode returns before anything is changed.
void TForm1::elige_comprobacion(int m) {
  boton_rapido* b = nullptr;
  for (const auto& c : comprobadores_eleccion)
    if (c.modo == m) b = this->*c.boton;
  if (!b) return;
  // The checker button keeps its glyph as a strip of four images, so that
  // its palette mark can differ when it is down.
  const QPixmap uno = b->glifo();
  if (!uno.isNull()) {
    // The four images stand side by side: a glyph 16 wide gives a strip of 64, with copies at 0,
    // 16, 32 and 48. A null glyph leaves the button's present picture.
    QPixmap tira(uno.width() * 4, uno.height());
    tira.fill(Qt::transparent);
    QPainter p(&tira);
    for (int k = 0; k < 4; ++k) p.drawPixmap(k * uno.width(), 0, uno);
    p.setOpacity(0.45);
    p.drawPixmap(uno.width(), 0, uno);
    p.end();
    B_comp_1->pon_glifo(tira);
  }
  B_comp_1->setToolTip(b->toolTip());
  // Needed for a choice from the menu: without it the palette would keep its old button down, and
  // the next quick click would go back to that checker.
  b->pon_abajo(true);
  marca_paleta(B_comp_1);
  comprobacion_actual = m;
  control().cambia_modo(m);
}
