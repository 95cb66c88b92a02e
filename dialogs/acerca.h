// The about box: the program's texts and two links over a background
// picture, the version of the operating system and the physical memory.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <string>

// The version text the box shows: the system's name, " Version ", the first
// two numbers of its kernel's release, then the rest of the release as the
// build (" (Build 0-18-amd64)"), left out when there is none.
std::string texto_version_sistema(const std::string& nombre, const std::string& nucleo);
// The same text for the system the program runs on.
std::string texto_version_sistema();
// The available and the total physical memory, in whole KB, in the words of
// the Spanish interface or of any other (Windows-1252).
std::string texto_memoria(uint64_t disponible_bytes, uint64_t total_bytes, bool espanol);
// texto_memoria for this machine and the interface's language.
std::string texto_memoria();

// When set (by tests), a link is handed to the hook instead of the desktop.
extern std::function<void(const QUrl&)> respuesta_enlace;

class TAcerca : public QDialog {
  Q_OBJECT

 public:
  explicit TAcerca(QWidget* owner);

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Image2;
  QLabel* Lab_version;
  QLabel* Lab_memoria;
  QPushButton* Button1;
  QImage Image3;  // the background picture

  void Label7Click();
  void Label9Click();
  void ajusta_a_textos();

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
};

extern TAcerca* Acerca;
