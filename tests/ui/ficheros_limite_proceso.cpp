// A save beyond the process's file-size limit, in a process set up as the
// program's main() sets itself up.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "documento_prueba.h"
#include "documents/ficheros.h"
#include "mainwindow/arranque.h"

namespace {

TEST(FicherosLimites, UnaEscrituraMasAllaDelLimiteDeTamanoFallaSinTerminarElPrograma) {
  // A child process set up as main() sets up the program, under a 512-byte
  // file-size limit: the save fails with its error and the old file stays;
  // the process goes on (SIGXFSZ would have ended it).
  documento_prueba doc;
  llena_documento_completo();
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("limite.orv"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("contenido anterior");
  }
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    prepara_proceso();
    rlimit poco{};
    getrlimit(RLIMIT_FSIZE, &poco);
    poco.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &poco);
    const int r = guarda_documento(ruta.toStdString());
    ::_exit(r == 1 ? 0 : 3);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  EXPECT_FALSE(WIFSIGNALED(estado)) << "signal " << WTERMSIG(estado);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("contenido anterior"));
}

}  // namespace
