#pragma once

#include "attendance/parametri_presenze.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

// The lines of the draft listings ("Brogliaccio") of the three attendance code tables, as the
// windows hand them to the output device; `br` is the field separator the person chose.
namespace attendance {

struct Tracciato_Listino {
  QString titolo;       // line 4 of the header, followed by the print date
  QString riga;         // the rule line
  QString didascalia;   // the caption line
  QString vuota;        // the blank caption line
  QString file;         // the proposed file name
};

const Tracciato_Listino& Listino_Moduli();          // 107 characters
const Tracciato_Listino& Listino_Giustificativi();  // 73 characters
const Tracciato_Listino& Listino_Sedi();            // 132 characters

// The names of the weekdays 1 (Sunday) to 7, as the module editor labels them.
QString Nome_Giorno(int giorno);

// A number with one leading blank when it is not negative, as the listings write numbers.
QString Numero_Listino(long numero);

// The seven lines of every module of the site, in the order the database gives the modules.
// Failures throw platform::Errore.
QStringList Righe_Listino_Moduli(platform::Ambiente& ambiente, const QString& sede, QChar br);
// The seven lines of one module from its stored header.
QStringList Righe_Modulo(platform::Ambiente& ambiente, const QString& sede, const Riga_Memorizzata& testata, QChar br);

// One line per justification code of the category "1" and order "SS".
QStringList Righe_Listino_Giustificativi(platform::Ambiente& ambiente, QChar br);
QString Riga_Giustificativo(const Riga_Memorizzata& codice, QChar br);

// One line per terminal site, with the names of its referents.
QStringList Righe_Listino_Sedi(platform::Ambiente& ambiente, QChar br);
QString Riga_Sede(platform::Ambiente& ambiente, const Riga_Memorizzata& sede, QChar br);

}  // namespace attendance
