// Layout of the main window in its two button sizes, the palettes, the
// bars and viewer mode, and the small window-placement helpers.
#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <QLayout>
#include <QPainter>
#include <QScreen>

#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "mainwindow/edicion.h"
#include "mainwindow/glifos.h"
#include "documents/ajustes.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "mainwindow/registro.h"
#include "platform/colores.h"
#include "mainwindow/ventanas.h"
#include "mainwindow/vista_form1.h"
#include "platform/mapa_bits.h"

namespace {

// One control of a row: its name, its glyph (0 for none) and its left edge
// (or its top, in a column) in the small and the large size.
struct puesto {
  const char* nombre;
  int glifo;
  int pequeno;
  int grande;
};

const puesto fila_superior[] = {
    {"B_MuePan", 43, 2, 2},       {"B_zoom", 80, 24, 30},        {"B_pancom", 51, 54, 68},
    {"B_todoelem", 74, 76, 96},   {"B_pasopaso", 53, 107, 134},  {"B_lista", 38, 129, 162},
    {"B_op_gen", 64, 151, 190},   {"B_copia_port", 22, 173, 218}, {"B_anim", 6, 203, 256},
    {"B_traza", 76, 225, 284},    {"B_redefpun", 63, 247, 312},  {"B_MacCon", 41, 277, 350},
    {"Bevel1", 0, 300, 382},      {"B_N_longdist", 39, 305, 392}, {"B_N_area", 8, 327, 420},
    {"B_N_angulo", 48, 349, 448}, {"B_N_pend", 50, 371, 476},    {"B_N_prop", 106, 393, 504},
    {"B_N_calcular", 10, 424, 542}, {"B_N_ejes", 29, 455, 580},  {"B_N_ecoord", 27, 477, 608},
    {"B_puncoord", 47, 499, 636}, {"B_rep_pun", 67, 521, 664},   {"B_N_cuadricula", 44, 543, 692},
    {"B_N_parametro", 49, 574, 730}, {"B_N_funcion", 45, 596, 758}, {"B_N_rep_fun", 66, 618, 786},
    {"Bevel2", 0, 642, 821},      {"B_doc_nuevo", 46, 649, 834}, {"B_doc_abrir", 1, 671, 862},
    {"B_doc_guardar", 33, 693, 890}, {"B_doc_print", 35, 715, 918}, {"B_doc_ant", 23, 746, 956},
    {"B_doc_sig", 25, 757, 970},  {"B_doc_cerrar", 11, 777, 994},
};

const puesto fila_inferior[] = {
    {"Sel", 70, 2, 2},             {"B_Punto", 58, 41, 56},        {"B_Punto_Inter", 36, 63, 84},
    {"B_Segmento", 69, 85, 112},   {"B_Poligono", 55, 107, 140},   {"B_Polireg", 56, 129, 168},
    {"B_Recta", 61, 151, 196},     {"B_Rayo", 62, 173, 224},       {"B_Conica_5p", 21, 195, 252},
    {"B_Circunf", 12, 217, 280},   {"B_Circ2pr", 13, 239, 308},    {"B_arco3p", 7, 261, 336},
    {"B_vector", 105, 283, 364},   {"B_Recta_Para", 52, 305, 392}, {"B_Recta_Perp", 54, 327, 420},
    {"B_2_Sectriz", 9, 349, 448},  {"B_2_div_seg", 60, 371, 476},  {"B_Mediatriz", 42, 393, 504},
    {"B_Lugar_G", 40, 424, 542},   {"B_punto_desp", 59, 455, 580}, {"B_Punto_Sim", 57, 477, 608},
    {"B_sim_ax", 71, 499, 636},    {"B_traslac", 75, 521, 664},    {"B_giro", 68, 543, 692},
    {"B_homotec", 34, 565, 720},   {"B_inversion", 37, 587, 748},  {"B_comp_1", 17, 618, 786},
    {"CB_doc", 0, 648, 834},
};

// The edit bar, by tops; the colour and style buttons take their glyphs from
// their palettes at the end of the layout.
const puesto columna_edicion[] = {
    {"B_elimelem", 30, 4, 4},        {"B_vernover", 78, 27, 32},       {"B_color", 0, 57, 70},
    {"B_color_relleno", 65, 80, 98}, {"B_edit_forma_punto", 0, 110, 136}, {"B_edit_forma_linea", 0, 133, 164},
    {"B_edit_forma_angulo", 0, 156, 192}, {"B_font", 31, 186, 230},    {"B_Angulo", 2, 216, 268},
    {"B_inbitmap", 77, 239, 296},    {"B_Texto", 73, 262, 324},        {"B_N_tabla", 72, 285, 352},
    {"B_vernoverbot", 79, 308, 380}, {"B_movbot", 107, 331, 408},      {"B_editelem", 28, 361, 445},
};

const puesto color_arriba[] = {
    {"B_rojo", 100, 2, 2},   {"B_verde", 102, 25, 30}, {"B_azul", 85, 48, 58},   {"B_violeta", 104, 71, 86},
    {"B_naranja", 93, 94, 114}, {"B_amar", 81, 117, 142}, {"B_gris", 88, 140, 170}, {"B_blanco", 86, 163, 198},
    {"B_rgb", 15, 186, 226},
};
const puesto color_abajo[] = {
    {"B_rojo2", 99, 2, 2},     {"B_verde2", 103, 25, 30}, {"B_azul2", 84, 48, 58},  {"B_azmarino", 83, 71, 86},
    {"B_rosado", 101, 94, 114}, {"B_amar2", 82, 117, 142}, {"B_gris2", 87, 140, 170}, {"B_negro", 94, 163, 198},
    {"B_colorpar", 14, 186, 226},
};
const puesto comprobadores[] = {
    {"B_comp_par", 17, 2, 2}, {"B_comp_per", 18, 24, 30}, {"B_comp_pert", 19, 46, 58},
    {"B_comp_3pa", 20, 68, 86}, {"B_comp_eq", 16, 90, 114},
};
// Each style button wears the picture of the style its tool gives.
const puesto formas_punto[] = {
    {"B_edit_pnor", glifo_estilo(estilos_punto, tabla_herramientas[modo_punto_normal].estilo), 2, 2},
    {"B_edit_pcruz", glifo_estilo(estilos_punto, tabla_herramientas[modo_punto_cruz].estilo), 25, 30},
    {"B_edit_pgran", glifo_estilo(estilos_punto, tabla_herramientas[modo_punto_grande].estilo), 48, 58},
    {"B_edit_pgran2", glifo_estilo(estilos_punto, tabla_herramientas[modo_punto_grande2].estilo), 71, 86},
};
const puesto formas_linea[] = {
    {"B_edit_linor", glifo_estilo(estilos_linea, tabla_herramientas[modo_linea_normal].estilo), 2, 2},
    {"B_edit_lipun", glifo_estilo(estilos_linea, tabla_herramientas[modo_linea_punteada].estilo), 25, 30},
    {"B_edit_lipray", glifo_estilo(estilos_linea, tabla_herramientas[modo_linea_punto_raya].estilo), 48, 58},
    {"B_edit_ligran", glifo_estilo(estilos_linea, tabla_herramientas[modo_linea_gruesa].estilo), 71, 86},
};
const puesto formas_angulo[] = {
    {"B_edit_ang1", glifo_estilo(estilos_angulo, tabla_herramientas[modo_marca_angulo_1].estilo), 2, 2},
    {"B_edit_ang2", glifo_estilo(estilos_angulo, tabla_herramientas[modo_marca_angulo_2].estilo), 25, 30},
    {"B_edit_ang3", glifo_estilo(estilos_angulo, tabla_herramientas[modo_marca_angulo_3].estilo), 48, 58},
};
const puesto visor[] = {
    {"B_visor_movsel", 70, 2, 2},      {"B_visor_todoelem", 74, 31, 38},  {"B_visor_muepan", 43, 54, 66},
    {"B_visor_zoom", 80, 77, 94},      {"B_visor_anima", 6, 100, 122},    {"B_visor_pasopaso", 53, 123, 150},
    {"B_visor_listac", 38, 146, 178},  {"B_visor_salirvisor", 11, 169, 206},
};

}  // namespace

void TForm1::coloca_botones() {
  const bool g = botones_grandes != 0;
  const int lado = g ? 28 : 22;
  Panel1->setFixedHeight(g ? 63 : 50);
  Panel2->setFixedWidth(g ? 33 : 27);
  glifo_color = QPixmap(g ? 23 : 18, g ? 23 : 18);
  glifo_color.fill(Qt::black);

  auto glifo = [g](int n) { return glifo_recurso(nombre_glifo(n, g)); };
  // Places the controls of a row (horizontal) or a column, all of one size
  // unless the control is one of the few of its own size.
  auto coloca = [&](QWidget* padre, const puesto* p, int n, bool fila, int fijo, int w, int h) {
    for (int i = 0; i < n; ++i) {
      QWidget* c = padre->findChild<QWidget*>(QString::fromLatin1(p[i].nombre), Qt::FindDirectChildrenOnly);
      if (!c) continue;
      int pos = g ? p[i].grande : p[i].pequeno;
      c->setGeometry(fila ? pos : fijo, fila ? fijo : pos, w, h);
      if (auto* b = qobject_cast<boton_rapido*>(c); b && p[i].glifo) b->pon_glifo(glifo(p[i].glifo));
    }
  };
  const int arriba1 = 3, arriba2 = g ? 33 : 26;
  coloca(Panel1, fila_superior, std::size(fila_superior), true, arriba1, lado, lado);
  coloca(Panel1, fila_inferior, std::size(fila_inferior), true, arriba2, lado, lado);
  Bevel1->resize(g ? 6 : 4, g ? 28 : 21);
  Bevel2->resize(g ? 6 : 4, g ? 58 : 45);
  B_doc_ant->resize(g ? 14 : 11, lado);
  B_doc_sig->resize(g ? 14 : 11, lado);
  Sel->resize(g ? 42 : 31, lado);
  CB_doc->resize(g ? 188 : 152, g ? 33 : 23);
  QFont f = CB_doc->font();
  f.setPixelSize(g ? 15 : 12);
  CB_doc->setFont(f);
  // The checker button shows its glyph as a strip of four images, so that
  // its palette mark can differ when it is down.
  {
    QPixmap uno = glifo(17);
    QPixmap tira(uno.width() * 4, uno.height());
    tira.fill(Qt::transparent);
    QPainter p(&tira);
    for (int k = 0; k < 4; ++k) p.drawPixmap(k * uno.width(), 0, uno);
    p.setOpacity(0.45);
    p.drawPixmap(uno.width(), 0, uno);  // the disabled image, paler
    p.end();
    B_comp_1->pon_glifo(tira);
  }
  marca_paleta(B_comp_1);

  const int lado2 = g ? 28 : 23;
  coloca(Panel2, columna_edicion, std::size(columna_edicion), false, g ? 3 : 2, lado2, lado2);
  marca_paleta(B_color_relleno);

  Panel_color->resize(g ? 257 : 211, g ? 60 : 50);
  coloca(Panel_color, color_arriba, std::size(color_arriba), true, 2, lado2, lado2);
  coloca(Panel_color, color_abajo, std::size(color_abajo), true, g ? 30 : 25, lado2, lado2);
  Panel_comp->setGeometry(g ? 784 : 616, g ? 63 : 50, g ? 32 : 26, g ? 144 : 114);
  coloca(Panel_comp, comprobadores, std::size(comprobadores), false, 2, lado, lado);
  Panel_forma_punto->resize(g ? 116 : 96, g ? 32 : 27);
  Panel_forma_linea->resize(g ? 116 : 96, g ? 32 : 27);
  Panel_forma_angulo->resize(g ? 88 : 73, g ? 32 : 27);
  for (QFrame* p : {Panel_forma_punto, Panel_forma_linea, Panel_forma_angulo}) p->move(g ? 33 : 27, p->y());
  coloca(Panel_forma_punto, formas_punto, std::size(formas_punto), true, 2, lado2, lado2);
  coloca(Panel_forma_linea, formas_linea, std::size(formas_linea), true, 2, lado2, lado2);
  coloca(Panel_forma_angulo, formas_angulo, std::size(formas_angulo), true, 2, lado2, lado2);
  Panel3->resize(g ? 238 : 196, g ? 32 : 27);
  coloca(Panel3, visor, std::size(visor), true, 2, g ? 28 : 23, g ? 28 : 23);
  B_visor_movsel->resize(g ? 36 : 29, g ? 28 : 23);

  // Whatever was chosen before, the colour button shows red again and each
  // style button the first style of its palette.
  B_color->pon_glifo(B_rojo->glifo());
  B_edit_forma_punto->pon_glifo(B_edit_pnor->glifo());
  B_edit_forma_linea->pon_glifo(B_edit_linor->glifo());
  B_edit_forma_angulo->pon_glifo(B_edit_ang1->glifo());
  for (boton_rapido* b : {B_color, B_edit_forma_punto, B_edit_forma_linea, B_edit_forma_angulo}) marca_paleta(b);
  coloca_paneles();
}

void TForm1::marca_paleta(boton_rapido* b) {
  QPixmap g = b->glifo();
  if (g.isNull()) return;
  const int w = g.width(), h = g.height();
  QPainter p(&g);
  p.setPen(QPen(plataforma::a_qcolor(plataforma::cl_btn_face), 1));
  p.setBrush(QColor(0, 0, 128));
  if (b == B_comp_1) {
    QPoint t1[] = {{h - 1, h - 1}, {h - 8, h - 1}, {h - 1, h - 8}};
    p.drawPolygon(t1, 3);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 255, 0));
    QPoint t2[] = {{w - 1, h - 1}, {w - 8, h - 1}, {w - 1, h - 8}};
    p.drawPolygon(t2, 3);
  } else {
    QPoint t[] = {{w, h}, {w - 7, h}, {w, h - 7}};
    p.drawPolygon(t, 3);
  }
  p.end();
  b->pon_glifo(g);
}

// A bar longer than the window wraps, as a tool bar does: the controls
// that would end beyond the bar's edge go on a new line (a new column on
// the edit bar), in their order and with their spacing, and the bar grows by
// a line. A bar that fits keeps the layout's places. Returns the main bar's
// height.
int TForm1::reparte_fila_superior(int ancho) {
  const bool g = botones_grandes != 0;
  const int paso = g ? 30 : 23;
  int linea = 0;
  auto reparte = [&](const puesto* p, int n) {
    int quita = 0;
    bool en_linea = false;
    for (int i = 0; i < n; ++i) {
      QWidget* c = Panel1->findChild<QWidget*>(QString::fromLatin1(p[i].nombre), Qt::FindDirectChildrenOnly);
      if (!c) continue;
      const int izquierda = g ? p[i].grande : p[i].pequeno;
      if (en_linea && izquierda - quita + c->width() > ancho - 2) {
        ++linea;
        quita = izquierda - 2;
      }
      en_linea = true;
      c->move(izquierda - quita, 3 + linea * paso);
    }
    ++linea;
  };
  reparte(fila_superior, std::size(fila_superior));
  reparte(fila_inferior, std::size(fila_inferior));
  // The separator before the document buttons spans both rows only while
  // neither wraps.
  const bool entera = linea == 2;
  Bevel2->resize(Bevel2->width(), entera ? (g ? 58 : 45) : (g ? 28 : 21));
  // The checker palette opens under its button, wherever the button went.
  Panel_comp->move(B_comp_1->x() - 2, B_comp_1->y() + B_comp_1->height() + 2);
  return (g ? 63 : 50) + (linea - 2) * paso;
}

// The same for the edit bar's column in the given height; returns the
// bar's width.
int TForm1::reparte_columna_edicion(int alto) {
  const bool g = botones_grandes != 0;
  const int paso = g ? 30 : 25;
  int columna = 0, quita = 0;
  bool en_columna = false;
  for (const puesto& p : columna_edicion) {
    QWidget* c = Panel2->findChild<QWidget*>(QString::fromLatin1(p.nombre), Qt::FindDirectChildrenOnly);
    if (!c) continue;
    const int arriba = g ? p.grande : p.pequeno;
    if (en_columna && arriba - quita + c->height() > alto - 2) {
      ++columna;
      quita = arriba - 4;
    }
    en_columna = true;
    c->move((g ? 3 : 2) + columna * paso, arriba - quita);
  }
  return (g ? 33 : 27) + columna * paso;
}

// The class library's alignment of the client area: the main bar on top,
// the status bar at the bottom, the edit bar on the left and the vertical
// scroll bar on the right of what remains.
void TForm1::alinea_controles() {
  const int w = cliente->width(), h = cliente->height();
  int arriba = 0, abajo = h;
  if (Panel1->isVisible()) {
    Panel1->setFixedHeight(reparte_fila_superior(w));
    Panel1->setGeometry(0, 0, w, Panel1->height());
    arriba = Panel1->height();
  }
  StatusBar1->setGeometry(0, h - StatusBar1->height(), w, StatusBar1->height());
  if (StatusBar1->isVisible()) abajo -= StatusBar1->height();
  int izquierda = 0;
  if (Panel2->isVisible()) {
    Panel2->setFixedWidth(reparte_columna_edicion(abajo - arriba));
    Panel2->setGeometry(0, arriba, Panel2->width(), abajo - arriba);
    izquierda = Panel2->width();
  }
  (void)izquierda;
  const int ancho_bv = SB_v->sizeHint().width();
  Panel_bv->setGeometry(w - ancho_bv, arriba, ancho_bv, abajo - arriba);
  SB_v->setGeometry(0, 0, ancho_bv, SB_v->height());
}

void TForm1::coloca_paneles() {
  const int w = cliente->width(), h = cliente->height();
  const int alto_bh = SB_h->sizeHint().height();
  Panel_bh->resize(Panel_bh->width(), alto_bh);
  int arriba = h - Panel_bh->height();
  if (StatusBar1->isVisible()) arriba -= StatusBar1->height();
  if (Panel2->isVisible()) {
    Panel_bh->setGeometry(Panel2->width(), arriba, w - Panel_bv->width() - Panel2->width() + 1, alto_bh);
  } else {
    Panel_bh->setGeometry(0, arriba, w - SB_v->width() + 1, alto_bh);
  }
  SB_h->setGeometry(0, 0, Panel_bh->width() - 1, alto_bh);
  SB_v->setGeometry(0, 0, Panel_bv->width(), Panel_bv->height() - Panel_bv->width() - 1);
  const int area_antes[4] = {ancho_cliente, alto_cliente, ancho_panel_izquierdo, alto_panel_superior};
  ancho_cliente = w;
  alto_cliente = h;
  ancho_sb_v = Panel_bv->width();
  alto_sb_h = alto_bh;
  alto_barra_estado = StatusBar1->isVisible() ? StatusBar1->height() : 0;
  ancho_panel_izquierdo = origen_x();
  alto_panel_superior = origen_y();
  // The drawing area's size and offset give the middle of the view, which
  // the drawers of what reaches past the window (a large arc, a conic) cut
  // their curves around: a bar shown or hidden leaves the picture drawn for
  // the area before it, and it is drawn again for this one.
  const int area[4] = {ancho_cliente, alto_cliente, ancho_panel_izquierdo, alto_panel_superior};
  if (!std::equal(area, area + 4, area_antes) && doc_actual && bitmap_dibujo && !bitmap_dibujo->Empty())
    redibuja_vista_movida();
  else
    FormPaint();
}

int TForm1::origen_x() const { return (Panel2 && !Panel2->isHidden()) ? Panel2->width() : 0; }
int TForm1::origen_y() const { return (Panel1 && !Panel1->isHidden()) ? Panel1->height() : 0; }

void TForm1::coloca_panel_color(int mostrar) {
  if (mostrar) {
    int y = B_color->y() - 2;
    if (!Panel1->isHidden()) y += Panel1->height();
    Panel_color->move(Panel2->width(), y);
    Panel_color->raise();
  }
  Panel_color->setVisible(mostrar != 0);
}

void TForm1::coloca_panel_comp(int mostrar) {
  if (mostrar) Panel_comp->raise();
  Panel_comp->setVisible(mostrar != 0);
}

void TForm1::coloca_panel_forma(int mostrar, int cual) {
  if (!mostrar) {
    for (QFrame* p : {Panel_forma_punto, Panel_forma_linea, Panel_forma_angulo}) p->hide();
    return;
  }
  QFrame* p = cual == 1 ? Panel_forma_punto : cual == 2 ? Panel_forma_linea : Panel_forma_angulo;
  boton_rapido* b = cual == 1 ? B_edit_forma_punto : cual == 2 ? B_edit_forma_linea : B_edit_forma_angulo;
  int y = b->y();
  if (!Panel1->isHidden()) y += Panel1->height() - 1;
  p->move(Panel2->width(), y);
  p->raise();
  p->show();
}

void TForm1::coloca_panel_visor() {
  Panel3->move(cliente->width() - Panel3->width() - Panel_bv->width(),
               cliente->height() - Panel3->height() - Panel_bh->height());
  Panel3->raise();
}

void TForm1::pon_texto_item(QAction* a, const QString& texto) {
  if (!a) return;
  // A tab in a caption starts the key column of the menu.
  // The key is written in the interface's language, as Qt writes the others.
  const QString tecla = a->property("tecla_mostrada").value<QKeySequence>().toString(QKeySequence::NativeText);
  const QString leyenda = texto.section(QLatin1Char('\t'), 0, 0);
  a->setText(tecla.isEmpty() ? leyenda : leyenda + QLatin1Char('\t') + tecla);
}

void TForm1::prepara_menus() {
  M_comp_par->setProperty("Tag", 25);
  M_comp_per->setProperty("Tag", 26);
  M_comp_pert->setProperty("Tag", 27);
  M_comp_3pa->setProperty("Tag", 29);
  M_comp_eq->setProperty("Tag", 28);

  struct atajo {
    QAction* item;
    QKeySequence tecla;
  };
  const atajo atajos[] = {
      {M_undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {M_ElimSel, QKeySequence(Qt::Key_Delete)},
      {M_doc_sig, QKeySequence(Qt::CTRL | Qt::Key_Tab)},
      {M_doc_ant, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Tab)},
      {Salir1, QKeySequence(Qt::ALT | Qt::Key_F4)},
      {MuePan1, QKeySequence(Qt::SHIFT | Qt::Key_M)},
      {M_N_calcular, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_C)},
      {M_N_funcion, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F)},
      {M_N_parametro, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_P)},
  };
  for (const auto& a : atajos) a.item->setShortcut(a.tecla);
  // Keys these items show beside their captions without taking them. File ›
  // Close already answers Ctrl+F4, with the same handler, and Qt fires
  // neither of two actions that share a key in any state where both apply
  // (a menu bar left with the focus is one). Esc belongs to the keyboard
  // handler of the window that has the keyboard: the drawing area's goes
  // back to the move tool, the calculator and the bars close themselves.
  const atajo mostrados[] = {
      {Sel1, QKeySequence(Qt::Key_Escape)},
      {M_doc_cerrar, QKeySequence(Qt::CTRL | Qt::Key_F4)},
  };
  for (const auto& a : mostrados) {
    a.item->setProperty("tecla_mostrada", QVariant::fromValue(a.tecla));
    pon_texto_item(a.item, a.item->text());
  }

  titulo_recientes = new QAction(this);
  titulo_recientes->setObjectName(QStringLiteral("titulo_recientes"));
  titulo_recientes->setEnabled(false);
  M_abrir_recientes->addAction(titulo_recientes);
  for (int i = 0; i < 10; ++i) {
    QAction* a = new QAction(this);
    a->setObjectName(QStringLiteral("recientes%1").arg(i));
    M_abrir_recientes->addAction(a);
    connect(a, &QAction::triggered, this, [this, a] { abre_reciente(a); });
    recientes[i] = a;
  }
  lee_recientes();
  lee_directorios();

  QFont fuente(QStringLiteral("Arial"));
  fuente.setPixelSize(13);
  fuente.setBold(true);
  StatusBar1->setFont(fuente);
  StatusBar1->setFixedHeight(18);

  Sel->pon_permite_todos_arriba(true);
  B_vernover->pon_permite_todos_arriba(true);

  coloca_panel_color(0);
  coloca_panel_comp(0);
  coloca_panel_forma(0, 0);

  color_actual = plataforma::rgb(255, 0, 0);
  B_rojo->pon_abajo(true);
  coloca_botones();  // the glyphs the marks go on
  color_nuevos = 0;
  arrastra_ancla = 0;
}

namespace {

// Whether the size and state a viewer document was saved with can be a
// window's at all: a size of nothing, or a state no window has, leaves the
// settings' placement instead. A size this screen cannot hold, or one too
// small to work in, is brought within it as every placement is.
bool colocacion_util(const int32_t c[5]) {
  const int alto = c[2], ancho = c[3], estado = c[4];
  return alto > 0 && ancho > 0 && estado >= 0 && estado <= 2;
}

}  // namespace

void TForm1::prepara_ventana() {
  // Classified again: the window is prepared anew (the defaults restored)
  // from what the file says now. Its placement is kept as every
  // classification for opening keeps it.
  const clase_fichero linea = linea_comandos.empty() ? clase_fichero{} : clasifica_fichero(linea_comandos);
  if (linea.tipo == fichero_documento_visor) std::copy(linea.colocacion, linea.colocacion + 5, colocacion_fichero);
  prepara_ventana(linea);
}

void TForm1::prepara_ventana(const clase_fichero& linea) {
  // A document saved in viewer mode, named on the command line, comes back
  // in viewer mode at the size it was saved with, centred on this screen;
  // where it stood on the screen it was saved on does not matter here.
  if (!linea_comandos.empty() && linea.tipo == fichero_documento_visor) {
    const int32_t* c = linea.colocacion;
    if (colocacion_util(c)) {
      const QSize t = tamano_en_pantalla(QSize(c[3], c[2]), QPoint(0, 0), this);
      ventana_guardada[2] = t.height();
      ventana_guardada[3] = t.width();
      ventana_guardada[0] = (ancho_pantalla() - t.width()) / 2;
      ventana_guardada[1] = (alto_pantalla() - t.height()) / 2;
      ventana_guardada[4] = c[4];
    }
    pantalla_completa = 0;
    modo_visor = 1;
  }
  const int* v = ventana_guardada;
  if (pantalla_completa) {
    const int32_t c[5] = {400, 600, 0, 0, v[4]};
    std::copy(c, c + 5, colocacion_normal);
  } else {
    const int32_t c[5] = {v[2], v[3], v[1], v[0], v[4]};
    std::copy(c, c + 5, colocacion_normal);
  }
  Qt::WindowStates estado = v[4] == 2 ? Qt::WindowMaximized : v[4] == 1 ? Qt::WindowMinimized : Qt::WindowNoState;
  if (!isVisible() && !pantalla_completa) {
    // The saved place first, then the state: the place a window has when it
    // is maximised is the one the desktop gives back at its restore, and
    // only a window placed before it is first made takes the Left and Top
    // as its frame's, as they are saved.
    const QRect r = colocacion_en_pantalla(QRect(v[0], v[1], v[3], v[2]), this);
    setWindowState(Qt::WindowNoState);
    resize(r.size());
    move(r.topLeft());
    lugar_normal = r;
  }
  if (!isVisible())
    lugar_primera_restauracion = estado == Qt::WindowMaximized && !pantalla_completa ? lugar_normal : QRect();
  setWindowState(estado);
  colocacion_normal[4] = v[4];
  // The window's own colour; the bars keep the button face.
  color_ventana = plataforma::a_qcolor(color_fondo_nuevo);
  if (bitmap_dibujo && !bitmap_dibujo->Empty()) bitmap_dibujo->imagen().fill(color_ventana);
  desplazando_vista = 0;
  arrastrando = 0;
  Panel1->setVisible(ver_botones != 0);
  Panel2->setVisible(ver_edicion != 0);
  StatusBar1->setVisible(ver_estado != 0);
  coloca_botones();
  muestra_sistcoord(doc_actual);
  muestra_unidad_angulo(doc_actual);
  B_pancom->pon_abajo(pantalla_completa != 0);
  PantallaCom->setChecked(pantalla_completa != 0);
  muestra_ver_ocultos();
  BarradeBotones1->setChecked(ver_botones != 0);
  BotEdit1->setChecked(ver_edicion != 0);
  BarrEst->setChecked(ver_estado != 0);
  M_modovisor->setChecked(modo_visor != 0);
  for (auto& e : intersecciones_temp) {
    e.tipo = k_interseccion;
    e.color = fuente_mensajes.Color;
  }
  if (modo_visor) aplica_modo_visor();
}

void TForm1::aplica_modo_visor() {
  M_modovisor->setChecked(modo_visor != 0);
  if (modo_visor) {
    barras_antes_visor[0] = ver_botones;
    barras_antes_visor[1] = ver_edicion;
    barras_antes_visor[2] = ver_estado;
    ver_botones = ver_edicion = ver_estado = 0;
    coloca_panel_visor();
    Panel3->show();
  } else {
    ver_botones = barras_antes_visor[0];
    ver_edicion = barras_antes_visor[1];
    ver_estado = barras_antes_visor[2];
    Panel3->hide();
  }
  Panel1->setVisible(ver_botones != 0);
  Panel2->setVisible(ver_edicion != 0);
  StatusBar1->setVisible(ver_estado != 0);
  BarradeBotones1->setChecked(ver_botones != 0);
  BotEdit1->setChecked(ver_edicion != 0);
  BarrEst->setChecked(ver_estado != 0);
  alinea_controles();
  coloca_paneles();
}

void ajusta_a_pantalla(QWidget* w) {
  const int ap = alto_pantalla(), anp = ancho_pantalla();
  int top = w->y(), left = w->x();
  if (top + w->height() > ap - 20) top = ap - w->height() - 20;
  if (left + w->width() > anp) left = anp - w->width();
  if (top < 0) top = 0;
  if (left < 0) left = 0;
  w->move(left, top);
}

namespace {

// The smallest window a saved or document placement gives: the menus, both
// bars, the status bar and some of the plane are in it.
constexpr int ancho_minimo = 400, alto_minimo = 300;

// The screen a window placed at this corner opens on.
const QScreen* pantalla_de(QPoint esquina) {
  if (const QScreen* s = QGuiApplication::screenAt(esquina)) return s;
  return QGuiApplication::primaryScreen();
}

// What the window system adds around the inside. A window not made yet
// (or made afresh) has no frame to ask: the style's title bar and border
// stand for it.
QMargins marco_de(const QWidget* w) {
  if (w && w->isVisible() && w->windowHandle()) {
    const QMargins m = w->windowHandle()->frameMargins();
    if (!m.isNull()) return m;
  }
  // A window system's border is a few pixels; the style's frame width is a
  // widget's, often one.
  const QStyle* s = w ? w->style() : QApplication::style();
  const int borde = std::max(4, s ? s->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0);
  const int titulo = s ? s->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
  return QMargins(borde, titulo + borde, borde, borde);
}

// Where windows may stand on the screen that holds this corner (the primary
// one when none does).
QRect area_ventanas(QPoint esquina) {
  const QScreen* s = pantalla_de(esquina);
  if (!s) return QRect(0, 0, ancho_pantalla(), alto_pantalla() - 20);
  // The strip the taskbar takes at the bottom, where the desktop does not
  // say so itself.
  const QRect g = s->geometry();
  return s->availableGeometry().intersected(g.adjusted(0, 0, 0, -20));
}

}  // namespace

QSize tamano_en_pantalla(QSize tamano, QPoint esquina, const QWidget* ventana) {
  const QRect area = area_ventanas(esquina);
  const QMargins m = marco_de(ventana);
  const int ancho_max = std::max(1, area.width() - m.left() - m.right());
  const int alto_max = std::max(1, area.height() - m.top() - m.bottom());
  return {std::clamp(tamano.width(), std::min(ancho_minimo, ancho_max), ancho_max),
          std::clamp(tamano.height(), std::min(alto_minimo, alto_max), alto_max)};
}

QRect lugar_en_pantalla(QRect lugar) {
  const int ap = alto_pantalla() - 20, anp = ancho_pantalla();
  int top = lugar.y(), left = lugar.x();
  // Wholly on the screen where the window fits; a larger one keeps its
  // corner, when that is on the screen.
  if (lugar.width() <= anp ? left + lugar.width() > anp : left >= anp) left = anp - lugar.width();
  if (lugar.height() <= ap ? top + lugar.height() > ap : top >= ap) top = ap - lugar.height();
  if (top < 0) top = 0;
  if (left < 0) left = 0;
  lugar.moveTo(left, top);
  return lugar;
}

QRect colocacion_en_pantalla(QRect lugar, const QWidget* ventana) {
  // A size the screen cannot hold would have the window system make a
  // buffer of it, and one below the minimum is no window to work in: each is
  // brought within the screen the window opens on, the rest kept.
  lugar.setSize(tamano_en_pantalla(lugar.size(), lugar.topLeft(), ventana));
  // The frame wholly on that screen, at the corner asked where it fits.
  const QRect area = area_ventanas(lugar.topLeft());
  const QMargins m = marco_de(ventana);
  const int ancho = lugar.width() + m.left() + m.right(), alto = lugar.height() + m.top() + m.bottom();
  lugar.moveTo(std::clamp(lugar.x(), area.left(), std::max(area.left(), area.left() + area.width() - ancho)),
               std::clamp(lugar.y(), area.top(), std::max(area.top(), area.top() + area.height() - alto)));
  return lugar;
}

void centra_ventana(QWidget* w, QWidget* o) {
  // A window laid out by its layouts has its size only once it shows (until
  // then Qt gives a child window 100 x 30): settle it now, as the show would.
  if (!w->isVisible()) {
    w->ensurePolished();
    if (QLayout* l = w->layout()) l->activate();
    if (!w->testAttribute(Qt::WA_Resized)) w->adjustSize();
  }
  w->move(o->x() + (o->width() - w->width()) / 2, o->y() + (o->height() - w->height()) / 2);
  ajusta_a_pantalla(w);
}

void rect_control(QWidget* c, int r[4]) {
  r[0] = c->x();
  r[1] = c->y();
  r[2] = c->x() + c->width();
  r[3] = c->y() + c->height();
}

int punto_en_rectangulo(int x, int y, const int r[4]) {
  return (r[0] - 1 < x && x < r[2] + 1 && r[1] + 1 < y && y < r[3] - 1) ? 1 : 0;
}

int en_control(QWidget* c, int x, int y) {
  int r[4];
  rect_control(c, r);
  return punto_en_rectangulo(x, y, r);
}
