#pragma once

// The employee scan of the 770 jobs: for each person that passes the run's selections, the CUD
// becomes a record G (employees) or H (self-employed) stored in the LOG file of the job.

#include "returns/m770/cud_dipendente.h"
#include "returns/m770/parametri_770.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

// The operations of the scan that the other units of the 770 window provide; each takes the
// record text by reference. An operation left empty does nothing.
struct Operazioni_Scansione {
  std::function<void(QString&)> Prepara_Record_G_Annotazioni;
  std::function<void(QString&)> Prepara_Record_G_Familiari;
  std::function<void(QString&)> Prepara_Record_G_Parte_C_Sez2;
  std::function<void(QString&)> Prepara_Record_G_Parte_C_Inpdap;
  // Starts record H; leaves the text empty when the person has nothing to declare.
  std::function<void(QString&)> Prepara_Record_H_Anagrafe;
  std::function<void(QString&)> Prepara_Record_H_Compensi;
  // Stores the record text as the person's record of the month in the LOG file of the job; false
  // when it could not be stored (the writer has told why): the scan then stops.
  std::function<bool(QString&)> Scrive_Record_Temporanei;
  // Shows the text of the status panel.
  std::function<void(const QString&)> Mostra_Pannello;
  // One line of the control print.
  std::function<void(const QString&)> Stampa_Riga;
};

// Elenco_Righe of the window: column p (0 to 2) and row f (0 to 50); part C section 1 keeps field
// f of INPS position p in cell (p, f).
using Elenco_Righe_770 = std::array<std::array<QString, 51>, 3>;

// What the scan reads and keeps of the 770 window while a job runs.
struct Scansione_770 {
  Cud_Dipendente Cud;                // the person in hand and the address of the CUD rows
  bool Dipendenti = true;            // Tipo_Lav(0): records G; else records H
  bool Pilota = false;               // "Scegli i Dipendenti da elab."
  bool Segnala_Err = false;          // "Rettifica i Campi obbligatori "
  bool Integra_Inps = false;         // "Integra Dati Prev.li Inps"
  QString Br = QStringLiteral("|");  // the field separator of the prints
  QString Riga_Chiusura;             // Righe_Intestazione(5), the rule line that closes a person's block
  QString Titolo;                    // the window's caption
  int PrRiga = 0;                    // persons treated in the run
  QString Pannello;                  // the text of the status panel

  // The year's parameters (part C section 1 reads the INPS positions, the ordinary-pay liquidation
  // codes, the flag that proposes the INPS dialog and the INPS withholding code).
  Parametri_770 Parametri;

  // The window's own shared cells of part C section 1 and its dialog.
  Elenco_Righe_770 Elenco_Righe;
  std::array<double, 3> Imponibili_Inps{};  // (1) ordinary pay, (2) the rest
  QString Valore_Lista;
  int Modo_Chiamata = 0;

  Operazioni_Scansione Operazioni;
};

// Examines the person in hand (Cud positioned by the caller, `Fine` 0): nothing happens without a
// CUD; in piloted mode the person is asked about; the record is built and stored. `Fine` becomes
// 2 when the scan must stop (Cancel to the question, "&Fine" in the INPS dialog, a record that
// cannot be stored).
void EsaminaRecord(platform::Ambiente& ambiente, Scansione_770& s, int& Fine);

// Appends part A of record G, the personal data of the CUD.
void Prepara_Record_G_Parte_A(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga);

}  // namespace returns::m770
