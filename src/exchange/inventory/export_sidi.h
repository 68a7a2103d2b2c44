#pragma once

// One run of the export of an inventory to SIDI: the checks of the selections, the question about
// the files already in the folder, the loop over the goods with its filter, and the nine files,
// written under temporary names and put in place together at the end of the run.

#include "exchange/inventory/parametri_sidi.h"

#include <QChar>
#include <QString>

#include <functional>

namespace platform {
class Ambiente;
}

namespace exchange::inventory {

// What the window gives the run.
struct Selezione_Sidi {
  Parametri_Fornitura parametri;  // the folder ends with its separator
  QChar br = QLatin1Char('|');    // the separator of every line
  QString voceScuola;             // the chosen entries of the lists ("" for none or the empty one)
  QString voceInventario;
  QString voceCategoria;
  QString voceUbicazione;
  QString anno = QStringLiteral("9999");  // Anno_Sel; set to "9999" when a number range is given
  QString daN, adN, proId;
  int tipo = 1;  // 0 "Tutti", 1 "In Carico", 2 "Scaricati", 3 "Passati altro Inv."
  bool escludiBeni = true;
  bool pilota = false;
  QString dataStampa;  // the export date as the box shows it
  QString titolo = QStringLiteral("EXPORT INVENTARIO VERSO SIDI");
  std::function<void(const QString&)> pannello;
};

// Where the window puts the focus after the run.
enum class Fuoco_Sidi { Nessuno, Da_N, Scuola_Sel, CmdOk };

struct Esito_Sidi {
  bool eseguito = false;  // the nine files were put in place
  qint32 beni = 0;        // PrRiga: the goods handed to the writers
  Fuoco_Sidi fuoco = Fuoco_Sidi::Nessuno;
};

// The whole run of "&OK", with its questions and its end message.
Esito_Sidi Esegui_Export_Sidi(platform::Ambiente& ambiente, Selezione_Sidi& s);

// The end message of a run that exported `beni` goods into `cartella`.
QString Testo_Fine_Export_Sidi(qint32 beni, const QString& cartella);

}  // namespace exchange::inventory
