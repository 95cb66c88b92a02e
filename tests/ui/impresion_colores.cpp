// On paper the grey, silver and white of a figure made for the dark screen
// print black: a figure with an element of every class in each of these
// colours, printed to a PDF file through the print window on a system with
// no print queue, and the colours read from the file's page content (not
// from its rendered pixels: a hairline of any colour renders grey).
#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "construccion_prueba.h"
#include "dialogs/dialogos_fichero.h"
#include "dialogs/v_imp.h"
#include "eventos_usuario.h"
#include "fabrica_prueba.h"
#include "kernel/expresiones.h"
#include "kernel/listas.h"
#include "modales.h"
#include "platform/impresoras.h"

namespace {

// A colour of the page's content: r, g, b from 0 to 1 as the file writes
// them, rounded to three decimals.
struct color_pdf {
  int r = 0, g = 0, b = 0;
  auto operator<=>(const color_pdf&) const = default;
  std::string texto() const {
    return std::to_string(r / 1000.0) + " " + std::to_string(g / 1000.0) + " " + std::to_string(b / 1000.0);
  }
};

void PrintTo(const color_pdf& c, std::ostream* os) { *os << c.texto(); }

color_pdf de_tcolor(int32_t c) {
  auto canal = [](int v) { return static_cast<int>(std::lround(v / 255.0 * 1000)); };
  return {canal(c & 0xFF), canal((c >> 8) & 0xFF), canal((c >> 16) & 0xFF)};
}

// What the page's content paints with: the colours of its strokes, of its
// filled areas and of its letters.
struct tintas_pdf {
  std::set<color_pdf> trazos, rellenos, letras;
  int textos = 0;  // text-showing operators
};

// The content streams of a PDF file, inflated (Flate is zlib's format).
QByteArrayList contenidos(const QByteArray& pdf) {
  QByteArrayList r;
  const QRegularExpression re(QStringLiteral("<<([^<>]*(?:<<[^<>]*>>[^<>]*)*)>>\\s*stream\\r?\\n"));
  const QString texto = QString::fromLatin1(pdf);
  qsizetype desde = 0;
  for (;;) {
    const QRegularExpressionMatch m = re.match(texto, desde);
    if (!m.hasMatch()) break;
    const QString dic = m.captured(1);
    const qsizetype inicio = m.capturedEnd(0);
    const qsizetype fin = pdf.indexOf("endstream", inicio);
    if (fin < 0) break;
    desde = fin;
    // Fonts, images and the other objects are no page content.
    if (dic.contains(QStringLiteral("/Subtype")) || dic.contains(QStringLiteral("/Type")) ||
        dic.contains(QStringLiteral("/Length1")))
      continue;
    QByteArray datos = pdf.mid(inicio, fin - inicio);
    if (dic.contains(QStringLiteral("/FlateDecode"))) {
      // qUncompress takes the size first, big-endian; it grows a short guess.
      const quint32 guess = static_cast<quint32>(datos.size()) * 16 + 1024;
      QByteArray con_tamano(4, '\0');
      for (int i = 0; i < 4; ++i) con_tamano[i] = static_cast<char>((guess >> (24 - 8 * i)) & 0xFF);
      datos = qUncompress(con_tamano + datos);
    }
    r.push_back(datos);
  }
  return r;
}

// The tokens of a content stream: numbers, names, strings, array brackets
// and operators. A string, literal or hex, is one token whatever it holds.
std::vector<QByteArray> fichas(const QByteArray& c) {
  std::vector<QByteArray> r;
  auto blanco = [](char x) { return x == ' ' || x == '\n' || x == '\r' || x == '\t' || x == '\f' || x == '\0'; };
  auto delimitador = [](char x) { return x == '(' || x == ')' || x == '<' || x == '>' || x == '[' || x == ']' || x == '/'; };
  qsizetype i = 0;
  const qsizetype n = c.size();
  while (i < n) {
    const char x = c[i];
    if (blanco(x)) {
      ++i;
    } else if (x == '(') {
      int nivel = 0;
      const qsizetype desde = i;
      for (; i < n; ++i) {
        if (c[i] == '\\') ++i;
        else if (c[i] == '(') ++nivel;
        else if (c[i] == ')' && --nivel == 0) break;
      }
      r.push_back(c.mid(desde, ++i - desde));
    } else if (x == '<' && i + 1 < n && c[i + 1] != '<') {
      const qsizetype fin = c.indexOf('>', i);
      const qsizetype hasta = fin < 0 ? n : fin + 1;
      r.push_back(c.mid(i, hasta - i));
      i = hasta;
    } else if (x == '[' || x == ']') {
      r.push_back(QByteArray(1, x));
      ++i;
    } else {
      const qsizetype desde = i++;
      while (i < n && !blanco(c[i]) && !delimitador(c[i])) ++i;
      r.push_back(c.mid(desde, i - desde));
    }
  }
  return r;
}

// Follows the colour operators of a content stream through its painting
// operators: the graphics state's stack (q, Q), the stroking (RG, G, SC,
// SCN) and the non-stroking colours (rg, g, sc, scn) in an RGB or grey
// space, the painting of paths and the showing of text.
void lee_tintas(const QByteArray& contenido, tintas_pdf& t) {
  struct estado {
    color_pdf trazo, relleno;
  };
  std::vector<estado> pila(1);
  std::vector<double> numeros;
  auto color = [&numeros]() {
    auto mil = [](double v) { return static_cast<int>(std::lround(v * 1000)); };
    const size_t k = numeros.size();
    if (k >= 3) return color_pdf{mil(numeros[k - 3]), mil(numeros[k - 2]), mil(numeros[k - 1])};
    if (k >= 1) return color_pdf{mil(numeros[k - 1]), mil(numeros[k - 1]), mil(numeros[k - 1])};
    return color_pdf{};
  };
  for (const QByteArray& p : fichas(contenido)) {
    bool es_numero = false;
    const double v = p.toDouble(&es_numero);
    if (es_numero) {
      numeros.push_back(v);
      continue;
    }
    // Operands that are no colours.
    if (p.startsWith('/') || p.startsWith('(') || p.startsWith('<') || p == "[" || p == "]") continue;
    estado& e = pila.back();
    if (p == "q") pila.push_back(e);
    else if (p == "Q" && pila.size() > 1) pila.pop_back();
    else if (p == "RG" || p == "G" || p == "SC" || p == "SCN") e.trazo = color();
    else if (p == "rg" || p == "g" || p == "sc" || p == "scn") e.relleno = color();
    else if (p == "S" || p == "s") t.trazos.insert(e.trazo);
    else if (p == "f" || p == "F" || p == "f*") t.rellenos.insert(e.relleno);
    else if (p == "B" || p == "B*" || p == "b" || p == "b*") {
      t.trazos.insert(e.trazo);
      t.rellenos.insert(e.relleno);
    } else if (p == "Tj" || p == "TJ" || p == "'" || p == "\"") {
      ++t.textos;
      t.letras.insert(e.relleno);
    }
    numeros.clear();
  }
}

tintas_pdf tintas_de(const QString& fichero) {
  QFile f(fichero);
  tintas_pdf t;
  if (!f.open(QIODevice::ReadOnly)) return t;
  for (const QByteArray& c : contenidos(f.readAll())) lee_tintas(c, t);
  return t;
}

std::string lista(const std::set<color_pdf>& s) {
  std::string r;
  for (const color_pdf& c : s) r += "[" + c.texto() + "] ";
  return r;
}

// A system with no print queue: the PDF file printer, its file named when
// the print window asks.
struct impresion_colores : construccion_prueba {
  respuestas_modales modales;
  QString pdf;
  int ventanas = 0;

  impresion_colores() {
    plataforma::colas_del_sistema = [] { return QStringList(); };
    plataforma::cola_por_defecto = [] { return QString(); };
    reinicia_impresora();
    pdf = carpetas.dir.path() + QStringLiteral("/colores.pdf");
    respuesta_dialogo_fichero = [this](QFileDialog&) { return pdf.toStdString(); };
    modales.otra = [this](QWidget* w) {
      auto* d = qobject_cast<TV_imp*>(w);
      if (!d) return;
      ++ventanas;
      QTimer::singleShot(0, d, [d] { usuario::clic(d->bot_print, d->bot_print->rect().center()); });
    };
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get());
  }
  ~impresion_colores() {
    respuesta_dialogo_fichero = nullptr;
    plataforma::colas_del_sistema = nullptr;
    plataforma::cola_por_defecto = nullptr;
    reinicia_impresora();
  }


  static constexpr int32_t cara_boton = 0x80FF80;

  // One element of every class but pictures (which print their own
  // pixels), every one in colour c: its own colour, its font's, its text's
  // runs'. Fills and the faces of buttons are areas: the polygon is filled
  // with `relleno`, the button's face is light green.
  void figura(int32_t c, int32_t relleno) {
    elem* A = libre(-120, -60);
    elem* B = libre(-20, -80);
    elem* C = libre(-60, 40);
    de(k_recta_por_2_puntos, libre(-150, 120), libre(150, 130));
    de(k_semirecta_por_2_puntos, libre(-150, -130), libre(100, -110));
    elem* s = de(k_segmento, A, B);
    elem* pol = de(k_poligono, nullptr, nullptr, nullptr, {A, B, C});
    pol->subtipo = relleno;
    elem* O = libre(60, 40);
    de(k_circunferencia_centro_punto, O, libre(100, 40))->subtipo = -1;
    de(k_arco_3_puntos, libre(20, -20), libre(50, 10), libre(80, -20));
    de(k_angulo, A, C, B)->subtipo = -1;
    elem* P = de(k_punto_en_elemento, s);
    P->y2 = 0.5;
    elem* M = de(k_punto_medio, P, libre(0, 100));
    de(k_lugar_geometrico, M, P);
    texto* t = como<texto>(de(k_texto, nullptr, nullptr, nullptr));
    t->x = -140;
    t->y = 100;
    t->lineas = {"Texto"};
    t->subtipo = 1;
    t->estilo = -1;
    if (!t->fuente_base) t->fuente_base = new tFont;
    t->fuente_base->name = "Arial";
    t->fuente_base->size = 12;
    t->tramos.assign(1, FWordTxt{5, *t->fuente_base});
    t->n_tramos = 1;
    de(k_nombre, C);
    elem* d = de(k_distancia_puntos, A, B);
    d->subtipo2 = 100;
    de(k_tabla, nullptr, nullptr, nullptr, {d});
    elem* ejes = de(k_ejes_coordenadas, libre(0, 0));
    de(k_cuadricula, ejes);
    elem* r = de(k_recta_por_2_puntos, libre(-100, 60), libre(100, 70));
    de(k_ecuacion_recta, r, ejes)->subtipo2 = 100;
    de(k_coordenadas_punto, O, ejes)->subtipo2 = 100;
    de(k_comprobador_paralelismo, r, s);
    elem* p5[5];
    const double xy[5][2] = {{140, 0}, {120, 20}, {100, 0}, {120, -20}, {134, 14}};
    for (int i = 0; i < 5; ++i) p5[i] = libre(xy[i][0], xy[i][1]);
    de(k_conica_5_puntos, nullptr, nullptr, nullptr, {p5[0], p5[1], p5[2], p5[3], p5[4]});
    int32_t infijo[cap_codigo + 1] = {};
    traduce_expresion("2", "", 0, infijo, 0);
    a_postfija(infijo, codigo_postfijo);
    texto_ed_expr = "2";
    elem* fn = de(k_funcion);
    texto_ed_expr.clear();
    fn->x = -140;
    fn->y = -20;
    elem* boton = de(k_boton_ocultar_ver, nullptr, nullptr, nullptr, {O});
    boton->x2 = -140;
    boton->estilo = cara_boton;
    de(k_vector, libre(-100, -100), libre(-40, -90));

    // The axes' ticks take the colour of new segments, their numbers the
    // font of numbers.
    f->color_clase[clase_segmento] = c;
    f->fuente_numeros.Color = c;
    for (elem* e : lista()) {
      e->color = c;
      if (e->fuente) e->fuente->color = c;
      if (e->registro == reg_texto) {
        texto* x = como<texto>(e);
        if (x->fuente_base) x->fuente_base->color = c;
        for (FWordTxt& w : x->tramos) w.fuente.color = c;
      }
    }
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
  }

  // Ctrl+P, then the print window's Print button.
  tintas_pdf imprime() {
    QFile::remove(pdf);
    usuario::tecla(f.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(ventanas, 1);
    EXPECT_EQ(modales.mensajes, std::vector<std::string>{});
    EXPECT_TRUE(QFile::exists(pdf));
    return tintas_de(pdf);
  }
};

// Lines, point marks and letters print black; the areas keep their colours:
// the polygon's fill (yellow, or the very colour of the figure) and the
// button's face.
TEST(ImpresionColores, GrisPlataYBlancoSalenNegrosEnLineasPuntosYLetras) {
  const color_pdf negro = de_tcolor(0);
  for (int32_t c : {0x808080, 0xC0C0C0, 0xFFFFFF}) {
    for (int32_t relleno : {0x00FFFF, c}) {
      SCOPED_TRACE(de_tcolor(c).texto() + ", fill " + de_tcolor(relleno).texto());
      impresion_colores t;
      t.figura(c, relleno);
      std::set<int> clases;
      int con_texto = 0;
      for (elem* e : t.lista()) {
        if (!e->definido) continue;
        clases.insert(clase_de(e));
        if (tiene_texto(e) || e->registro == reg_texto) ++con_texto;
      }
      EXPECT_EQ(clases.size(), 22u) << "every class but pictures and the intersection candidate";
      const tintas_pdf k = t.imprime();
      const std::set<color_pdf> solo_negro{negro};
      EXPECT_EQ(k.trazos, solo_negro) << lista(k.trazos);
      EXPECT_EQ(k.letras, solo_negro) << lista(k.letras);
      EXPECT_GE(k.textos, con_texto);
      const std::set<color_pdf> areas{negro, de_tcolor(relleno), de_tcolor(impresion_colores::cara_boton)};
      EXPECT_EQ(k.rellenos, areas) << lista(k.rellenos);
    }
  }
}

}  // namespace
