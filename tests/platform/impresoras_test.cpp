// The printer list: the system's queues, then always the PDF file printer,
// and what choosing the PDF file printer does to a printer.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <clocale>
#include <cstring>

#include "platform/impresoras.h"

namespace {

// The print system as a test says it is, put back at the end.
struct colas_prueba {
  colas_prueba(QStringList colas, QString defecto) {
    plataforma::colas_del_sistema = [colas] { return colas; };
    plataforma::cola_por_defecto = [defecto] { return defecto; };
  }
  ~colas_prueba() {
    plataforma::colas_del_sistema = nullptr;
    plataforma::cola_por_defecto = nullptr;
  }
};

TEST(Impresoras, LaImpresoraPdfEstaSiempreDetrasDeLasColasDelSistema) {
  struct caso {
    QStringList colas;
    QString defecto;
    std::vector<QString> lista;  // the queues' names; "" for the PDF file printer
    QString elegida;             // the default; "" for the PDF file printer
  };
  const caso casos[] = {
      {{}, {}, {""}, ""},
      {{"oficina", "aula"}, "aula", {"oficina", "aula", ""}, "aula"},
      // A default the system no longer lists is no printer to print on.
      {{"oficina"}, "retirada", {"oficina", ""}, ""},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.colas.join(',').toStdString());
    colas_prueba sistema(c.colas, c.defecto);
    std::vector<QString> nombres;
    for (const auto& i : plataforma::impresoras_disponibles()) {
      EXPECT_EQ(i.pdf, i.nombre.isEmpty());
      nombres.push_back(i.nombre);
    }
    EXPECT_EQ(nombres, c.lista);
    const plataforma::impresora_disponible d = plataforma::impresora_por_defecto();
    EXPECT_EQ(d.pdf, c.elegida.isEmpty());
    EXPECT_EQ(d.nombre, c.elegida);
  }
}

TEST(Impresoras, ElPapelDelIdiomaEsElDeLcPaper) {
  const char* lc = std::setlocale(LC_PAPER, nullptr);
  ASSERT_NE(lc, nullptr);
  // The C locale's paper is A4, as glibc defines it.
  if (std::strcmp(lc, "C") == 0 || std::strncmp(lc, "C.", 2) == 0 || std::strcmp(lc, "POSIX") == 0) {
    EXPECT_TRUE(plataforma::papel_del_idioma().isEquivalentTo(QPageSize(QPageSize::A4)));
  }
  EXPECT_TRUE(plataforma::papel_del_idioma().isValid());
  // The PDF file printer offers the locale's paper among its own.
  bool esta = false;
  for (const QPageSize& s : plataforma::papeles_de({QString(), true}))
    esta = esta || s.isEquivalentTo(plataforma::papel_del_idioma());
  EXPECT_TRUE(esta);
}

TEST(Impresoras, LaImpresoraPdfEmpiezaConElPapelDelIdiomaYSinFichero) {
  colas_prueba sistema({}, {});
  QPrinter p(QPrinter::HighResolution);
  p.setPageSize(QPageSize(QPageSize::A5));
  p.setPageOrientation(QPageLayout::Landscape);
  ASSERT_TRUE(plataforma::pon_impresora(p, {QString(), true}));
  EXPECT_TRUE(plataforma::imprime_a_pdf(p));
  EXPECT_TRUE(p.pageLayout().pageSize().isEquivalentTo(plataforma::papel_del_idioma()));
  EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_TRUE(p.outputFileName().isEmpty());
  EXPECT_TRUE(plataforma::impresora_de(p).pdf);
  // A queue the system does not have cannot be chosen; the printer stays.
  EXPECT_FALSE(plataforma::pon_impresora(p, {QStringLiteral("inexistente"), false}));
  EXPECT_TRUE(plataforma::imprime_a_pdf(p));
}

}  // namespace
