#pragma once

// The first two records of the yearly withholding-tax file: A, the header of the supply, and B,
// the frontispiece of the return (the declarant, its head, the auditors who sign, the counts of
// declarations).

#include <QString>

#include <functional>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

// The lookups the two records make, one for each field that needs it (so a lookup that fails tells
// it for each such field). The window fills them with its own lookups.
struct Letture_Frontespizio {
  // A column of the principal institute's row: 0 type and name, 2 fiscal code, 3 phone, 4 fax,
  // 5 e-mail, 6 address, 7 post code, 8 municipality.
  std::function<QString(int Selettore)> Istituto;
  // A column of the head of institute's row: 0 fiscal code, 1 surname, 2 first name, 3 sex, 4 date
  // of birth ("dd/mm/yyyy"), 5 and 6 municipality of birth, 11 phone.
  std::function<QString(int Selettore)> Capo;
  // A column of a municipality: 1 name, 2 province, 5 cadastral code; empty for an empty code.
  std::function<QString(const QString& Codice, int Tipo)> Comune;
  // The digits of a text, the rest left out.
  std::function<QString(const QString& Testo)> Solo_Cifre;
};

// What the two records take from the window and the year's parameters.
struct Dati_Frontespizio {
  QString Cod_Fis_Brondal;      // the software producer's fiscal code
  QString Codice_Ateco;         // the institute's ATECO code
  QString Data_Carica;          // the day the head took office, "dd/mm/yyyy"
  QString Cod_Fis_Dicastero;    // the fiscal code of the ministry the school belongs to
  bool Correttiva = false;      // "Dichiarazione Correttiva nei termini"
  bool Firma_Dich = false;      // "Firma del dichiarante"
  bool Firma_Rev = false;       // "Firma Incaricati controllo"
  QString CF_Revisore[2];       // the auditors' fiscal codes
  QString Tp_Revisore;          // the auditors' subject type
};

// The complete record A (1900 characters): "A", "77S14" at 16, "06" at 21, the institute's fiscal
// code at 23-38, zeros at 522-529, "A" at 1898, CR LF.
QString Genera_Record_A(platform::Ambiente& ambiente, const Letture_Frontespizio& Letture);

// The complete record B (1900 characters), the counts of declarations at 798 and 806 as zeros.
QString Genera_Record_B(platform::Ambiente& ambiente, const Letture_Frontespizio& Letture,
                        const Dati_Frontespizio& Dati);

// Writes the counts of declarations into record B: the employees' at 798-805, the self-employed's
// at 806-813.
void Scrivi_Conteggi_Record_B(platform::Ambiente& ambiente, QString& Record_B, int Dichiarazioni_G,
                              int Dichiarazioni_H);

}  // namespace returns::m770
