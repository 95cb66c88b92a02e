// The pages of the PDF files the print tests print, read back: a field of
// pdfinfo's, and page 1 rendered to pixels by poppler.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

// pdfinfo's field of a file, e.g. "Pages".
inline QString info_pdf(const QString& pdf, const char* campo) {
  QProcess pr;
  pr.start(QStringLiteral("pdfinfo"), {pdf});
  if (!pr.waitForFinished(30000)) return {};
  const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(QLatin1String(campo)),
                              QRegularExpression::MultilineOption);
  return re.match(QString::fromLocal8Bit(pr.readAllStandardOutput())).captured(1).trimmed();
}

// Page 1 of a file rendered by poppler at `ppp` pixels per inch (10 per
// millimetre unless told), through the image file base + ".png". Unsmoothed,
// a pixel is inked when the shape covers it and a hairline is a line of
// whole pixels, as a printer's dots are; smoothed, a hairline is a faint
// grey.
inline QImage pagina_pdf(const QString& pdf, const QString& base, double ppp = 254, bool suave = true) {
  QProcess pr;
  QStringList args{QStringLiteral("-r"), QString::number(ppp, 'g', 12), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1")};
  if (!suave)
    args << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector") << QStringLiteral("no");
  args << QStringLiteral("-png") << QStringLiteral("-singlefile") << pdf << base;
  pr.start(QStringLiteral("pdftoppm"), args);
  if (!pr.waitForFinished(60000)) return {};
  return QImage(base + QStringLiteral(".png"));
}
