// Each control of a window carries the name it has in the window's class as
// its objectName, the name accessibility tools and tests find it by:
//   ORVA_NOMBRA(Edit1, UpDown1, Label1);
// names the three controls "Edit1", "UpDown1" and "Label1". The names are
// written once, as the members themselves.
#pragma once

#include <QObject>
#include <QString>
#include <initializer_list>

namespace plataforma {

// nombres: the controls' names separated by commas, as the macro spells them.
inline void nombra_controles(const char* nombres, std::initializer_list<QObject*> controles) {
  const QStringList lista = QString::fromLatin1(nombres).split(QLatin1Char(','));
  qsizetype i = 0;
  for (QObject* c : controles) {
    if (c && i < lista.size()) c->setObjectName(lista[i].trimmed());
    ++i;
  }
}

}  // namespace plataforma

#define ORVA_NOMBRA(...) ::plataforma::nombra_controles(#__VA_ARGS__, {__VA_ARGS__})
