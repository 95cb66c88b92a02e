// The documents kept as fuzzing seeds are real documents: each one reads, so
// that the fuzzers start from files past the reader's first checks.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "documento_prueba.h"
#include "documents/ficheros.h"
#include "kernel/memoria.h"

TEST(SemillasFuzz, CadaDocumentoGuardadoSeLee) {
  const QDir dir(QStringLiteral(ORVA_FUENTES "/fuzz/semillas/lector"));
  const QStringList nombres = dir.entryList(QDir::Files);
  ASSERT_GE(nombres.size(), 5);
  for (const QString& n : nombres) {
    QFile f(dir.filePath(n));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    documento_prueba doc;
    int codigo = 0;
    elem* l = lee_fichero_memoria(b.constData(), static_cast<size_t>(b.size()), codigo, -1);
    const bool es_macro = n.endsWith(QStringLiteral(".MAC"));
    EXPECT_EQ(codigo, es_macro ? fichero_macro : fichero_documento) << n.toStdString();
    if (es_macro) doc.d->macros[0].lista = l;
    else libera_lista_elementos(l);
  }
}
