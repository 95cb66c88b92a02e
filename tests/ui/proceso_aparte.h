// One case of this test program run in a process of its own, with the
// environment given (a display scale, a screen): what a case needs that is
// set before the application starts. The case is a disabled one, which the
// ordinary runs leave out.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>

inline ::testing::AssertionResult caso_aparte(const QString& caso, const QProcessEnvironment& entorno) {
  QProcess hijo;
  // The child runs its one case whole: a share of a sharded run is this
  // process's, not the child's.
  QProcessEnvironment propio = entorno;
  for (const char* v : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
    propio.remove(QString::fromLatin1(v));
  hijo.setProcessEnvironment(propio);
  hijo.setProcessChannelMode(QProcess::MergedChannels);
  hijo.start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + caso});
  if (!hijo.waitForFinished(50000)) return ::testing::AssertionFailure() << "did not end";
  const QString salida = QString::fromLocal8Bit(hijo.readAll());
  if (hijo.exitStatus() != QProcess::NormalExit || hijo.exitCode() != 0 ||
      !salida.contains(QStringLiteral("[  PASSED  ] 1 test")))
    return ::testing::AssertionFailure() << salida.toStdString();
  return ::testing::AssertionSuccess();
}
