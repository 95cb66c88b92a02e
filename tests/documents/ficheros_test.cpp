// Document and macro files: round trips, older versions, the classifier,
// hostile input and failed saves.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "documento_prueba.h"
#include "documents/ficheros.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/numeracion.h"
#include "platform/mapa_bits.h"

namespace {

std::string lee_todo(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = f.readAll();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

void escribe_todo(const QString& ruta, const std::string& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos.data(), static_cast<qint64>(datos.size()));
}

std::string ruta_de(const QTemporaryDir& dir, const char* nombre) { return dir.filePath(nombre).toStdString(); }

// Reads a file image into the current document and takes the result in.
elem* lee(const std::string& datos, int& codigo, int modo = -1) {
  return lee_fichero_memoria(datos.data(), datos.size(), codigo, modo);
}

// The record of one element on file, for element-by-element comparison.
std::string registro(elem* e) {
  fichero_escritura f;
  escribe_elemento(f, e);
  return f.datos;
}

int indice(const std::vector<elem*>& v, const elem* e) {
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] == e) return static_cast<int>(i);
  return e ? -2 : -1;
}

// A sub-element is identified by its owner's index and its own place.
int indice_o_sub(const std::vector<elem*>& v, const elem* e) {
  int i = indice(v, e);
  if (i != -2) return i;
  for (size_t k = 0; k < v.size(); ++k)
    for (int s = 0; s < num_sub_elementos(v[k]); ++s)
      if (sub_elemento(v[k], s) == e) return 100000 + static_cast<int>(k) * 10 + s;
  return -3;
}

std::vector<int> enlaces(const std::vector<elem*>& v, elem* e) {
  std::vector<int> r{indice_o_sub(v, e->padre1), indice_o_sub(v, e->padre2), indice_o_sub(v, e->padre3),
                     indice_o_sub(v, e->colorpar), indice_o_sub(v, e->etiqueta)};
  switch (e->registro) {
    case reg_funcion: for (elem* x : como<funcion>(e)->referencias) r.push_back(indice_o_sub(v, x)); break;
    case reg_boton: for (elem* x : como<boton>(e)->elementos) r.push_back(indice_o_sub(v, x)); break;
    case reg_conica: for (elem* x : como<conica>(e)->puntos5) r.push_back(indice_o_sub(v, x)); break;
    case reg_tabla: for (elem* x : como<tabla>(e)->columnas) r.push_back(indice_o_sub(v, x)); break;
    default: break;
  }
  for (int s = 0; s < num_sub_elementos(e); ++s) {
    elem* x = sub_elemento(e, s);
    for (elem* p : {x->padre1, x->padre2, x->padre3}) r.push_back(indice_o_sub(v, p));
  }
  return r;
}

// Frees what a successful read put into the current document beside its list.
void descarta_lectura(elem* l) {
  libera_lista_elementos(l);
  libera_macros_doc(doc_actual);
}

// The start of a hand-made version-400 document: settings, the traced
// element numbers, no animations.
void cabecera_documento(fichero_escritura& f, std::initializer_list<int32_t> trazas) {
  f.i32(400);
  f.i32(10);
  for (int i = 0; i < 5; ++i) f.i32(1);
  f.f64(0.0);
  f.f64(0.0);
  f.i32(static_cast<int32_t>(trazas.size()));
  for (int32_t n : trazas) f.i32(n);
  f.i32(0);
}

// A point-like record: kind, number, two parents, coordinates, common block.
void registro_punto(fichero_escritura& f, int32_t tipo, int32_t numero, int32_t p1, int32_t p2) {
  f.i32(tipo);
  f.i32(numero);
  f.i32(p1);
  f.i32(p2);
  f.i32(-1);
  for (int i = 0; i < 4; ++i) f.f64(numero);
  for (int i = 0; i < 10; ++i) f.i32(i == 4 ? -1 : (i < 2 ? 1 : 0));  // num_colorpar -1
}

class Ficheros : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QTemporaryDir dir;
};

TEST_F(Ficheros, DocumentoCompletoIdaYVueltaByteAByte) {
  std::string primero, segundo;
  std::vector<std::string> registros;
  std::vector<std::vector<int>> enlaces_antes;
  const std::string ruta = ruta_de(dir, "completo.ORV");
  {
    documento_prueba doc;
    llena_documento_completo();
    ASSERT_EQ(guarda_documento(ruta), 0);
    primero = lee_todo(QString::fromStdString(ruta));
    auto v = elementos_de(doc.d->primero());
    for (elem* e : v) {
      registros.push_back(registro(e));
      enlaces_antes.push_back(enlaces(v, e));
    }
  }
  // Every list kind appears.
  ASSERT_GT(primero.size(), 1000u);
  {
    documento_prueba doc;
    int codigo = 99;
    elem* l = lee_fichero(ruta, codigo, -1);
    ASSERT_EQ(codigo, fichero_documento);
    ASSERT_NE(l, nullptr);
    doc.d->primero() = l;
    doc.d->ultimo() = ultimo_elemento(l);
    auto v = elementos_de(l);
    ASSERT_EQ(v.size(), registros.size());
    serializa_lista(l);
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(registro(v[i]), registros[i]) << "element " << i << " kind " << v[i]->tipo;
      EXPECT_EQ(enlaces(v, v[i]), enlaces_antes[i]) << "element " << i << " kind " << v[i]->tipo;
    }
    EXPECT_EQ(doc.d->pixeles_unidad, 37);
    EXPECT_EQ(doc.d->ventana[0], -412.5);
    EXPECT_EQ(doc.d->lista_trazas[1]->tipo, k_circunferencia_centro_punto);
    EXPECT_EQ(doc.d->lista_trazas[2], nullptr);
    EXPECT_EQ(doc.d->animaciones[1].elemento->tipo, k_parametro);
    EXPECT_EQ(doc.d->animaciones[1].velocidad, 15);
    EXPECT_EQ(doc.d->macros[0].nombre_macro, "Punto medio");
    EXPECT_EQ(longitud_lista(doc.d->macros[0].lista), 2);
    EXPECT_EQ(longitud_lista(doc.d->macros[1].lista), 1);
    EXPECT_EQ(doc.d->macros[2].lista, nullptr);
    // A read list is relinked: the label points back.
    EXPECT_EQ(v[0]->etiqueta->tipo, k_nombre);
    const std::string ruta2 = ruta_de(dir, "otra.ORV");
    ASSERT_EQ(guarda_documento(ruta2), 0);
    segundo = lee_todo(QString::fromStdString(ruta2));
  }
  EXPECT_EQ(primero, segundo);
}

TEST_F(Ficheros, DocumentoVacioSonCincuentaYDosBytes) {
  documento_prueba doc;
  const std::string ruta = ruta_de(dir, "vacio.ORV");
  ASSERT_EQ(guarda_documento(ruta), 0);
  const std::string b = lee_todo(QString::fromStdString(ruta));
  ASSERT_EQ(b.size(), 52u);
  EXPECT_EQ(b.substr(0, 8), std::string("\x90\x01\0\0\x0a\0\0\0", 8));
  EXPECT_EQ(b.substr(44), std::string(8, '\0'));
}

TEST_F(Ficheros, ModoVisorGuardaLaColocacionYSeLeeComoDocumento) {
  documento_prueba doc;
  datos_form1->modo_visor = 1;
  ganchos.colocacion_ventana = [](int32_t (&c)[5]) {
    const int32_t v[5] = {10, 20, 480, 640, 2};
    for (int i = 0; i < 5; ++i) c[i] = v[i];
  };
  const std::string ruta = ruta_de(dir, "visor.ORV");
  const int r = guarda_documento(ruta);
  datos_form1->modo_visor = 0;
  ganchos.colocacion_ventana = nullptr;
  ASSERT_EQ(r, 0);
  int32_t c[5] = {};
  EXPECT_EQ(tipo_fichero(ruta, c), fichero_documento_visor);
  EXPECT_EQ(c[2], 480);
  EXPECT_EQ(c[4], 2);
  int codigo = 0;
  EXPECT_EQ(lee_fichero(ruta, codigo, -1), nullptr);  // empty list
  EXPECT_EQ(codigo, fichero_documento);
}

TEST_F(Ficheros, ClasificadorYVersiones) {
  struct caso {
    int32_t version, tipo;
    int clase, lectura;
  };
  // The classifier and the reader disagree on purpose for 350/1 and 401/11.
  const caso casos[] = {
      {401, 10, -1, -1}, {401, 7, 0, 0}, {401, 20, -1, -1}, {350, 1, 1, 0},
      {401, 11, 0, -1},  {300, 10, 1, 1}, {200, 1, 1, 1},
  };
  for (const caso& k : casos) {
    documento_prueba doc;
    fichero_escritura f;
    f.i32(k.version);
    f.i32(k.tipo);
    if (k.tipo == 11) for (int i = 0; i < 5; ++i) f.i32(0);
    // A settings block without unidad_long below 300, and empty lists.
    for (int i = 0; i < (k.version < 300 ? 4 : 5); ++i) f.i32(1);
    f.f64(0.0);
    f.f64(0.0);
    f.i32(0);
    f.i32(0);
    const std::string ruta = ruta_de(dir, "v.ORV");
    escribe_todo(QString::fromStdString(ruta), f.datos);
    int32_t c[5] = {};
    EXPECT_EQ(tipo_fichero(ruta, c), k.clase) << k.version << "/" << k.tipo;
    int codigo = 99;
    EXPECT_EQ(lee_fichero(ruta, codigo, -1), nullptr);
    EXPECT_EQ(codigo, k.lectura) << k.version << "/" << k.tipo;
  }
  int32_t c[5] = {};
  EXPECT_EQ(tipo_fichero(ruta_de(dir, "no_existe.ORV"), c), 0);
}

TEST_F(Ficheros, TextoDeVersion300TieneUnTramoQueLoCubreTodo) {
  documento_prueba doc;
  fichero_escritura f;
  f.i32(300);
  f.i32(10);
  for (int i = 0; i < 5; ++i) f.i32(1);
  f.f64(0.0);
  f.f64(0.0);
  f.i32(0);
  f.i32(0);
  f.i32(k_texto);
  f.i32(3);  // three lines, no run count before 400
  for (const char* l : {"ab", "c", "defg"}) escribe_cadena(f, l);
  escribe_tfont_fichero(f, tFont{"Arial", 7, 12, 0, 0, 0, 0});
  for (int32_t w : {1, -1, -1, -1}) f.i32(w);  // numero and three parents
  for (int i = 0; i < 4; ++i) f.f64(i);
  // definido, visible, subtipo (the line count again), color, colour source...
  for (int32_t w : {1, 1, 3, 0, -1, 0, 0, 0, 0, 2}) f.i32(w);
  int codigo = 0;
  elem* l = lee(f.datos, codigo);
  ASSERT_EQ(codigo, 1);
  ASSERT_NE(l, nullptr);
  texto* t = como<texto>(l);
  EXPECT_EQ(t->subtipo, 3);
  ASSERT_EQ(t->n_tramos, 1);
  EXPECT_EQ(t->tramos[0].n, 7 + 3);
  EXPECT_EQ(t->tramos[0].fuente.color, 7);
  descarta_lectura(l);
}

TEST_F(Ficheros, FicheroDeMacro) {
  documento_prueba doc;
  llena_documento_completo();
  const std::string ruta = ruta_de(dir, "m.MAC");
  ASSERT_EQ(guarda_macro(ruta, doc.d->macros[0]), 0);
  int32_t c[5] = {};
  EXPECT_EQ(tipo_fichero(ruta, c), fichero_macro);
  // A document is refused where only macros are taken.
  const std::string rdoc = ruta_de(dir, "d.ORV");
  ASSERT_EQ(guarda_documento(rdoc), 0);
  int codigo = 99;
  EXPECT_EQ(lee_fichero(rdoc, codigo, tipo_macro), nullptr);
  EXPECT_EQ(codigo, 0);
  // The macro goes into the first free slot (the third).
  elem* l = lee_fichero(ruta, codigo, tipo_macro);
  ASSERT_EQ(codigo, fichero_macro);
  EXPECT_EQ(longitud_lista(l), 2);
  EXPECT_EQ(doc.d->macros[2].nombre_macro, "Punto medio");
  EXPECT_EQ(doc.d->macros[2].n_lineas, 2);
  doc.d->macros[2].lista = l;
  // With 100 macros nothing more is taken and nothing changes.
  for (int i = 3; i < max_macros; ++i) doc.d->macros[i].lista = nuevo_de_tipo(k_punto_libre);
  EXPECT_EQ(lee_fichero(ruta, codigo, -1), nullptr);
  EXPECT_EQ(codigo, 0);
  EXPECT_EQ(doc.d->macros[100].lista, nullptr);
}

TEST_F(Ficheros, TrazaConNumeroInexistenteTerminaLaLista) {
  documento_prueba doc;
  fichero_escritura f;
  cabecera_documento(f, {77, 1});  // 77: no such element
  registro_punto(f, k_punto_libre, 1, -1, -1);
  int codigo = 0;
  elem* l = lee(f.datos, codigo);
  ASSERT_EQ(codigo, 1);
  EXPECT_EQ(doc.d->lista_trazas[0], nullptr);
  EXPECT_EQ(doc.d->lista_trazas[1], l);
  descarta_lectura(l);
}

// Numbers on file need not be 1, 2, 3 ...: a file with numbers anywhere in
// the 32-bit range, and with a number given twice, reads with every
// reference naming the first element that carries its number, and the list
// comes out numbered in order.
TEST_F(Ficheros, NumerosCualesquieraSeEnlazanConElPrimeroQueLosLleva) {
  documento_prueba doc;
  fichero_escritura f;
  cabecera_documento(f, {4});  // traced: the fourth element once renumbered
  registro_punto(f, k_punto_libre, 2000000000, -1, -1);
  registro_punto(f, k_punto_libre, -7, -1, -1);
  registro_punto(f, k_punto_libre, 5, -1, -1);
  registro_punto(f, k_punto_medio, 5, 2000000000, -7);
  registro_punto(f, k_segmento, INT32_MIN, 5, -7);
  registro_punto(f, k_punto_medio, 6, INT32_MIN, 5);  // a segment is not a point
  const std::string con_error = f.datos;
  int codigo = 99;
  EXPECT_EQ(lee(con_error, codigo), nullptr);
  EXPECT_EQ(codigo, fichero_no_valido);
  // -100 stands for no element when a list is linked: a parent named so
  // would be left empty, so the file is refused.
  {
    fichero_escritura g;
    cabecera_documento(g, {});
    registro_punto(g, k_punto_libre, -100, -1, -1);
    registro_punto(g, k_punto_libre, 1, -1, -1);
    registro_punto(g, k_punto_medio, 2, -100, 1);
    EXPECT_EQ(lee(g.datos, codigo), nullptr);
    EXPECT_EQ(codigo, fichero_no_valido);
  }

  f.datos.resize(con_error.size() - (4 + 48 + 40));
  elem* l = lee(f.datos, codigo);
  ASSERT_EQ(codigo, fichero_documento);
  auto v = elementos_de(l);
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[3]->padre1, v[0]);
  EXPECT_EQ(v[3]->padre2, v[1]);
  EXPECT_EQ(v[4]->padre1, v[2]);
  EXPECT_EQ(v[4]->padre2, v[1]);
  for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i]->numero, static_cast<int32_t>(i) + 1);
  EXPECT_EQ(doc.d->lista_trazas[0], v[3]);
  descarta_lectura(l);
}

TEST_F(Ficheros, VelocidadesDeVersion200SeMultiplicanPorCinco) {
  // Found by the fuzzer: a huge old speed overflowed when scaled.
  for (int32_t velocidad : {20, 21, 1040187391}) {
    documento_prueba doc;
    fichero_escritura f;
    f.i32(200);
    f.i32(1);
    for (int i = 0; i < 4; ++i) f.i32(1);
    f.f64(0.0);
    f.f64(0.0);
    f.i32(0);
    f.i32(1);
    for (int32_t w : {1, 1, 0, velocidad}) f.i32(w);
    int codigo = 99;
    EXPECT_EQ(lee(f.datos, codigo), nullptr);
    EXPECT_EQ(codigo, velocidad == 20 ? fichero_documento : fichero_no_valido) << velocidad;
    if (velocidad == 20) {
      EXPECT_EQ(doc.d->animaciones[0].velocidad, 100);
    }
    EXPECT_EQ(doc.d->animaciones[0].elemento, nullptr);
  }
}

const elem* ultimo_de(const elem* l) {
  while (l && l->sig) l = l->sig;
  return l;
}

// A rejected file leaves the document as it was; an accepted one is freed.
void prueba_entrada(const std::string& datos) {
  documento_prueba doc;
  doc.d->color_fondo = 0x123456;
  elem* marca = nuevo_de_tipo(k_punto_libre);
  doc.d->lista_trazas[0] = marca;
  int codigo = 99;
  elem* l = lee(datos, codigo);
  if (codigo == fichero_documento || codigo == fichero_macro) {
    // Whatever the reader takes in is a list the program could have built.
    EXPECT_EQ(comprueba_lista(l, ultimo_de(l)), "");
    descarta_lectura(l);
  } else {
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(doc.d->color_fondo, 0x123456);
    EXPECT_EQ(doc.d->lista_trazas[0], marca);
    EXPECT_EQ(doc.d->macros[0].lista, nullptr);
  }
  libera_elemento(marca);
}

std::string fichero_completo() {
  documento_prueba doc;
  llena_documento_completo();
  serializa_lista(doc.d->primero());
  QTemporaryDir dir;
  const std::string ruta = dir.filePath("c.ORV").toStdString();
  EXPECT_EQ(guarda_documento(ruta), 0);
  return lee_todo(QString::fromStdString(ruta));
}

TEST_F(Ficheros, CadaTruncamientoSeRechazaOSeLeeSinDano) {
  const std::string b = fichero_completo();
  int aceptados = 0;
  for (size_t n = 0; n < b.size(); ++n) {
    documento_prueba doc;
    int codigo = 99;
    elem* l = lee(b.substr(0, n), codigo);
    if (codigo == fichero_documento) {
      ++aceptados;
      descarta_lectura(l);
    } else {
      ASSERT_EQ(l, nullptr) << n;
      ASSERT_EQ(doc.d->macros[0].lista, nullptr) << n;
    }
  }
  // Cuts between records are documents with fewer elements.
  EXPECT_GT(aceptados, 10);
  EXPECT_LT(aceptados, static_cast<int>(b.size()) / 10);
}

TEST_F(Ficheros, BytesCambiadosAlAzarNoRompenNada) {
  const std::string b = fichero_completo();
  std::mt19937 azar(4101);
  for (int i = 0; i < 3000; ++i) {
    std::string c = b;
    const int cambios = 1 + static_cast<int>(azar() % 3);
    for (int k = 0; k < cambios; ++k) c[azar() % c.size()] = static_cast<char>(azar());
    prueba_entrada(c);
  }
}

TEST_F(Ficheros, ReferenciasIncoherentesSeRechazan) {
  // A perimeter whose parent is a point, and a segment that names a later
  // element: both would mislead the recomputation.
  documento_prueba doc;
  llena_documento_completo();
  auto v = elementos_de(doc.d->primero());
  for (elem* e : v)
    if (e->tipo == k_perimetro_poligono) e->padre1 = v[0];
  ASSERT_EQ(guarda_documento(ruta_de(dir, "mal.ORV")), 0);
  int codigo = 99;
  EXPECT_EQ(lee_fichero(ruta_de(dir, "mal.ORV"), codigo, -1), nullptr);
  EXPECT_EQ(codigo, 0);
  for (elem* e : v)
    if (e->tipo == k_perimetro_poligono) e->padre1 = nullptr;
  v[5]->padre2 = v.back();
  ASSERT_EQ(guarda_documento(ruta_de(dir, "mal.ORV")), 0);
  EXPECT_EQ(lee_fichero(ruta_de(dir, "mal.ORV"), codigo, -1), nullptr);
  EXPECT_EQ(codigo, 0);
}

TEST_F(Ficheros, SubelementosQueNoNombranASuDuenoSeRechazan) {
  // Each mutation leaves a sub-element whose owner slot names something
  // else, or whose point slot names the owner: the list checker refuses
  // such a list, so the reader must too.
  struct caso {
    const char* que;
    void (*cambia)(std::vector<elem*>& v, elem* e);
  } casos[] = {
      {"side owned by a point", [](std::vector<elem*>& v, elem* e) {
         if (e->tipo == k_poligono) como<poligono>(e)->lados[1].padre3 = v[0];
       }},
      {"side starting at its polygon", [](std::vector<elem*>&, elem* e) {
         if (e->tipo == k_poligono) como<poligono>(e)->lados[0].padre1 = e;
       }},
      {"axis owned by a point", [](std::vector<elem*>& v, elem* e) {
         if (e->tipo == k_ejes_coordenadas) como<ejes>(e)->eje_y->padre2 = v[0];
       }},
      {"value owned by a point", [](std::vector<elem*>& v, elem* e) {
         if (e->tipo == k_coordenadas_punto) como<coordenadas>(e)->coord_x->padre2 = v[0];
       }},
  };
  for (const caso& c : casos) {
    documento_prueba doc;
    llena_documento_completo();
    auto v = elementos_de(doc.d->primero());
    for (elem* e : v) c.cambia(v, e);
    ASSERT_EQ(guarda_documento(ruta_de(dir, "mal.ORV")), 0);
    int codigo = 99;
    elem* l = lee_fichero(ruta_de(dir, "mal.ORV"), codigo, -1);
    EXPECT_EQ(codigo, fichero_no_valido) << c.que;
    EXPECT_EQ(l, nullptr) << c.que;
    if (l) descarta_lectura(l);
  }
}

// Every file the project keeps (the test data and the reader's kept fuzzing
// seeds) is either refused or read into a sound list.
TEST_F(Ficheros, LoQueSeLeePasaElComprobadorDeListas) {
  QStringList rutas;
  for (const char* carpeta : {ORVA_FUENTES "/tests/datos", ORVA_FUENTES "/fuzz/semillas/lector"}) {
    QDir d(QString::fromUtf8(carpeta));
    for (const QString& n : d.entryList(QDir::Files)) rutas << d.filePath(n);
  }
  ASSERT_FALSE(rutas.isEmpty());
  {
    documento_prueba doc;
    llena_documento_completo();
    ASSERT_EQ(guarda_documento(ruta_de(dir, "completo.ORV")), 0);
  }
  rutas << dir.filePath("completo.ORV");
  for (const QString& r : rutas) {
    SCOPED_TRACE(r.toStdString());
    prueba_entrada(lee_todo(r));
  }
}

TEST_F(Ficheros, GuardarEnCarpetaSinPermisoDejaElFicheroAnterior) {
  documento_prueba doc;
  llena_documento_completo();
  const QString ruta = dir.filePath("viejo.ORV");
  escribe_todo(ruta, "contenido anterior");
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                    QFileDevice::ReadOther | QFileDevice::ExeOther));
  int r = -1;
  if (geteuid() != 0) {
    r = guarda_documento(ruta.toStdString());
  } else {
    // Root writes into any folder: the save runs as an unprivileged user.
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
      _exit(guarda_documento(ruta.toStdString()));
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    r = WEXITSTATUS(estado);
  }
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(lee_todo(ruta), "contenido anterior");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Ficheros, DiscoLlenoDejaElFicheroAnterior) {
  // A file-size limit makes every write past it fail, as a full disk does.
  documento_prueba doc;
  llena_documento_completo();
  const QString ruta = dir.filePath("viejo.ORV");
  escribe_todo(ruta, "contenido anterior");
  rlimit antes{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
  auto senal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit poco = antes;
  poco.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &poco), 0);
  const int r = guarda_documento(ruta.toStdString());
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, senal);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(lee_todo(ruta), "contenido anterior");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Ficheros, LoQueNoEsUnFicheroRegularNoEsValidoEnSeguida) {
  // Opening a FIFO for reading waits for a writer: the alarm ends a test
  // that blocks instead of letting it hang.
  const QString fifo = dir.filePath("tuberia.ORV");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("carpeta.ORV"));
  documento_prueba doc;
  for (const QString& r : {fifo, dir.filePath("carpeta.ORV")}) {
    SCOPED_TRACE(r.toStdString());
    alarm(20);
    int32_t c[5] = {};
    EXPECT_EQ(tipo_fichero(r.toStdString(), c), fichero_no_valido);
    int codigo = 99;
    EXPECT_EQ(lee_fichero(r.toStdString(), codigo, -1), nullptr);
    EXPECT_EQ(codigo, fichero_no_valido);
    alarm(0);
  }
  EXPECT_EQ(doc.d->primero(), nullptr);
}

TEST_F(Ficheros, NombresYMacrosLiberadas) {
  const QString ruta = dir.filePath("Mi Figura.ORV");
  escribe_todo(ruta, "x");
  EXPECT_EQ(nombre_fichero(ruta.toStdString()), "Mi Figura");
  EXPECT_EQ(nombre_fichero(dir.filePath("nada.ORV").toStdString()), "");
  documento_prueba doc;
  ganchos.rotulo_documento = [](int i) { return "Documento " + std::to_string(i + 1); };
  EXPECT_EQ(nombre_documento(doc.d), "Documento 1");
  ganchos.rotulo_documento = nullptr;
  llena_documento_completo();
  libera_macros_doc(doc.d);
  EXPECT_EQ(doc.d->macros[0].lista, nullptr);
  EXPECT_TRUE(doc.d->macros[0].lineas_macro.empty());
}

}  // namespace

namespace {

// A macro with no elements is dropped on reading; the document and every
// other macro are read, in order, and (under ASan) nothing leaks.
TEST(FicherosMacros, MacroSinElementosSeDescartaSola) {
  std::string base;
  macro llenas[2];
  {
    documento_prueba doc;
    llena_documento_completo();
    for (int i = 0; i < 2; ++i) std::swap(llenas[i], doc.d->macros[i]);
    QTemporaryDir dir;
    const QString ruta = dir.filePath("base.ORV");
    ASSERT_EQ(guarda_documento(ruta.toStdString()), 0);
    base = lee_todo(ruta);
    for (int i = 0; i < 2; ++i) std::swap(llenas[i], doc.d->macros[i]);
  }
  macro vacia;
  vacia.nombre_macro = "Vacia";
  vacia.n_lineas = 1;
  vacia.lineas_macro = {"sin elementos"};
  // Which macros follow the document's list, in order.
  struct caso {
    std::vector<int> orden;  // 0, 1 the full ones, -1 the empty one
    std::vector<std::string> quedan;
  } casos[] = {
      {{0, -1, 1}, {"Punto medio", "Longitud"}},
      {{-1, 0}, {"Punto medio"}},
      {{0, 1, -1}, {"Punto medio", "Longitud"}},
      {{-1}, {}},
      {{-1, -1, 1}, {"Longitud"}},
  };
  for (const caso& c : casos) {
    documento_prueba doc;
    llena_documento_completo();
    const int n_elementos = longitud_lista(doc.d->primero());
    fichero_escritura f;
    f.datos = base;
    for (int k : c.orden) {
      f.u32(marca_macro);
      ASSERT_EQ(escribe_macro(f, k < 0 ? vacia : doc.d->macros[k]), 0);
    }
    libera_macros_doc(doc.d);
    for (int i = 0; i < 2; ++i) doc.d->macros[i] = macro{};
    int codigo = 99;
    elem* l = lee(f.datos, codigo);
    ASSERT_EQ(codigo, fichero_documento) << c.orden.size();
    EXPECT_EQ(longitud_lista(l), n_elementos);
    size_t usadas = 0;
    while (usadas < max_macros && doc.d->macros[usadas].lista) ++usadas;
    ASSERT_EQ(usadas, c.quedan.size());
    for (size_t i = 0; i < usadas; ++i) EXPECT_EQ(doc.d->macros[i].nombre_macro, c.quedan[i]);
    EXPECT_EQ(doc.d->macros[usadas].lista, nullptr);
    descarta_lectura(l);
  }
}

// The document found by fuzzing whose first macro has no elements: the later
// macros used to be left unowned. It is read, and every macro it keeps is a
// used slot that the document frees.
TEST(FicherosFuzz, MacroSinElementosNoDejaMacrosSueltas) {
  documento_prueba doc;
  QFile f(QStringLiteral(ORVA_FUENTES "/tests/datos/macro_sin_elementos.orv"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  int codigo = -99;
  elem* l = lee(std::string(b.constData(), static_cast<size_t>(b.size())), codigo);
  ASSERT_EQ(codigo, fichero_documento);
  int usadas = 0;
  while (usadas < max_macros && doc.d->macros[usadas].lista) ++usadas;
  for (int i = usadas; i <= max_macros; ++i) EXPECT_EQ(doc.d->macros[i].lista, nullptr) << i;
  descarta_lectura(l);
}

}  // namespace
