// The status bar of the main window: three sunken panels of fixed widths
// (never narrower than their texts), the last one taking the rest of the bar.
#pragma once

#include <QString>
#include <QWidget>

class QSizeGrip;

class barra_estado : public QWidget {
  Q_OBJECT

 public:
  explicit barra_estado(QWidget* parent);

  static constexpr int num_paneles = 3;
  QString panel(int i) const { return (i >= 0 && i < num_paneles) ? textos_[i] : QString(); }
  void pon_panel(int i, const QString& t);
  // A panel's width: its layout width, widened to fit its text in the bar's font.
  int ancho_panel(int i) const;
  // The size grip in the bar's lower right corner, shown or hidden.
  void pon_agarre(bool visible);
  QSizeGrip* agarre() const { return agarre_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QSizeGrip* agarre_ = nullptr;
  QString textos_[num_paneles];
  int anchos_[num_paneles] = {31, 33, 500};
};
