#pragma once

#include "voved/casuale.h"
#include "voved/demo_dati.h"

#include <QChar>
#include <QDate>
#include <QString>

namespace voved::demo {

// A person drawn at random: name, sex, birth and residence, with a consistent tax code.
struct Persona {
  QString cognome;
  QString nome;
  QChar sesso;
  QDate nascita;
  const dati::Comune* comuneNascita = nullptr;
  const dati::Comune* comuneResidenza = nullptr;
  QString indirizzo;
  QString codiceFiscale;
  QString telefono;
};

Persona nuovaPersona(Casuale& casuale, const QDate& natoDa, const QDate& natoA);

}  // namespace voved::demo
