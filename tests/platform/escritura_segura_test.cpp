// The safe writer as it runs with a temporary file without a name and, as on
// a file system that has none, with a named one: every outcome it tells
// apart, the permissions of what it leaves, a link written through, and
// nothing left beside the target whatever the outcome.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/fichero_regular.h"
#include "rutas_prueba.h"

namespace {

using rutas_prueba::entradas;
using rutas_prueba::escribe_bytes;
using rutas_prueba::lee_bytes;

struct con_nombre_o_sin {
  explicit con_nombre_o_sin(bool solo_con_nombre) { ganchos_escritura.solo_con_nombre = solo_con_nombre; }
  ~con_nombre_o_sin() { ganchos_escritura.solo_con_nombre = false; }
};

// The write run as an unprivileged user when the test runs as root, who may
// write anywhere: in a child process that may still reach its own entries
// in /proc, as any user's program may.
fin_escritura escribe_sin_privilegios(const std::string& ruta, const std::function<bool(QFile&)>& contenido) {
  if (geteuid() != 0) return escribe_fichero_seguro(ruta, contenido);
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
    ::prctl(PR_SET_DUMPABLE, 1);
    ::_exit(static_cast<int>(escribe_fichero_seguro(ruta, contenido)));
  }
  int estado = 0;
  if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado)) return fin_escritura::fallido;
  return static_cast<fin_escritura>(WEXITSTATUS(estado));
}

class EscrituraSegura : public ::testing::TestWithParam<bool> {
 protected:
  QTemporaryDir dir;
  std::string carpeta = QFile::encodeName(dir.path()).toStdString();
  std::string en(const char* nombre) const { return carpeta + '/' + nombre; }
  // The unprivileged user of the refusals must reach the cases' folders.
  void SetUp() override { ASSERT_EQ(::chmod(carpeta.c_str(), 0755), 0); }
};

std::function<bool(QFile&)> escribe(const std::string& datos, int* llamadas = nullptr) {
  return [datos, llamadas](QFile& f) {
    if (llamadas) ++*llamadas;
    return f.write(datos.data(), static_cast<qint64>(datos.size())) == static_cast<qint64>(datos.size());
  };
}

TEST_P(EscrituraSegura, UnFicheroNuevoOSustituidoTieneSusPermisosYNadaQuedaAlLado) {
  con_nombre_o_sin modo(GetParam());
  const mode_t mascara = ::umask(027);
  struct caso {
    const char* que;
    bool existe;
    mode_t antes, despues;
  };
  for (const caso& c : {caso{"nuevo", false, 0, 0640}, caso{"sustituido", true, 0604, 0604}}) {
    SCOPED_TRACE(c.que);
    const std::string ruta = en("figura.ORV");
    ::unlink(ruta.c_str());
    if (c.existe) {
      ASSERT_TRUE(escribe_bytes(ruta, "la figura anterior"));
      ASSERT_EQ(::chmod(ruta.c_str(), c.antes), 0);
    }
    EXPECT_EQ(escribe_fichero_seguro(ruta, escribe("la figura nueva")), fin_escritura::escrito);
    EXPECT_EQ(lee_bytes(ruta), "la figura nueva");
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.despues);
    EXPECT_EQ(entradas(carpeta), std::vector<std::string>{"figura.ORV"});
  }
  ::umask(mascara);
}

TEST_P(EscrituraSegura, UnEnlaceSeEscribeAtravesYSigueSiendoEnlace) {
  con_nombre_o_sin modo(GetParam());
  ASSERT_EQ(::mkdir(en("real").c_str(), 0700), 0);
  ASSERT_TRUE(escribe_bytes(en("real/figura.ORV"), "la figura anterior"));
  ASSERT_EQ(::symlink("real/figura.ORV", en("enlace.ORV").c_str()), 0);
  EXPECT_EQ(escribe_fichero_seguro(en("enlace.ORV"), escribe("la figura nueva")), fin_escritura::escrito);
  struct stat l {};
  ASSERT_EQ(::lstat(en("enlace.ORV").c_str(), &l), 0);
  EXPECT_TRUE(S_ISLNK(l.st_mode));
  EXPECT_EQ(lee_bytes(en("real/figura.ORV")), "la figura nueva");
  EXPECT_EQ(entradas(carpeta), (std::vector<std::string>{"enlace.ORV", "real"}));
  EXPECT_EQ(entradas(en("real")), std::vector<std::string>{"figura.ORV"});
}

// Every write that does not end with the file in place: the old file, or
// what stands there, as it was, and nothing beside it.
TEST_P(EscrituraSegura, LoQueNoSeEscribeDejaElDestinoComoEstabaYNadaAlLado) {
  con_nombre_o_sin modo(GetParam());
  struct caso {
    const char* que;
    fin_escritura fin;
    bool llamado;  // whether the content was asked for
  };
  const caso casos[] = {
      {"una FIFO", fin_escritura::rechazado, false},
      {"un contenido que falla", fin_escritura::fallido, true},
      {"un fichero de solo lectura", fin_escritura::solo_lectura, false},
      {"una carpeta sin permiso", fin_escritura::sin_permiso, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    const std::string sub = en(c.que);
    ASSERT_EQ(::mkdir(sub.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(sub.c_str(), 0777), 0);
    const std::string ruta = sub + "/figura.ORV";
    if (c.fin == fin_escritura::rechazado) {
      ASSERT_EQ(::mkfifo(ruta.c_str(), 0600), 0);
    } else {
      ASSERT_TRUE(escribe_bytes(ruta, "la figura anterior"));
    }
    if (c.fin == fin_escritura::solo_lectura) {
      ASSERT_EQ(::chmod(ruta.c_str(), 0444), 0);
    }
    if (c.fin == fin_escritura::sin_permiso) {
      ASSERT_EQ(::chmod(sub.c_str(), 0555), 0);
    }
    int llamadas = 0;
    fin_escritura fin;
    if (c.fin == fin_escritura::fallido) {
      fin = escribe_fichero_seguro(ruta, [&llamadas](QFile& f) {
        ++llamadas;
        f.write("la figura a medias");
        return false;
      });
    } else if (c.fin == fin_escritura::rechazado) {
      fin = escribe_fichero_seguro(ruta, escribe("la figura nueva", &llamadas));
    } else {
      // In a child process, which counts no calls: the outcome says enough.
      fin = escribe_sin_privilegios(ruta, escribe("la figura nueva"));
    }
    EXPECT_EQ(static_cast<int>(fin), static_cast<int>(c.fin));
    if (c.fin != fin_escritura::solo_lectura && c.fin != fin_escritura::sin_permiso) {
      EXPECT_EQ(llamadas > 0, c.llamado);
    }
    struct stat st {};
    ASSERT_EQ(::lstat(ruta.c_str(), &st), 0);
    if (c.fin == fin_escritura::rechazado) {
      EXPECT_TRUE(S_ISFIFO(st.st_mode));
    } else {
      EXPECT_EQ(lee_bytes(ruta), "la figura anterior");
    }
    EXPECT_EQ(entradas(sub), std::vector<std::string>{"figura.ORV"});
    ::chmod(sub.c_str(), 0777);
  }
}

INSTANTIATE_TEST_SUITE_P(Temporal, EscrituraSegura, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? std::string("ConNombre") : std::string("SinNombre");
                         });

}  // namespace
