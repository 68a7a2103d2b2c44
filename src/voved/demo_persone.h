#pragma once

#include "voved/casuale.h"
#include "voved/demo_dati.h"

#include <QChar>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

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

struct Contesto;

// Stores `p` as the staff member `id` (a teacher when `docente`, else ATA; not outside the
// administration, not suspended), with the columns `altri` besides, and counts him.
void inserisciDipendente(Contesto& c, const QString& id, const Persona& p, bool docente,
                         const QList<QPair<QString, QVariant>>& altri = {});

}  // namespace voved::demo
