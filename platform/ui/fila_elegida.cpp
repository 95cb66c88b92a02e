#include "platform/ui/fila_elegida.h"

#include <QItemSelectionModel>

namespace plataforma {

int fila_elegida(const QListWidget* lista) {
  const QList<QListWidgetItem*> elegidas = lista->selectedItems();
  return elegidas.isEmpty() ? -1 : lista->row(elegidas.front());
}

void al_elegir_fila(QListWidget* lista, QObject* contexto, std::function<void()> f) {
  QObject::connect(lista, &QListWidget::itemSelectionChanged, contexto, std::move(f));
}

void sin_fila_elegida(QListWidget* lista) {
  // Through the view, which then knows that no row is wanted: a current
  // index cleared on the selection model alone is made again on the focus.
  lista->setCurrentIndex(QModelIndex());
  lista->clearSelection();
}

}  // namespace plataforma
