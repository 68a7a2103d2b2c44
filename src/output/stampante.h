#pragma once

#include "platform/printer/printer.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Ambiente;
}

namespace output {

// Where the chosen printer is kept in the local settings: section "STAMPANTE", key "Printer".
inline const QString Sezione_Scelta_Stampante = QStringLiteral("STAMPANTE");
inline const QString Chiave_Stampante = QStringLiteral("Printer");

// The print settings of one printer, kept in its own section of the local settings.
struct Parametri_Stampante {
  int Lunghezza_Pagina = 66;
  int Lunghezza_Pagina_O = 48;
  int Top = 0;
  int Bottom = 0;
  QString Font_Normale = QStringLiteral("Courier New");
  QString Font_Compresso = QStringLiteral("Courier New");
  bool Grassetto = false;
  QString Tipo_Carattere = QStringLiteral("c");
  QString Orientamento = QStringLiteral("1");

  bool operator==(const Parametri_Stampante&) const = default;
};

// The fixed-pitch families a printer section may name: 132 columns at 7 points fit the page only
// with them.
QStringList Font_Passo_Fisso();

// The name of a printer's settings section, which is also the value of "STAMPANTE"/"Printer":
// device name, driver name and port joined by "," ("Segreteria,CUPS,Segreteria", "PDF,PDF,FILE").
QString Sezione_Stampante(const platform::PrinterInfo& stampante);
// The queue name, " su " and where it stands ("CUPS" when the system does not say); the PDF
// printer is "PDF su FILE".
QString Descrizione_Stampante(const platform::PrinterInfo& stampante);
// The installed printer whose section name is `chiave` (device, driver and port all equal).
std::optional<platform::PrinterInfo> Stampante_Installata(platform::Ambiente& env, const QString& chiave,
                                                          int* indice = nullptr);

// A printer's section of the local settings; defaults for what is missing or unusable.
Parametri_Stampante Leggi_Parametri_Stampante(platform::Ambiente& env, const QString& sezione);
// Writes it; false when a key could not be written (already reported to the person).
bool Scrive_Parametri_Stampante(platform::Ambiente& env, const QString& sezione,
                                const Parametri_Stampante& parametri);
// Makes them the device's: page lengths, margins, fonts, character kind, orientation; the printer
// takes the orientation and the font of the kind.
void Applica_Parametri_Stampante(platform::Ambiente& env, const Parametri_Stampante& parametri);

// The printer a choice proposes in `stampanti`: `corrente` while it is installed, else the system's
// default, else the first (-1 for an empty list).
int Stampante_Proposta(const QList<platform::PrinterInfo>& stampanti, const platform::PrinterInfo& corrente);

// Makes the printer of the local settings the current one, showing Frmlstamp first (when `Chiedi`)
// when none is set or it is not installed; with nothing chosen, a current printer that is no longer
// installed gives way to the system's default. The first time in a run, or when the printer changed
// so, also applies its section. Gives the printer's section name and puts its description into
// Descrizione.
QString Imposta_Stampante(platform::Ambiente& env, QString& Descrizione, bool Chiedi = true);

// The "Imposta" button of a report window: Frmlstamp to choose the printer and its settings, then
// the chosen printer made the current one (Imposta_Stampante). Gives its description for the
// window's printer label.
QString Scegli_Stampante(platform::Ambiente& env);

}  // namespace output
