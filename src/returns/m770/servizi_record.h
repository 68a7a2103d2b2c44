#pragma once

// What the builders of records G and H use of the window's scan: the CUD reader of the current
// person, the test of a CUD section, the sums of CUD fields, the 770 formatter of a non-positional
// value and the control print. The window fills it before the scan; the builders only call it.

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

class Stampa_770;

// Codes of the CUD's groups.
inline const QString Gruppo_Fiscale = QStringLiteral("0001");
inline const QString Gruppo_Previdenziale = QStringLiteral("0002");
// The row key of the person's main CUD row.
inline const QString Chiave_Principale = QStringLiteral("0001");

struct Servizi_Record {
  // Leggi_Campo_Cud_Dipendente of the current person, with the model of the CUD: (type, not found
  // out, row key, group, field id, sub-field) -> the stored text ("NU" reads it as a number). A
  // missing row gives an empty text and not found 1.
  std::function<QString(const QString& tipo, int& nonTrovato, const QString& chiave, const QString& gruppo,
                        const QString& campo, const QString& sub)>
      Leggi_Campo_Cud;
  // Verifica_Se_Da_Trattare(section, first row, last row): 1 when the section adds up to 0.
  std::function<int(int sezione, int primo, int ultimo)> Verifica_Se_Da_Trattare;
  // Somma_Campi (and Verifica_Campi): adds to `totale` the CUD fields first..last of that
  // sub-field and group.
  std::function<void(int primo, int ultimo, const QString& sub, const QString& gruppo, double& totale)>
      Somma_Campi;
  // The 770 variant of Formatta_770 for a non-positional value (length 0, no rounding): the
  // formatted 16 characters, or empty when nothing is to be written; `resto` the continuation of a
  // longer text.
  std::function<QString(QString& valore, const QString& tipo, QString& resto)> Formatta;

  // The row key of the CUD reads (`Cod_Key2`); builders of repeated sections move it and set it
  // back to the main row.
  QString* Cod_Key2 = &chiave_;
  // "Rettifica i Campi obbligatori ": the builders correct the mandatory fields and list each
  // correction on the control print.
  bool Segnala_Err = false;
  // The open control print (with Segnala_Err), else null.
  Stampa_770* Stampa = nullptr;
  // The institute's INPDAP identification code (may be empty).
  QString Codice_Inpdap;
  // The fiscal year of the return.
  QString Anno_Denuncia = QStringLiteral("2013");

 private:
  QString chiave_ = Chiave_Principale;
};

// "Si è verificato un errore sul campo " + the field (leading blank) + " della Sub " + the name +
// ".L'elaboraz.ne riprende dal campo successivo:" LF CR number "-" description; critical icon.
void Errore_Sul_Campo(platform::Ambiente& ambiente, int campo, const QString& nomeSub,
                      const std::exception& e);
// The same for a procedure without field number: "Si è verificato un errore nella Sub " + the name...
void Errore_Nella_Sub(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& e);

// An amount of the CUD as stored ("1.234,50"): its value; an empty text is 0. A text that is not
// a number is an error (13).
double Importo_Cud(const QString& testo);

// Appends `valore` under the 8-character `codice`, formatted by `tipo`, with every continuation
// the formatter gives under the same code; `scrivibile` tells whether a value (the first one and
// each continuation) is to be written at all.
void Aggiungi_Formattato(const Servizi_Record& servizi, QString& record, const QString& codice,
                         QString valore, const QString& tipo,
                         const std::function<bool(const QString&)>& scrivibile);

}  // namespace returns::m770
