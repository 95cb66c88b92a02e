// A relative path made absolute against a given folder goes where the
// system would take it from that folder, its bytes kept.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rutas.h"

namespace {

TEST(Rutas, UnaRutaRelativaVaDondeLaLlevariaElSistemaDesdeLaCarpeta) {
  QTemporaryDir dir;
  const std::string r = QFileInfo(dir.path()).canonicalFilePath().toStdString();
  for (const char* c : {"/a", "/a/sub", "/b", "/b/dentro"}) ASSERT_EQ(::mkdir((r + c).c_str(), 0700), 0);
  // a/enlace leads into b/dentro: its ".." is b, not a.
  ASSERT_EQ(::symlink((r + "/b/dentro").c_str(), (r + "/a/enlace").c_str()), 0);
  struct caso {
    std::string ruta, carpeta, esperada;
  };
  const caso casos[] = {
      {"fig.ORV", r + "/a", r + "/a/fig.ORV"},
      {"fig.ORV", r + "/a/", r + "/a/fig.ORV"},
      {"./fig.ORV", r + "/a", r + "/a/fig.ORV"},
      {"sub/../fig.ORV", r + "/a", r + "/a/fig.ORV"},
      {"../../b/fig.ORV", r + "/a/sub", r + "/b/fig.ORV"},
      {"enlace/../fig.ORV", r + "/a", r + "/b/fig.ORV"},
      {"mal\xff\xfe.ORV", r + "/a", r + "/a/mal\xff\xfe.ORV"},
      {"sub", r + "/a", r + "/a/sub"},
      {"sub/..", r + "/a", r + "/a"},
      // A folder that is not there is taken by its text.
      {"no/hay/../fig.ORV", r + "/a", r + "/a/no/fig.ORV"},
      // An absolute path, and any path with no folder known, as it is.
      {"/x/./y/../fig.ORV", r + "/a", "/x/./y/../fig.ORV"},
      {"fig.ORV", "", "fig.ORV"},
      {"", r + "/a", ""},
  };
  for (const caso& c : casos)
    EXPECT_EQ(plataforma::ruta_absoluta_en(c.ruta, c.carpeta), c.esperada) << c.ruta << " in " << c.carpeta;
}

}  // namespace
