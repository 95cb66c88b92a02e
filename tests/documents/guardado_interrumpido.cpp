// Saves cut short, as by a crash or a power cut: the document save (what
// File > Save runs) and the settings save (what Options > Save options runs)
// in a child process killed with SIGKILL at each step of the writer, and at
// random moments of a run of saves. The target is always one of its two
// whole versions; where the file system makes files without a name, nothing
// is left beside it, but for a kill in the instant between the new file
// taking a name and its rename over the target.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <utility>
#include <unistd.h>
#include <vector>

#include "documento_prueba.h"
#include "documents/documentos.h"
#include "entorno_ajustes.h"
#include "kernel/memoria.h"
#include "platform/fichero_regular.h"
#include "platform/mapa_bits.h"
#include "rutas_prueba.h"

namespace {

// Where the child says which step of the writer it reached last: memory
// shared with the parent, which reads it after the kill.
int* ultimo_paso = nullptr;
constexpr int ningun_paso = -1;
paso_escritura paso_mortal = paso_escritura::abierto;

void anota_paso(paso_escritura p) { *ultimo_paso = static_cast<int>(p); }
void muere_en_paso(paso_escritura p) {
  if (p == paso_mortal) ::raise(SIGKILL);
}

// One of the program's saves, of either of two versions of what it saves.
struct guardado {
  const char* que;
  std::string carpeta, nombre;  // the target's folder and name there
  std::function<void(int)> pon;  // makes version 0 or 1 the one to save
  std::function<bool()> guarda;  // the program's own save
  std::string version[2];        // the bytes of each, once saved
  guardado(const char* q, std::string c, std::string n, std::function<void(int)> p, std::function<bool()> g)
      : que(q), carpeta(std::move(c)), nombre(std::move(n)), pon(std::move(p)), guarda(std::move(g)) {}
  std::string ruta() const { return carpeta + '/' + nombre; }
};

class GuardadoInterrumpido : public entorno_ajustes {
 protected:
  documento_prueba doc;
  QTemporaryDir carpeta_doc;
  std::vector<guardado> guardados;

  void SetUp() override {
    entorno_ajustes::SetUp();
    ultimo_paso = static_cast<int*>(::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(ultimo_paso, MAP_FAILED);
    // A document of some megabytes, whose save takes long enough to be cut
    // in the middle of its writing.
    llena_documento_completo();
    imagen* im = nuevo_imagen();
    im->tipo = k_bitmap;
    QImage q(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < q.height(); ++y)
      for (int x = 0; x < q.width(); ++x) q.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    im->bitmap->imagen() = q;
    doc.d->ultimo()->sig = im;
    doc.d->ultimo() = im;
    doc.d->ruta = QFile::encodeName(carpeta_doc.path()).toStdString() + "/figura.ORV";
    guardados.emplace_back("el documento", QFile::encodeName(carpeta_doc.path()).toStdString(), "figura.ORV",
                         [im](int v) { im->x = v ? 2.5 : 1.5; }, [this] { return guarda_doc(doc.d) == 1; });
    guardados.emplace_back("las opciones", QFile::encodeName(dir.path()).toStdString(), "orva.ini",
                         [this](int v) { datos->color_seleccion = v ? 0x123456 : 0x654321; },
                         [] { return guarda_opciones(0) == 1; });
    for (guardado& g : guardados) {
      for (int v : {1, 0}) {
        g.pon(v);
        ASSERT_TRUE(g.guarda()) << g.que;
        g.version[v] = rutas_prueba::lee_bytes(g.ruta());
      }
      ASSERT_NE(g.version[0], g.version[1]) << g.que;
      ASSERT_EQ(rutas_prueba::entradas(g.carpeta), std::vector<std::string>{g.nombre}) << g.que;
    }
  }
  void TearDown() override {
    ganchos_escritura = {};
    ::munmap(ultimo_paso, sizeof(int));
    ultimo_paso = nullptr;
  }

  // A child process that saves version 1, then 0, then 1... of g, once or
  // until it is killed.
  static pid_t lanza(const guardado& g, void (*gancho)(paso_escritura), bool una_vez) {
    *ultimo_paso = ningun_paso;
    const pid_t hijo = ::fork();
    if (hijo == 0) {
      ganchos_escritura.paso = gancho;
      for (int v = 1;; v ^= 1) {
        g.pon(v);
        g.guarda();
        if (una_vez) ::_exit(0);
      }
    }
    return hijo;
  }

  // What is left beside the target, removed once seen.
  static std::vector<std::string> al_lado(const guardado& g) {
    std::vector<std::string> r;
    for (const std::string& n : rutas_prueba::entradas(g.carpeta)) {
      if (n == g.nombre) continue;
      r.push_back(n);
      ::unlink((g.carpeta + '/' + n).c_str());
    }
    return r;
  }
};

// Killed at each step of the writer, from the temporary file just made to
// the new file in place: the old file up to the rename, the new one after
// it, and never anything beside.
TEST_F(GuardadoInterrumpido, UnGuardadoMuertoEnCadaPasoDejaElDestinoEnteroYNadaAlLado) {
  const paso_escritura pasos[] = {paso_escritura::abierto, paso_escritura::escrito, paso_escritura::enlace,
                                  paso_escritura::en_su_sitio};
  for (const guardado& g : guardados) {
    for (paso_escritura p : pasos) {
      SCOPED_TRACE(std::string(g.que) + ", paso " + std::to_string(static_cast<int>(p)));
      g.pon(0);
      ASSERT_TRUE(g.guarda());
      paso_mortal = p;
      const pid_t hijo = lanza(g, muere_en_paso, true);
      ASSERT_GT(hijo, 0);
      int estado = 0;
      ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
      EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the step was never reached: " << estado;
      EXPECT_EQ(rutas_prueba::lee_bytes(g.ruta()) == g.version[1], p == paso_escritura::en_su_sitio);
      EXPECT_EQ(rutas_prueba::lee_bytes(g.ruta()) == g.version[0], p != paso_escritura::en_su_sitio);
      EXPECT_EQ(al_lado(g), std::vector<std::string>{});
    }
  }
}

// Killed at random moments of a run of saves, with a temporary file without
// a name and, as on a file system that has none, with a named one: the
// target is whole every time; without a name, nothing is left beside it
// but for a kill between the naming and the rename. Most kills fall while
// the temporary file is being written, where a named one stands beside the
// target.
class GuardadoAlAzar : public GuardadoInterrumpido, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(GuardadoAlAzar, UnGuardadoMuertoAlAzarDejaElDestinoEnteroYNadaAlLado) {
  constexpr int pruebas = 60;
  const guardado& g = guardados[static_cast<size_t>(std::get<0>(GetParam()))];
  const bool solo_con_nombre = std::get<1>(GetParam());
  ganchos_escritura.solo_con_nombre = solo_con_nombre;
  std::mt19937 azar(81);
  // How long one save takes here: the kills fall within the first three.
  const auto antes = std::chrono::steady_clock::now();
  for (int v : {1, 0}) {
    g.pon(v);
    ASSERT_TRUE(g.guarda());
  }
  const auto uno = (std::chrono::steady_clock::now() - antes) / 2;
  std::uniform_int_distribution<long long> espera(0, std::chrono::duration_cast<std::chrono::microseconds>(uno).count() * 3);
  int viejo = 0, nuevo = 0, roto = 0, dejados = 0, al_nombrar = 0, escribiendo = 0;
  for (int i = 0; i < pruebas; ++i) {
    const pid_t hijo = lanza(g, anota_paso, false);
    ASSERT_GT(hijo, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(espera(azar)));
    ::kill(hijo, SIGKILL);
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    const std::string hay = rutas_prueba::lee_bytes(g.ruta());
    (hay == g.version[0] ? viejo : hay == g.version[1] ? nuevo : roto)++;
    const int paso = *ultimo_paso;
    if (paso == static_cast<int>(paso_escritura::abierto)) ++escribiendo;
    if (!al_lado(g).empty()) (paso == static_cast<int>(paso_escritura::enlace) ? al_nombrar : dejados)++;
  }
  std::printf("%s, %s: %d trials, %d whole (%d old, %d new), %d broken, %d killed while writing, "
              "%d with a file left beside (%d of them between the naming and the rename)\n",
              g.que, solo_con_nombre ? "named temporary file" : "temporary file without a name", pruebas,
              viejo + nuevo, viejo, nuevo, roto, escribiendo, dejados + al_nombrar, al_nombrar);
  EXPECT_EQ(roto, 0);
  EXPECT_GE(escribiendo, pruebas / 12) << "too few kills fell in the writing";
  if (!solo_con_nombre) {
    EXPECT_EQ(dejados, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Guardados, GuardadoAlAzar, ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& i) {
                           return std::string(std::get<0>(i.param) == 0 ? "Documento" : "Opciones") +
                                  (std::get<1>(i.param) ? "ConNombre" : "SinNombre");
                         });

}  // namespace
