#pragma once

// What of the accessory-pay return stands by itself: the file's name, its lines,
// the amounts as written, the withholdings and qualifications read for a liquidation, and the
// writer that makes the file whole or not at all.

#include "returns/monthly/elementi_xml.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QFile;

namespace platform {
class Ambiente;
class Host;
}  // namespace platform

namespace returns::accessori {

// The attribute kind of the list of positions: <N TipoListaPosPA="V">.
inline constexpr int Tag_Tipo_Lista = 8;

// One line of the file: `Ind_El` TABs and the tag of kind `Tp_El` (0 to 8) of the element `Cod_El`
// names in section `Tp_Tb`; empty when the element has no name; the indentation alone for a kind
// outside 0 to 8.
void Crea_Riga_Emens(const monthly::Vocabolario_Emens& vocabolario, int Tp_Tb, const QString& Cod_El, int Tp_El,
                     int Ind_El, const QString& Val_El, QString& Riga_El);

// "UniEmensInd_CA_" + month + "_" + year, for a past period "_" + past year and, with a past month,
// "_" + past month, then ".xml", under `Path_Files` + "UniEMensInd\". Months are list positions.
QString Nome_File_Dma(const QString& Path_Files, int Mese_Indice, const QString& Anno, bool Pregresse,
                      const QString& Anno_Pre, int Mese_Pre_Indice);

// An amount as the return and the print write it: rounded to cents, "," before two decimals, no
// grouping, "-" in front when negative ("1234,50", "0,75", "-12,00").
QString Importo_Testo(double importo);

// The three INPDAP codes (18 characters) of VOVED qualification `Qualifica`, compared as it stands;
// false, and `Terna` unchanged, for a qualification of no group.
bool Leggi_Id_Qualifica(const QString& Qualifica, QString& Terna);

// The code the appointment type takes of a triple: characters 13-18 for "R01" and "N08", 1-6 for
// "N01", 7-12 otherwise.
QString Codice_Per_Nomina(const QString& Terna, const QString& Tipo_Nomina);

// The key of one liquidation.
struct Liquidazione {
  QString Dipendente;
  QString Anno;
  QString Mese;
  QString Istituto;
  QString Struttura;
};

// Adds the withholdings of the liquidation to slots 1-4 (1/2 pension, codes 1 and 10; 3/4 credit
// fund, codes 6 and 20): rows in order of code; the contributions of the rows of one slot add up,
// the taxable amount is the largest among them; a row whose two contributions add up to 0 is passed
// over. A row that cannot be read is told and the next one read.
void Leggi_Ritenute(platform::Ambiente& ambiente, const Liquidazione& liquidazione, std::array<double, 5>& Importo);

// The writer of a run's file: every line goes into the final name + ".tmp", through one file kept
// open, with "Riprova"/"Annulla" on a full, protected or missing disk. After a write that failed
// (given up, or an error of another kind, told) the writer takes no more lines: the run then
// discards the temporary file and tells that the file was not made.
class Uscita_Xml {
 public:
  // `finale`: the native path of the file the run makes; `titolo` the title of the messages.
  Uscita_Xml(platform::Host& host, const QString& titolo, const QString& finale);
  ~Uscita_Xml();
  Uscita_Xml(const Uscita_Xml&) = delete;
  Uscita_Xml& operator=(const Uscita_Xml&) = delete;

  const QString& finale() const { return finale_; }
  QString temporaneo() const;
  bool guasto() const { return guasto_; }

  // Appends the lines, each closed by CR LF, in the Windows code page.
  void scrivi(const QStringList& righe);
  // Closes the temporary file and puts it in place of the final one. False, with the temporary
  // file gone and the older file as it was, when it cannot be done.
  bool metti_a_posto();
  // Closes and removes the temporary file.
  void scarta();

 private:
  void apri();

  platform::Host& host_;
  QString titolo_;
  QString finale_;
  std::unique_ptr<QFile> file_;
  bool guasto_ = false;
};

}  // namespace returns::accessori
