#pragma once

// The listing "Prospetto Dettagli TFR": one line per detail row handled by the generation, with its
// page headings on the printer and the preview, or the caption line and the rows in a file.

#include "output/impaginazione.h"
#include "payroll/tfr_details/generazione_tfr.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <vector>

namespace platform {
class Ambiente;
}

namespace payroll::tfr_details {

// The fixed columns of the listing, two digits each, in print order.
inline const QString Campi_Prospetto_Tfr = QStringLiteral("170003040520062108091011121314181923");
// The widths the listing always prints with, by column code.
inline const QString Lunghezze_Prospetto_Tfr =
    QStringLiteral("02101010100205151310090908080815150402020405100202");

// The caption of a column code ("" for a code outside the catalogue).
QString Titolo_Colonna_Tfr(int codice);

// What the headings show of the run's choices.
struct Selezioni_Prospetto {
  QString Id_Scuola;  // first four characters of the chosen school entry; empty: none chosen
  QString Cod_Mec_Scuola;
  QString Cod_Fis_Scuola;
  QString Da_Data;
  QString A_Data;
  QString Qualifica;  // the chosen entries, empty when none
  QString Tipo_Nomina;
};

class Prospetto_Tfr {
 public:
  explicit Prospetto_Tfr(platform::Ambiente& ambiente);

  // The stored width string of the key "Dett___TFR", read into the widths (which the window then
  // replaces with the listing's own).
  void leggi_Parametri_Area();
  // The listing's built-in widths.
  void Imposta_Lunghezze_Predefinite();

  // The headings of a run on the device already chosen (Tipo_Dispositivo); asks nothing when the
  // rule is 132 wide.
  void PreparaIntestazione(const Selezioni_Prospetto& selezioni);
  // A new run: page and flags from the start.
  void Inizia_Corsa();
  // The employee's pages: his name after the title, and his first line starts a page.
  void Inizia_Dipendente(const QString& Nominativo);

  // The line of one row handled (read back from the table outside a simulation), then printed.
  void RigaDiStampa_da_TFR(const Riga_Prospetto& r);
  // The line of a row's values, without printing it.
  QString Riga_Di(const Riga_Prospetto& r, const Valori_Prospetto& riga);

  void Stampa_Riga(QString riga);

  std::array<int, 40> Lunghezze_Area_1{};
  output::Righe_Intestazione Righe_Intestazione{};
  QString Br = QStringLiteral("|");
  int Pos_Dip = 0;
  int Cr = 0;
  int npag = 0;
  int Primst = 0;
  int StampatoQualcosa = 0;

 private:
  QString scuola(const QString& id);
  void StampaIntestazione();
  // The value a cell of a row is made of (invalid for a cell made of nothing).
  static QVariant chiaveCella(int codice, const Riga_Prospetto& r, const Valori_Prospetto& riga);

  // The cell made last at each place of the line, and the value it was made of (in a simulation or
  // not), with the widths it was made to: most rows repeat most values of the row before.
  struct Cella_Fatta {
    bool valida = false;
    bool simula = false;
    QVariant valore;
    QString testo;
  };
  std::vector<Cella_Fatta> celleFatte_;
  std::array<int, 40> larghezzeFatte_{};

  platform::Ambiente& ambiente_;
};

}  // namespace payroll::tfr_details
