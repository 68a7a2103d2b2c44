#pragma once

#include <QList>
#include <QString>

// Names and places the demo generator draws from.
namespace voved::dati {

struct Comune {
  const char* id;  // ISTAT code
  const char* nome;
  const char* provincia;
  const char* cap;
  const char* catastale;
};

const QList<Comune>& comuni();
const QList<QString>& cognomi();
const QList<QString>& nomiMaschili();
const QList<QString>& nomiFemminili();
const QList<QString>& vie();

}  // namespace voved::dati
