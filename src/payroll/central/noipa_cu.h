#pragma once

#include "returns/monthly/elementi_xml.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace platform {
class Ambiente;
}

namespace payroll::cedolino_unico {

// Tag kinds of the NoiPA lines: the three of the monthly returns and the list's own opening.
inline constexpr int Tag_Xml_Apertura = 0;  // <N>
inline constexpr int Tag_Xml_Valore = 1;    // <N>V</N>
inline constexpr int Tag_Xml_Chiusura = 2;  // </N>
inline constexpr int Tag_Xml_Elenco = 3;    // <N prg_elenco="1">

// A value as the NoiPA file carries it: "&", "<" and ">" escaped, an accented letter written as its
// letter followed by "'", any other character outside printable ASCII a blank.
QString Valore_Xml_CU(const QString& valore);

// One line of a NoiPA file: 8 blanks per level and the tag of `tipo` for the element that `codice`
// names in section `sezione` of the vocabulary. An element without a name gives an empty line.
QString Crea_Riga_XML(const returns::monthly::Vocabolario_Emens& vocabolario, int sezione, const QString& codice,
                      int tipo, int livello, const QString& valore = {});

// The NoiPA qualification of a supply-teacher row's code ("K1" gives "KT01"); empty for a code
// outside the table.
QString Converte_Qualifica_CU(const QString& qualifica);

// An amount as the file writes it: the number of the text with a point and two decimals, its sign
// kept ("1.234,5" gives "1234.50", "-80" gives "-80.00"); 0, and a text that is no number, "0.00".
QString Formatta_Importo_XML(const QString& importo);

// The item codes of the six fixed salary columns of a supply-teacher row.
inline const std::array<QString, 6> Codici_Voci_Stipendio{QStringLiteral("0001"), QStringLiteral("0750"),
                                                           QStringLiteral("0888"), QStringLiteral("0002"),
                                                           QStringLiteral("0560"), QStringLiteral("0102")};

// The header of the list as the file carries it.
struct Testata_NoiPA {
  bool stipendi = false;
  QString cod_ente, uff_resp, uff_serv;  // the parameter record
  QString capitolo, piano, compenso, nome_file, oggetto, tp_tass, cod_sottoc;
  QString dt_inizio, dt_fine;  // as the date boxes show them
  QString des_col7, des_col8;  // the item codes of the two free columns (run mode "S")
  QString totale;              // the list total as shown
  long elementi = 0;           // the entry count
};

// One row: the tax code of the beneficiary (empty for one not in the employee table), the eight
// quantities, the amount and the note (in run mode "S" the appointment reference).
struct Riga_NoiPA {
  QString codice_fiscale;
  std::array<QString, 8> quantita;
  QString importo;
  QString nota;
};

// The file of one list for the central payroll. Its lines are made in memory; `chiudi` writes them
// whole under a temporary name in the folder and only then puts the file in place of an older one
// of that name, so a file given up or failed never looks complete and an older one stays as it was.
class File_NoiPA {
 public:
  // `qualifica_errata` is told the rows whose qualification has no NoiPA code, once per row.
  File_NoiPA(const returns::monthly::Vocabolario_Emens& vocabolario, std::function<void(int riga)> qualifica_errata = {});

  // The opening lines of the header.
  void apri(const Testata_NoiPA& testata);
  // The lines of one row.
  void riga(const Riga_NoiPA& r);
  // The closing lines, then the file written as `percorso` (native). False when the person gave it
  // up on a disk fault (nothing is left of it); throws platform::Errore on any other failure, the
  // temporary file removed.
  bool chiudi(platform::Ambiente& ambiente, const QString& titolo, const QString& percorso);
  // Forgets the lines: nothing is written.
  void annulla();

  // The lines made so far, each without its CR LF.
  const QStringList& righe() const { return righe_; }
  // The file's bytes: every line followed by CR LF.
  QByteArray contenuto() const;

 private:
  void scrivi(const QString& codice, int tipo, int livello, const QString& valore = {});

  const returns::monthly::Vocabolario_Emens& vocabolario_;
  std::function<void(int)> qualifica_errata_;
  Testata_NoiPA testata_;
  int sezione_ = returns::monthly::Tabella_Cu_Accessori;
  int righe_scritte_ = 0;
  QStringList righe_;
};

// The folder of the parameter record with a "\" at its end, as the file's name is joined to it.
QString Cartella_NoiPA(const QString& cartella);

}  // namespace payroll::cedolino_unico
