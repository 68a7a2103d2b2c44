/*
 * Sorts list lines and prints them page by page, or as a plain run of lines on a file. Apri must
 * come first: it sets the shared device state and leaves Cr at 0, so the first Stampa_Riga starts
 * a page. Chiudi_dispositivo ends the run, and its message depends on Conta_Record, which the
 * caller keeps.
 */
#include "payroll/central/pagine_cu.h"

#include "payroll/central/riga_lista_cu.h"
#include "platform/ambiente/ambiente.h"

#include <utility>

namespace payroll::cedolino_unico {

void Ordina_Lista(QStringList& righe) {
  namespace R = Riga_Lista_CU;
  const qsizetype n = righe.size();
  // Not stable: with names B, B, A the first exchange moves A to the front and the first B behind
  // the second. A library sort could change the printed order of equal names.
  for (qsizetype i = 0; i + 1 < n; ++i)
    for (qsizetype j = i + 1; j < n; ++j)
      if (QStringView(righe[i]).mid(R::Pos_Nome, R::Lun_Nome).compare(QStringView(righe[j]).mid(R::Pos_Nome, R::Lun_Nome)) > 0)
        righe.swapItemsAt(i, j);
}

Pagine_CU::Pagine_CU(platform::Ambiente& ambiente, QString titolo, QString separatore)
    : Br(std::move(separatore)), ambiente_(ambiente), titolo_(std::move(titolo)) {}

bool Pagine_CU::su_file() const {
  return output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_File;
}

int Pagine_CU::Apri(int tipoDispositivo, int lunghezzaRiga, int& risposta, output::Stampa_Finestra finestra) {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  d.Tipo_Dispositivo = tipoDispositivo;
  d.Separatore = Br;
  if (finestra.Titolo.isEmpty()) finestra.Titolo = titolo_;
  finestra.Continua_Su_Nuova_Pagina = true;
  Conta_Record = 0;
  Cr = 0;
  npag = 0;
  Primst = 0;
  Totali.fill(0);
  return output::Init_Dispositivo(ambiente_, lunghezzaRiga, risposta, finestra);
}

void Pagine_CU::Stampa_Riga(const QString& riga) {
  --Cr;
  if (Cr < 0) {
    if (!su_file()) {
      StampaIntestazione(Righe_Intestazione);
      // Counts the line about to go out: with 50 free lines Cr becomes 49, and the 51st line
      // starts the next page.
      --Cr;
    } else {
      // A file has no pages: only the caption line, once.
      Cr = -1;
      // Primst keeps the caption single even after forza_pagina, which on a file has no other
      // effect.
      if (Primst == 0) {
        Primst = 1;
        Output_Riga(Righe_Intestazione[6]);
      }
    }
  }
  Output_Riga(riga);
}

void Pagine_CU::StampaIntestazione(output::Righe_Intestazione& righe) {
  ++npag;
  // The number must be in the heading before Inizia_Pagina prints it.
  output::Numera_Foglio(righe[2], npag);
  Cr = output::Inizia_Pagina(ambiente_, righe, Primst, Br);
}

void Pagine_CU::Output_Riga(const QString& riga) {
  if (Br == QLatin1String("\t") && riga == Righe_Intestazione[5]) return;
  output::Scrive_Riga_Dispositivo(ambiente_, Br, riga);
}

bool Pagine_CU::Chiudi_dispositivo() {
  // Read before the close, so the choice of message does not depend on the device state left
  // afterwards.
  const int tipo = output::dispositivo(ambiente_).Tipo_Dispositivo;
  if (!output::Chiudi_Disp_Stampa(ambiente_, Br)) return false;
  if (tipo == output::Dispositivo_Video && Conta_Record > 0) return true;
  ambiente_.host().beep();
  ambiente_.host().messageBox(
      Conta_Record > 0 ? output::Testo_Fine_Elaborazione(ambiente_) : Messaggio_Nessun_Dato,
      platform::mb::Information, titolo_);
  return true;
}

}  // namespace payroll::cedolino_unico
