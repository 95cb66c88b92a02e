// Replays the kept inputs of a fuzz target without libFuzzer: every file
// named, or found in a folder named, goes through the target once. The
// ordinary and sanitizer test runs use it, so that each fault a fuzzer once
// found stays mended.
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

int repite(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(ruta));
    return 1;
  }
  const QByteArray b = f.readAll();
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), static_cast<size_t>(b.size()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  int fallos = 0, n = 0;
  for (int i = 1; i < argc; ++i) {
    const QFileInfo info(QString::fromLocal8Bit(argv[i]));
    if (info.isDir()) {
      const QDir dir(info.filePath());
      for (const QString& nombre : dir.entryList(QDir::Files, QDir::Name)) {
        fallos += repite(dir.filePath(nombre));
        ++n;
      }
    } else {
      fallos += repite(info.filePath());
      ++n;
    }
  }
  std::printf("%d inputs replayed\n", n);
  return fallos == 0 && n > 0 ? 0 : 1;
}
