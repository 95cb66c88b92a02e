/*
 * Two stacked arrow buttons both feed paso, which parses the associated field's text, adds or
 * subtracts Increment and writes the clamped result back, keeping no value of its own.
 */
#include "platform/ui/flechas.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>


namespace plataforma {

TUpDown::TUpDown(QLineEdit* asociado, QWidget* padre) : QWidget(padre), Associate(asociado) {
  B_arriba = new QToolButton(this);
  B_arriba->setArrowType(Qt::UpArrow);
  B_abajo = new QToolButton(this);
  B_abajo->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {B_arriba, B_abajo}) {
    b->setAutoRepeat(true);
    // Clicking an arrow leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(16, 11);
  }
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  capa->addWidget(B_arriba);
  capa->addWidget(B_abajo);
  connect(B_arriba, &QToolButton::clicked, this, [this] { paso(1); });
  connect(B_abajo, &QToolButton::clicked, this, [this] { paso(-1); });
}

void TUpDown::paso(int sentido) {
  if (!Associate) return;
  bool leido = false;
  const qlonglong v = Associate->text().trimmed().toLongLong(&leido);
  // With the default limits and Increment 5, 98 stepped up makes 103 and is written as 100.
  int64_t nuevo = leido ? static_cast<int64_t>(v) + static_cast<int64_t>(sentido) * Increment : Min;
  nuevo = std::clamp<int64_t>(nuevo, Min, Max);
  Associate->setText(QString::number(nuevo));
}

}  // namespace plataforma
