#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace payroll::cedolino_unico {

// The fixed-column line of one row of a list, as the list box shows it. Positions count from 0.
namespace Riga_Lista_CU {
inline constexpr int Pos_Numero = 0;
inline constexpr int Lun_Numero = 3;
inline constexpr int Pos_Nome = 4;
inline constexpr int Lun_Nome = 26;
inline constexpr int Pos_Colonna_1 = 31;  // column k (1 to 8) at Pos_Colonna_1 + 8 * (k - 1)
inline constexpr int Passo_Colonne = 8;
inline constexpr int Lun_Colonna = 7;
inline constexpr int Colonne = 8;
inline constexpr int Pos_Importo = 95;
inline constexpr int Lun_Importo = 8;
inline constexpr int Pos_Codice = 104;
inline constexpr int Lun_Codice = 16;
inline constexpr int Pos_Nota = 121;
// In a supply-teacher row the note is the service reference: the holiday days at its 125th to
// 129th characters, the six salary columns at its 59th to 124th.
inline constexpr int Pos_Giorni_Ferie_Nota = 124;
inline constexpr int Lun_Giorni_Ferie = 5;
inline constexpr int Pos_Colonne_Nota = 58;
inline constexpr int Lun_Colonna_Nota = 10;
inline constexpr int Colonne_Nota = 6;
// The separators that a blanked line keeps.
inline constexpr int Separatori[] = {3, 30, 38, 46, 54, 62, 70, 78, 86, 94, 103};

// The beneficiary of a row that is not a coded employee.
inline const QString Codice_Non_Codificato = QStringLiteral("99999");
inline const QString Nome_Non_Codificato = QStringLiteral("Dip. non codificato ");

// The values of one row, as the input row holds them.
struct Valori {
  QString numero;
  QString nome;
  std::array<QString, Colonne> quantita;
  QString importo;
  QString codice;
  QString nota;
  QString giorni_ferie;  // read back only
};

// The amount as the line holds it: a text longer than its field loses its "." grouping.
QString Importo_In_Riga(const QString& importo);
// False when even without grouping the amount does not fit its field.
bool Importo_Ammesso(const QString& importo);

// The line of a row.
QString Componi(const Valori& v);
// A line read back: the fields trimmed, the note as it stands.
Valori Leggi(const QString& riga);
// The line blanked: its number and its length kept, its separators in place, the rest blank.
QString Cancella(const QString& riga);
// A blanked line (no beneficiary code).
bool Vuota(const QString& riga);
// The number of the row added after `righe_presenti` lines.
QString Numero_Nuova_Riga(int righe_presenti);

}  // namespace Riga_Lista_CU

// The amount of a row: the sum of unit value times quantity over the eight columns, each product
// rounded to cents; a text that does not read counts as 0. A sum of 0 keeps `importo_attuale`.
QString Calcola_Importo(const std::array<QString, 8>& quantita, const std::array<QString, 8>& valori_unitari,
                        const QString& importo_attuale);

// The total of the lines that name a beneficiary.
double Totale_Righe(const QStringList& righe);

// Totale_Righe of a list that grows at its end, kept from one total to the next: the lines summed
// before are only compared, the new ones read and added after them in the same order, so the total
// is the one Totale_Righe gives. A line changed or gone sums the list again from its first.
class Somma_Righe_CU {
 public:
  double totale(const QStringList& righe);
  // The same over `quante` lines, line i given by `riga(i)`: the lines of a list box, compared one by
  // one instead of copied into a list for every total.
  template <class Riga>
  double totale(qsizetype quante, const Riga& riga) {
    qsizetype uguali = 0;
    while (uguali < sommate_.size() && uguali < quante && stessaRiga(riga(uguali), sommate_.at(uguali)))
      ++uguali;
    if (uguali < sommate_.size()) ricomincia();
    for (qsizetype i = sommate_.size(); i < quante; ++i) aggiungi(riga(i));
    return totaleArrotondato();
  }

 private:
  // A line kept unchanged shares its text with the one summed: equal at once.
  static bool stessaRiga(const QString& riga, const QString& sommata) {
    return (riga.constData() == sommata.constData() && riga.size() == sommata.size()) || riga == sommata;
  }
  void ricomincia();
  void aggiungi(const QString& riga);
  double totaleArrotondato() const;

  QStringList sommate_;
  double somma_ = 0;
};

// A total or an availability as the 12-character display fields show it; a number too wide for
// them is written plain, never as asterisks.
QString Testo_Totale(double valore);

// A supply-teacher row scaled by the percentage of the salary: each quantity becomes its share
// and the amount the sum of the shares.
void Scala_Per_Percentuale(std::array<QString, 8>& quantita, QString& importo, double percentuale);

// The service reference of a supply-teacher row with its six salary columns rewritten from the
// quantities, as far as the text reaches; a reference shorter than the columns stays as it is.
QString Aggiorna_Nota_Stipendio(const QString& nota, const std::array<QString, 8>& quantita);

}  // namespace payroll::cedolino_unico
