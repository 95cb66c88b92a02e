// The view as a picture (the system clipboard and the BMP export, a failed
// export leaving the old file), the picture paste, the scroll bars, the
// buttons of a figure and the status panels of the document's settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "construccion_prueba.h"
#include "destinos_especiales.h"
#include "dialogs/dialogos_fichero.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "documents/limites_documento.h"
#include "drawing/vista.h"
#include "kernel/listas.h"
#include "modales.h"
#include "platform/colores.h"
#include "sin_privilegios.h"

namespace {

struct vista_prueba : construccion_prueba {
  respuestas_modales modales;
  std::string elegido;  // what the save dialog gives ("" cancels)
  std::string propuesto;
  QStringList filtros;
  vista_prueba() {
    respuesta_dialogo_fichero = [this](QFileDialog& d) {
      filtros = d.nameFilters();
      propuesto = d.selectedFiles().isEmpty() ? std::string() : QFileInfo(d.selectedFiles()[0]).fileName().toStdString();
      return elegido;
    };
  }
  ~vista_prueba() { respuesta_dialogo_fichero = nullptr; }
  // A figure whose picture differs from place to place.
  void figura() {
    for (int i = 0; i < 12; ++i) {
      elem* a = punto_libre(-250 + 37 * i, -120 + 23 * i);
      elem* b = punto_libre(-200 + 41 * i, 130 - 19 * i);
      crea(k_segmento, a, b);
    }
  }
  QByteArray lee(const std::string& r) const {
    QFile q(QString::fromStdString(r));
    return q.open(QIODevice::ReadOnly) ? q.readAll() : QByteArray();
  }
  // A click on a button's face, as the user presses it.
  void pulsa_boton(elem* b) {
    punto a, c;
    rect_boton(b, a, c);
    herramienta(modo_mover);
    clic((a.x + c.x) / 2, (a.y + c.y) / 2);
  }
  void escribe(const std::string& r, const QByteArray& b) const {
    QFile q(QString::fromStdString(r));
    ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    q.write(b);
  }
};


// A disk that fills after `bytes`: the process may not grow a file past
// them, and the signal that would end it is ignored, so the write fails.
class disco_lleno {
 public:
  explicit disco_lleno(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &antes_);
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = antes_;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~disco_lleno() {
    setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, senal_);
  }
  disco_lleno(const disco_lleno&) = delete;
  disco_lleno& operator=(const disco_lleno&) = delete;

 private:
  rlimit antes_{};
  void (*senal_)(int) = nullptr;
};

// --- the picture of the view ---------------------------------------------------------

TEST(VistaImagen, LaBandaDaSuInteriorSinElBordeAlPortapapelesYAlFichero) {
  vista_prueba v;
  v.figura();
  v.banda({-100, 50}, {100, -50});
  ASSERT_EQ(v.f->rectangulo_valido, 1);
  const punto_pantalla p = a_pantalla({-100, 50});

  v.orden("M_copia_port");
  const QImage copia = QApplication::clipboard()->image();
  ASSERT_EQ(copia.size(), QSize(199, 99));
  const QImage& dibujo = bitmap_dibujo->imagen();
  EXPECT_EQ(copia.convertToFormat(QImage::Format_RGB32), dibujo.copy(p.x + 1, p.y + 1, 199, 99));
  // The figure is not the same one pixel further: the origin is exact.
  EXPECT_NE(copia.convertToFormat(QImage::Format_RGB32), dibujo.copy(p.x, p.y + 1, 199, 99));

  v.elegido = v.carpetas.ruta("figura.BMP");
  v.orden("M_export_dib");
  EXPECT_EQ(v.filtros.size(), 1);
  EXPECT_TRUE(v.filtros[0].startsWith(QStringLiteral("BMP (")));
  EXPECT_EQ(v.propuesto.substr(0, v.propuesto.find('.')), nombre_documento(doc_actual));
  QImage leida(QString::fromStdString(v.elegido), "BMP");
  ASSERT_EQ(leida.size(), QSize(199, 99));
  EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), copia.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(v.modales.mensajes.empty());
}

TEST(VistaImagen, SinBandaLaPantallaEnteraYUnaBandaQueSaleSoloLoDeDentro) {
  vista_prueba v;
  v.figura();
  v.orden("M_copia_port");
  EXPECT_EQ(QApplication::clipboard()->image().size(),
            QSize(bitmap_dibujo->Width() - 1, bitmap_dibujo->Height() - 1));

  // From 50 units left of the view's edge: the 50 outside are not there.
  const double izq = doc_actual->ventana[0];
  v.banda({izq - 50, 50}, {izq + 150, -50});
  ASSERT_EQ(v.f->rectangulo_valido, 1);
  v.orden("M_copia_port");
  const QImage c = QApplication::clipboard()->image();
  EXPECT_EQ(c.height(), 99);
  EXPECT_EQ(c.width(), 199 - 49);
}

TEST(VistaImagen, CancelarLaExportacionNoEscribeNada) {
  vista_prueba v;
  v.elegido.clear();
  v.orden("M_export_dib");
  EXPECT_TRUE(QDir(v.carpetas.dir.path()).entryList({QStringLiteral("*.BMP"), QStringLiteral("*.bmp")}).isEmpty());
  EXPECT_TRUE(v.modales.mensajes.empty());
}

TEST(VistaImagen, UnaExportacionFallidaLoDiceYDejaElFicheroIntacto) {
  const QByteArray anterior("imagen anterior, intacta");
  struct caso {
    const char* que;
    bool solo_lectura;
  };
  for (const caso c : {caso{"fichero de solo lectura", true}, caso{"disco lleno", false}}) {
    SCOPED_TRACE(c.que);
    vista_prueba v;
    v.figura();
    const std::string ruta = v.carpetas.ruta("figura.BMP");
    v.escribe(ruta, anterior);
    v.elegido = ruta;
    const QString q = QString::fromStdString(ruta);
    if (c.solo_lectura) {
      QFile::setPermissions(q, QFileDevice::ReadOwner | QFileDevice::ReadOther);
      if (geteuid() == 0) QFile::setPermissions(v.carpetas.dir.path(), QFileDevice::Permissions(0x7777));
      sin_privilegios identidad;
      ASSERT_TRUE(identidad.ok());
      v.orden("M_export_dib");
    } else {
      disco_lleno lleno(4096);
      v.orden("M_export_dib");
    }
    ASSERT_EQ(v.modales.mensajes.size(), 1u);
    EXPECT_EQ(v.modales.mensajes[0], "error de escritura");
    EXPECT_EQ(v.lee(ruta), anterior);
    EXPECT_EQ(QFileInfo(q).permissions().testFlag(QFileDevice::WriteOwner), !c.solo_lectura);
    // Nothing left behind beside it.
    EXPECT_EQ(QDir(v.carpetas.dir.path()).entryList(QDir::Files).filter(QStringLiteral("figura")).size(), 1);
  }
}

// The export onto what is not a regular file says so and leaves it as it
// was; onto a link to a file it writes that file and the link stays.
TEST(VistaImagen, ExportarSobreLoQueNoEsUnFicheroLoRechaza) {
  vista_prueba v;
  v.figura();
  int n = 0;
  for (destino_especial d : destinos_especiales()) {
    SCOPED_TRACE(d.que);
    ASSERT_TRUE(haz_destino(d, v.carpetas.ruta(("especial" + std::to_string(n++) + ".BMP").c_str())));
    v.modales.mensajes.clear();
    v.elegido = d.ruta;
    v.orden("M_export_dib");
    EXPECT_EQ(v.modales.mensajes, std::vector<std::string>{"error de escritura"});
    EXPECT_TRUE(intacto(d));
  }
  const std::string enlace = v.carpetas.ruta("enlace.BMP");
  const std::string real = haz_enlace_a_fichero(enlace, "imagen anterior");
  v.modales.mensajes.clear();
  v.elegido = enlace;
  v.orden("M_export_dib");
  EXPECT_TRUE(v.modales.mensajes.empty());
  EXPECT_TRUE(sigue_enlazado(enlace, real));
  EXPECT_EQ(QImage(QString::fromStdString(real), "BMP").size(),
            QSize(bitmap_dibujo->Width() - 1, bitmap_dibujo->Height() - 1));
  if (geteuid() != 0) GTEST_SKIP() << "the device cases need root";
}

TEST(VistaImagen, PegarImagenSeAnclaAlPuntoElegidoOVaALaEsquinaDeLaVista) {
  vista_prueba v;
  QImage img(30, 20, QImage::Format_RGB32);
  img.fill(qRgb(10, 200, 30));
  QApplication::clipboard()->setImage(img);
  elem* P = v.punto_libre(40, 40);
  elem* C = v.crea(k_circunferencia_centro_punto, v.punto_libre(-100, 0), v.punto_libre(-50, 0));
  struct caso {
    const char* que;
    elem* elegido;
    elem* ancla;
  };
  for (const caso c : {caso{"un punto", P, P}, caso{"una circunferencia", C, nullptr}, caso{"nada", nullptr, nullptr}}) {
    SCOPED_TRACE(c.que);
    selecciona_todo(0);
    if (c.elegido) c.elegido->seleccionado = 1;
    const size_t antes = v.cuantos();
    v.orden("M_pegar_port");
    ASSERT_GT(v.cuantos(), antes);
    elem* b = nullptr;
    for (elem* e : v.lista())
      if (e->tipo == k_bitmap) b = e;
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b, v.lista()[antes]);
    EXPECT_EQ(b->padre1, c.ancla);
    if (!c.ancla) {
      EXPECT_DOUBLE_EQ(b->x, doc_actual->ventana[0]);
      EXPECT_DOUBLE_EQ(b->y, doc_actual->ventana[1]);
    }
    EXPECT_EQ(como<imagen>(b)->bitmap->imagen().size(), QSize(30, 20));
  }
  // A clipboard with no picture (or one too large to hold) adds nothing.
  QApplication::clipboard()->setText(QStringLiteral("texto"));
  const size_t n = v.cuantos();
  v.orden("M_pegar_port");
  EXPECT_EQ(v.cuantos(), n);
}

// A clipboard picture the document has no room left for is refused with
// the message and pastes nothing: with a 32 kB limit the pictures' share
// holds two of 64 x 64.
TEST(VistaImagen, PegarUnaImagenParaLaQueNoQuedaSitioAvisaYNoPegaNada) {
  vista_prueba v;
  limite_documento = 32 * 1024;
  QImage img(64, 64, QImage::Format_RGB32);
  img.fill(qRgb(10, 200, 30));
  QApplication::clipboard()->setImage(img);
  v.orden("M_pegar_port");
  v.orden("M_pegar_port");
  const size_t dos = v.cuantos();
  ASSERT_TRUE(v.modales.mensajes.empty());
  doc_actual->hay_deshacer = 0;
  v.orden("M_pegar_port");
  ASSERT_EQ(v.modales.mensajes.size(), 1u);
  EXPECT_EQ(v.modales.mensajes[0], "La imagen no cabe en el documento");
  EXPECT_EQ(v.modales.iconos[0], QMessageBox::Warning);
  EXPECT_EQ(v.modales.titulos[0], "ORVA");
  EXPECT_EQ(v.cuantos(), dos);
  EXPECT_EQ(doc_actual->hay_deshacer, 0);
}

// A save whose file the reader would not take back says that the document
// is too large, leaves the old file as it was, and offers no other name,
// which could not help. A document saved at 18 kB takes four pasted
// pictures of 64 x 64, which fit in their share of a 64 kB document; the
// whole would pass it. Save; Save as, which asks for the name and says the
// same; and, once the pictures pass their own share (the limit lowered
// stands for pictures grown), Save as says it without asking.
TEST(VistaImagen, GuardarUnDocumentoDemasiadoGrandeLoDiceYDejaElFichero) {
  vista_prueba v;
  limite_documento = 64 * 1024;
  for (int i = 0; i < 200; ++i) v.punto_libre(-300 + 3 * i, (i % 7) * 10);
  const std::string ruta = v.carpetas.ruta("figura.ORV");
  v.elegido = ruta;
  v.orden("GuardarComo");
  ASSERT_TRUE(v.modales.mensajes.empty());
  const QByteArray antes = v.lee(ruta);
  ASSERT_GT(antes.size(), 18000);
  QImage img(64, 64, QImage::Format_RGB32);
  img.fill(qRgb(200, 10, 30));
  QApplication::clipboard()->setImage(img);
  for (int i = 0; i < 4; ++i) v.orden("M_pegar_port");
  ASSERT_TRUE(v.modales.mensajes.empty());
  ASSERT_EQ(v.cuantos(), 204u);
  int dialogos = 0;
  respuesta_dialogo_fichero = [&](QFileDialog&) {
    ++dialogos;
    return ruta;
  };
  const std::string grande = "El documento es demasiado grande para guardarlo";
  struct caso {
    const char* orden;
    int64_t limite;
    int dialogos;
  };
  for (const caso& c : {caso{"Guardar", 64 * 1024, 0}, caso{"GuardarComo", 64 * 1024, 1}, caso{"GuardarComo", 32 * 1024, 0}}) {
    SCOPED_TRACE(std::string(c.orden) + " " + std::to_string(c.limite));
    limite_documento = c.limite;
    dialogos = 0;
    v.modales.mensajes.clear();
    v.modales.iconos.clear();
    v.orden(c.orden);
    EXPECT_EQ(dialogos, c.dialogos);
    EXPECT_EQ(v.modales.mensajes, std::vector<std::string>{grande});
    EXPECT_EQ(v.modales.iconos, std::vector<QMessageBox::Icon>{QMessageBox::Warning});
    EXPECT_EQ(v.lee(ruta), antes);
    EXPECT_EQ(doc_actual->modificado, 1);
    EXPECT_EQ(QDir(v.carpetas.dir.path()).entryList(QDir::Files).filter(QStringLiteral("figura")).size(), 1);
  }
}

// --- scroll bars ----------------------------------------------------------------------

TEST(BarrasDesplazamiento, LaPosicionDaLaEsquinaDeLaVistaYElCodigoNoMueveNada) {
  vista_prueba v;
  Documento_orva* d = doc_actual;
  d->modificado = 0;
  const double h = v.f->tam_plano / 2;
  const int W = v.f->ancho_cliente, H = v.f->alto_cliente;
  struct caso {
    QAbstractSlider::SliderAction accion;
    int pasos;
  };
  for (const caso c : {caso{QAbstractSlider::SliderToMinimum, 1}, caso{QAbstractSlider::SliderPageStepAdd, 3},
                       caso{QAbstractSlider::SliderSingleStepAdd, 2}, caso{QAbstractSlider::SliderToMaximum, 1}}) {
    for (int i = 0; i < c.pasos; ++i) v.f->SB_h->triggerAction(c.accion);
    for (int i = 0; i < c.pasos; ++i) v.f->SB_v->triggerAction(c.accion);
    const int ph = v.f->SB_h->value(), pv = v.f->SB_v->value();
    SCOPED_TRACE(ph);
    EXPECT_DOUBLE_EQ(d->ventana[0], -h + (v.f->tam_plano - W) * ph / 10000.0);
    EXPECT_DOUBLE_EQ(d->ventana[2], d->ventana[0] + ancho_pantalla());
    EXPECT_DOUBLE_EQ(d->ventana[1], h - (v.f->tam_plano - H) * pv / 10000.0);
    EXPECT_DOUBLE_EQ(d->ventana[3], d->ventana[1] - alto_pantalla());
    EXPECT_DOUBLE_EQ(bordes_ventana[borde_inferior].p1.x, d->ventana[0]);
  }
  EXPECT_EQ(v.f->SB_h->value(), 10000);
  EXPECT_EQ(d->modificado, 1);
  // The view moved by other means puts the bars where it lies, and that
  // moves the view no further.
  d->ventana[0] = -h;
  d->ventana[2] = -h + ancho_pantalla();
  pon_ventana(d, 1);
  EXPECT_EQ(v.f->SB_h->value(), 0);
  EXPECT_DOUBLE_EQ(d->ventana[0], -h);
}

TEST(BarrasDesplazamiento, ElDesplazamientoBorraLasTrazasYLaBanda) {
  vista_prueba v;
  elem* P = v.punto_libre(10, 10);
  doc_actual->lista_trazas[0] = P;
  doc_actual->lista_trazas[1] = nullptr;
  bitmap_traza->imagen().fill(Qt::red);
  v.f->rectangulo_valido = 1;
  v.f->SB_v->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(v.f->rectangulo_valido, 0);
  EXPECT_NE(bitmap_traza->imagen().pixel(5, 5), qRgb(255, 0, 0));
}

// --- redraw and traces off ----------------------------------------------------------

TEST(Trazas, DesactivarLasVaciaConDeshacerYRedibujarNoLasToca) {
  vista_prueba v;
  elem* P = v.punto_libre(10, 10);
  doc_actual->lista_trazas[0] = P;
  doc_actual->lista_trazas[1] = nullptr;
  bitmap_traza->imagen().fill(Qt::red);
  desplazando_vista = 0;
  v.orden("M_dibtodo");
  EXPECT_EQ(desplazando_vista, 0);
  EXPECT_EQ(doc_actual->lista_trazas[0], P);
  // Redrawn as a pan would be: the traces drawn so far are dropped, and
  // none is laid over the drawing, far from the traced point.
  const QRgb rojo = qRgb(255, 0, 0);
  EXPECT_NE(bitmap_traza->imagen().pixel(5, 5), rojo);
  EXPECT_NE(bitmap_dibujo->imagen().pixel(5, 5), rojo);
  EXPECT_EQ(bitmap_dibujo->imagen().pixel(5, 5), plataforma::a_qcolor(doc_actual->color_fondo).rgb());
  v.orden("M_traza_desactivar");
  EXPECT_EQ(doc_actual->lista_trazas[0], nullptr);
  EXPECT_EQ(doc_actual->modificado, 1);
  EXPECT_FALSE(v.f->temporizador_parpadeo->isActive());
  v.f->M_undoClick(nullptr);
  EXPECT_NE(doc_actual->lista_trazas[0], nullptr);
}

// --- buttons of the figure --------------------------------------------------------------

TEST(BotonesFigura, OcultarVerAlternaYDosPulsacionesDevuelvenLoGuardado) {
  vista_prueba v;
  elem* P = v.punto_libre(0, 0);
  elem* Q = v.punto_libre(50, 0);
  Q->visible = 0;
  lista_eleccion[0] = P;
  lista_eleccion[1] = Q;
  lista_eleccion[2] = nullptr;
  elem* b = v.crea(k_boton_ocultar_ver);
  lista_eleccion[0] = nullptr;
  ASSERT_EQ(b->tipo, k_boton_ocultar_ver);
  // Made pressed: each element takes its saved word.
  const int p0 = P->visible, q0 = Q->visible;
  EXPECT_EQ(p0, como<boton>(b)->ocultos[0]);
  EXPECT_EQ(q0, como<boton>(b)->ocultos[1]);
  v.pulsa_boton(b);
  EXPECT_EQ(P->visible, p0 ? 0 : 1);
  EXPECT_EQ(Q->visible, q0 ? 0 : 1);
  v.pulsa_boton(b);
  EXPECT_EQ(P->visible, p0);
  EXPECT_EQ(Q->visible, q0);
}

TEST(BotonesFigura, MovimientoLlevaCadaPuntoASuDestinoYIgnoraElImpar) {
  vista_prueba v;
  elem* P = v.punto_libre(0, 0);
  elem* T1 = v.punto_libre(100, 50);
  elem* A = v.punto_libre(-200, -100);
  elem* B = v.punto_libre(-100, -100);
  elem* M = v.crea(k_punto_medio, A, B);
  elem* T2 = v.punto_libre(-150, -40);
  elem* R = v.punto_libre(200, 200);
  elem* lista[] = {P, T1, M, T2, R, nullptr};
  for (int i = 0; i < 6; ++i) lista_eleccion[i] = lista[i];
  elem* b = v.crea(k_boton_movimiento);
  lista_eleccion[0] = nullptr;
  ASSERT_EQ(como<boton>(b)->n_elementos, 5);
  v.pulsa_boton(b);
  EXPECT_DOUBLE_EQ(P->x, 100);
  EXPECT_DOUBLE_EQ(P->y, 50);
  // The midpoint moves by moving the free points it is built from.
  EXPECT_DOUBLE_EQ(M->x, -150);
  EXPECT_DOUBLE_EQ(M->y, -40);
  EXPECT_DOUBLE_EQ(A->y, -40);
  EXPECT_DOUBLE_EQ(R->x, 200);
  EXPECT_DOUBLE_EQ(R->y, 200);
  // Shown pressed until its timer lets it go.
  EXPECT_EQ(b->subtipo2, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return b->subtipo2 == 1; }, 2000));
  EXPECT_EQ(boton_pulsado, nullptr);
}

// --- status panels ---------------------------------------------------------------------

TEST(PanelesEstado, SistemaYUnidadDelDocumentoActual) {
  vista_prueba v;
  // A new document: rectangular, radians.
  EXPECT_EQ(v.f->StatusBar1->panel(0), QStringLiteral("REC"));
  EXPECT_EQ(v.f->StatusBar1->panel(1), QStringLiteral("RAD"));
  Documento_orva* a = doc_actual;
  a->sistema_coord = 1;
  a->unidad_ang = 2;
  v.orden("Nuevo1");
  Documento_orva* b = doc_actual;
  b->unidad_ang = 1;
  activa_documento(a, 0);
  EXPECT_EQ(v.f->StatusBar1->panel(0), QStringLiteral("POL"));
  EXPECT_EQ(v.f->StatusBar1->panel(1), QStringLiteral("GRA"));
  activa_documento(b, 0);
  EXPECT_EQ(v.f->StatusBar1->panel(0), QStringLiteral("REC"));
  EXPECT_EQ(v.f->StatusBar1->panel(1), QStringLiteral("DEG"));
  // A value with no text leaves the panel as it was.
  a->sistema_coord = 7;
  a->unidad_ang = -1;
  activa_documento(a, 0);
  EXPECT_EQ(v.f->StatusBar1->panel(0), QStringLiteral("REC"));
  EXPECT_EQ(v.f->StatusBar1->panel(1), QStringLiteral("DEG"));
}

}  // namespace
