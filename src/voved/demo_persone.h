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

// A person of the given name, sex and birth, born in `nascita` and living there, with the tax code
// that goes with them.
Persona personaFissa(const QString& cognome, const QString& nome, QChar sesso, const QDate& natoIl,
                     const dati::Comune& nascita);

// The columns of a staff record that say who `p` is: sex, birth date and municipality, tax code.
QList<QPair<QString, QVariant>> anagraficaDipendente(const Persona& p);

// The municipality of the demo whose host id is `id`.
const dati::Comune& comuneDemo(const char* id);

struct Contesto;

// Stores `p` as the staff member `id` (a teacher when `docente`, else ATA; not outside the
// administration, not suspended), with the columns `altri` besides, and counts him.
void inserisciDipendente(Contesto& c, const QString& id, const Persona& p, bool docente,
                         const QList<QPair<QString, QVariant>>& altri = {});

}  // namespace voved::demo
