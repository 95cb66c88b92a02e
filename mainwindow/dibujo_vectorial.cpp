/*
 * Interprets a picture written as text and paints it on a transparent pixmap. One loop reads a
 * command letter, takes its operands through the reader and either changes the drawing state (pen,
 * fill, width, line style, outline) or builds a path in grid units. Most shapes go through one
 * stroking helper that reads that state, so a setting holds for whatever follows it until changed.
 * The state lives within a single call, and each picture starts from the same defaults.
 */
#include "mainwindow/dibujo_vectorial.h"

#include <QPainter>
#include <QPainterPath>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

QColor color_letra(char c) {
  switch (c) {
    case 'a': return QColor(0, 0, 170);      // lines of figures
    case 'r': return QColor(210, 0, 0);      // points
    case 'n': return QColor(0, 0, 0);
    case 'g': return QColor(128, 128, 128);
    case 'G': return QColor(200, 200, 200);
    case 'v': return QColor(0, 150, 0);
    case 'y': return QColor(245, 205, 60);
    case 'o': return QColor(220, 150, 40);
    case 'b': return QColor(255, 255, 255);
    case 'c': return QColor(150, 215, 250);
    case 'm': return QColor(150, 60, 180);
    // Alpha 0: a pen or fill of this colour paints nothing.
    case 'x': return QColor(0, 0, 0, 0);
    default: return QColor(0, 0, 0);
  }
}

// A cursor over the zero-terminated text; every read moves p forward, so the order of calls is the
// order of the operands.
struct lector {
  const char* p;
  void blancos() {
    while (*p == ' ' || *p == ';' || *p == ',' || *p == '\n') ++p;
  }
  bool hay_numero() {
    blancos();
    return *p == '-' || *p == '.' || std::isdigit(static_cast<unsigned char>(*p));
  }
  // With no number at p, strtod converts nothing and leaves fin at p: the result is 0 and the next
  // command letter is still there to be read.
  double numero() {
    blancos();
    char* fin = nullptr;
    double v = std::strtod(p, &fin);
    p = fin;
    return v;
  }
  // Ends at a space or semicolon only, so a comma can be part of the word.
  std::string palabra() {
    blancos();
    std::string s;
    while (*p && *p != ' ' && *p != ';') s += *p++;
    return s;
  }
};

}  // namespace

QPixmap dibuja_vectorial(const char* descripcion, int alto, double rejilla, double ancho_rejilla) {
  if (ancho_rejilla <= 0) ancho_rejilla = rejilla;
  // Pixels per grid unit: alto 28 on a grid of 20 gives 1.4, and an ancho_rejilla of 30 then makes
  // the pixmap 42 pixels wide.
  const double e = alto / rejilla;
  QPixmap px(static_cast<int>(std::lround(ancho_rejilla * e)), alto);
  px.fill(Qt::transparent);
  QPainter g(&px);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setRenderHint(QPainter::TextAntialiasing, true);
  // From here coordinates and pen widths alike are in grid units.
  g.scale(e, e);
  QColor pluma = color_letra('n'), relleno = color_letra('b');
  double ancho = 1.4;
  Qt::PenStyle estilo = Qt::SolidLine;
  bool contorno = false;

  // The white pen is 2 units wider, so 1 unit shows on each side of the coloured stroke. It stays
  // solid under dotted lines. Dash lengths are multiples of the pen width, and the round caps
  // lengthen each dash by one width in all.
  auto pon_pluma = [&](bool blanco) {
    QPen pen(blanco ? QColor(255, 255, 255) : pluma, blanco ? ancho + 2.0 : ancho);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (!blanco && estilo == Qt::DotLine) pen.setDashPattern({0.6, 1.6});
    if (!blanco && estilo == Qt::DashDotLine) pen.setDashPattern({2.2, 1.2, 0.6, 1.2});
    g.setPen(pen);
  };
  // Strokes (and fills) a path, with the white outline first when asked.
  auto traza = [&](const QPainterPath& camino, bool rellena) {
    // The outline must come first: the coloured stroke and the fill then cover its middle and
    // inner side.
    if (contorno) {
      pon_pluma(true);
      g.setBrush(Qt::NoBrush);
      g.drawPath(camino);
    }
    pon_pluma(false);
    g.setBrush(rellena ? QBrush(relleno) : QBrush(Qt::NoBrush));
    g.drawPath(camino);
  };
  // Adds the head to camino as a separate open stroke, so it must be called before traza. The
  // barbs lie 0.45 radians either side of the shaft and are 3.2 units long, growing with pens
  // wider than 1.4: width 2.8 gives 6.4. For an arrow up to (22, 14) at width 1.3 they start near
  // (23.4, 16.9) and (20.6, 16.9).
  auto flecha = [&](QPointF desde, QPointF hasta, QPainterPath& camino) {
    double ang = std::atan2(hasta.y() - desde.y(), hasta.x() - desde.x());
    double t = 3.2 * std::max(1.0, ancho / 1.4);
    camino.moveTo(hasta + QPointF(-t * std::cos(ang - 0.45), -t * std::sin(ang - 0.45)));
    camino.lineTo(hasta);
    camino.lineTo(hasta + QPointF(-t * std::cos(ang + 0.45), -t * std::sin(ang + 0.45)));
  };
  // traza takes its colours and width from the shared state, so a point swaps in its own dark red
  // rim and puts the state back for the next command.
  auto punto = [&](double x, double y, double r, QColor dentro) {
    QPainterPath c;
    c.addEllipse(QPointF(x, y), r, r);
    QColor guarda_r = relleno, guarda_p = pluma;
    double guarda_a = ancho;
    Qt::PenStyle guarda_e = estilo;
    relleno = dentro;
    pluma = QColor(90, 0, 0);
    ancho = 0.7;
    estilo = Qt::SolidLine;
    traza(c, true);
    relleno = guarda_r, pluma = guarda_p, ancho = guarda_a, estilo = guarda_e;
  };

  lector l{descripcion};
  for (;;) {
    l.blancos();
    char cmd = *l.p;
    if (!cmd) break;
    ++l.p;
    switch (cmd) {
      // The colour letter must follow directly, as no blanks are skipped here.
      case 'k': pluma = color_letra(*l.p++); break;
      case 'f': relleno = color_letra(*l.p++); break;
      case 'w': ancho = l.numero(); break;
      case 'd': estilo = Qt::DotLine; break;
      case 'j': estilo = Qt::DashDotLine; break;
      case 's': estilo = Qt::SolidLine; break;
      case 'c': contorno = !contorno; break;
      case 'l': {
        // Separate declarators are evaluated left to right; reading the numbers as arguments of
        // one call would leave their order open.
        double x1 = l.numero(), y1 = l.numero(), x2 = l.numero(), y2 = l.numero();
        QPainterPath c;
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
        traza(c, false);
        break;
      }
      case 'y':
      case 'Y': {
        QPainterPath c;
        bool primero = true;
        // Takes pairs until something other than a number comes, normally the next command letter.
        while (l.hay_numero()) {
          double x = l.numero(), y = l.numero();
          if (primero) c.moveTo(x, y); else c.lineTo(x, y);
          primero = false;
        }
        if (cmd == 'Y') c.closeSubpath();
        traza(c, cmd == 'Y');
        break;
      }
      case 'o':
      case 'O': {
        double x = l.numero(), y = l.numero(), r = l.numero();
        QPainterPath c;
        c.addEllipse(QPointF(x, y), r, r);
        traza(c, cmd == 'O');
        break;
      }
      case 'e': {
        double x = l.numero(), y = l.numero(), rx = l.numero(), ry = l.numero();
        QPainterPath c;
        c.addEllipse(QPointF(x, y), rx, ry);
        traza(c, false);
        break;
      }
      case 'a':
      case 'A':
      case 'H': {
        double x = l.numero(), y = l.numero(), r = l.numero(), a0 = l.numero(), da = l.numero();
        QRectF caja(x - r, y - r, 2 * r, 2 * r);
        QPainterPath c;
        if (cmd == 'A') {
          // Starting at the centre makes arcTo add the first radius, and closing the path adds the
          // second.
          c.moveTo(x, y);
          c.arcTo(caja, a0, da);
          c.closeSubpath();
        } else {
          // Moves to the arc's start first; otherwise arcTo would join it with a line from the
          // origin.
          c.arcMoveTo(caja, a0);
          c.arcTo(caja, a0, da);
        }
        if (cmd == 'H') {
          // The head's direction comes from a point 25 degrees back along the arc, whichever way
          // it turns: from 30 spanning 120, the tip is at 150 and that point at 125. The sine is
          // subtracted because y grows downwards while angles run counter-clockwise.
          double fin = (a0 + da) * M_PI / 180.0, antes = (a0 + da - (da > 0 ? 25 : -25)) * M_PI / 180.0;
          QPointF pf(x + r * std::cos(fin), y - r * std::sin(fin));
          QPointF pa(x + r * std::cos(antes), y - r * std::sin(antes));
          flecha(pa, pf, c);
        }
        traza(c, cmd == 'A');
        break;
      }
      case 'h': {
        double x1 = l.numero(), y1 = l.numero(), x2 = l.numero(), y2 = l.numero();
        QPainterPath c;
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
        flecha(QPointF(x1, y1), QPointF(x2, y2), c);
        traza(c, false);
        break;
      }
      case 'r':
      case 'R': {
        double x = l.numero(), y = l.numero(), w = l.numero(), h = l.numero();
        QPainterPath c;
        c.addRect(x, y, w, h);
        traza(c, cmd == 'R');
        break;
      }
      case 'p': {
        double x = l.numero(), y = l.numero();
        punto(x, y, 1.8, color_letra('r'));
        break;
      }
      case 'P': {
        double x = l.numero(), y = l.numero();
        punto(x, y, 3.0, color_letra('r'));
        break;
      }
      case 'q': {
        double x = l.numero(), y = l.numero();
        punto(x, y, 1.8, color_letra('b'));
        break;
      }
      case 't': {
        double x = l.numero(), y = l.numero(), tam = l.numero();
        std::string s = l.palabra();
        QFont fuente(QStringLiteral("Arial"));
        // The letters are outlined at 100 pixels and scaled down as a path, so the size asked may
        // be fractional.
        fuente.setPixelSize(100);
        fuente.setBold(true);
        QPainterPath c;
        c.addText(0, 0, fuente, QString::fromUtf8(s.c_str()));
        QTransform t;
        // The scale acts on the letters first and the shift after it, so x and y, the left end of
        // the baseline, are not scaled. At size 14, a path point (100, -50) lands 14 right of x
        // and 7 above y.
        t.translate(x, y);
        t.scale(tam / 100.0, tam / 100.0);
        QPainterPath escalado = t.map(c);
        QColor guarda = relleno;
        // Text is filled with the pen colour; the fill colour is restored below.
        relleno = pluma;
        double guarda_a = ancho;
        ancho = 0.01;
        if (contorno) {
          QPen pen(QColor(255, 255, 255), 2.0);
          g.setPen(pen);
          g.setBrush(Qt::NoBrush);
          g.drawPath(escalado);
        }
        // No stroke on the letters themselves, which would thicken them; the next shape sets its
        // own pen in traza.
        g.setPen(Qt::NoPen);
        g.setBrush(relleno);
        g.drawPath(escalado);
        relleno = guarda;
        ancho = guarda_a;
        break;
      }
      // Digits, signs and points left behind come round the loop one at a time and end here too.
      default:
        break;  // an unknown letter is skipped with its numbers
    }
  }
  return px;
}
