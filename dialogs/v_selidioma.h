// The language chooser: a list of the language names, OK and Cancel. OK
// (modal result 1) only with a row chosen; Esc or Cancel give 2.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <string>

class TV_selidioma : public QDialog {
  Q_OBJECT

 public:
  explicit TV_selidioma(QWidget* owner = nullptr);

  QListWidget* ListBox1;
  QPushButton* Button1;  // "OK"
  QPushButton* Button2;  // "Cancel"

  void Button1Click();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  // The caption bar asks for no close box. A desktop that draws one all the
  // same (openbox draws its buttons whatever a window asks) gets Cancel
  // from it, as Esc gives: a close box that did nothing would be a trap.
  void closeEvent(QCloseEvent* e) override;

 private:
  bool fila_elegida() const;
};

// The chooser while it is open; null otherwise.
extern TV_selidioma* V_selidioma;

// Asks for the language. With no language file shows 1014 and gives an
// empty name (*sin_ficheros set to 1); Cancel also gives an empty name.
std::string elige_idioma(QWidget* padre, int* sin_ficheros = nullptr);
// The language menu item: asks, then loads the choice. With no language
// files it shows 1014 and the program goes on; a language that cannot be
// loaded leaves the texts as they were, its name kept all the same. Chosen
// or not, the tool returns to the move tool with its button.
void orden_idioma(QWidget* padre);
