#pragma once

// The CUD of the person in hand, as VOVED keeps it in tb_sti_st_mod: the reader of one field, the
// sums over a range of fields and the test that tells whether a section holds any amount. Every
// builder of records G and H reads the CUD through these.

#include <QHash>
#include <QString>
#include <QVariant>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

// The person whose CUD is read and the address of the CUD rows, as the scan holds them.
struct Cud_Dipendente {
  QString Anno_Sel;   // the fiscal year of the CUD, "2013"
  QString Id_Scuola;  // the school that released it (fs_stm_key)
  QString Mese;       // the month of release, "01" to "12"
  // The current row of the staff table.
  QString Dip_Id;                               // fs_dip_id
  QString Cognome;                              // fs_dip_cogn
  QString Nome;                                 // fs_dip_nome
  QString Cod_Modulo = QStringLiteral("0002");  // the CUD model
  // The row key of the section being read: "0001" the main row, "000" + one digit a repeated
  // section. A reader of a repeated section sets it back to "0001" before it returns.
  QString Cod_Key2 = QStringLiteral("0001");

  // Positions on another person: the rows kept for the one before are forgotten.
  void Nuovo_Dipendente(const QString& id, const QString& cognome, const QString& nome);

  // The person's CUD rows, read with one query the first time a field is asked and kept for
  // that person only (by row key, model, group, field id and sub-field; Null kept apart).
  struct Righe {
    QString Chiave;  // person, year, school and month they were read for
    QHash<QString, QVariant> Valori;
  };
  Righe Lette;
};

// Reads one CUD field of the person in hand. `Non_Trovato` is 1 (value empty) when the CUD has no
// such row, else 0. The value is fs_stm_cam_s as stored; with `Tipo` "NU" a value that is not
// blank is read as an Italian number ("1.234,50", "0012") and given back with "," decimals and no
// grouping ("1234,5", "12"). A fault (a Null value, a number that is none, a query that fails) is
// told with the common message and the value is what was read so far, with `Non_Trovato` 0.
void Leggi_Campo_Cud_Dipendente(platform::Ambiente& ambiente, Cud_Dipendente& cud, const QString& Tipo,
                                int& Non_Trovato, const QString& Key2, const QString& Modulo,
                                const QString& Gruppo, const QString& Id_Campo, const QString& Sub,
                                QString& Valore);

// Adds to `Totale` (not reset) the amounts of the CUD fields `Primo` to `Ultimo` of `Gruppo` and
// `Sub` under the current row key. A missing field adds nothing; a field whose value is no number
// is told and adds nothing. The two differ only in the name their messages quote.
void Verifica_Campi(platform::Ambiente& ambiente, Cud_Dipendente& cud, int Primo, int Ultimo,
                    const QString& Sub, const QString& Gruppo, double& Totale);
void Somma_Campi(platform::Ambiente& ambiente, Cud_Dipendente& cud, int Primo, int Ultimo, const QString& Sub,
                 const QString& Gruppo, double& Totale);

// `Salta` 1 when the amounts of CUD section `Sezione` add up to exactly 0: 1 the fiscal part,
// 2 the INPS data, 3 part C section 2, 4 the INPDAP rows `Prima` to `Ultima`, 9 all four (rows 1
// to 3 for INPDAP as the scan asks). Any other section always answers 1.
void Verifica_Se_Da_Trattare(platform::Ambiente& ambiente, Cud_Dipendente& cud, int Sezione, int Prima,
                             int Ultima, int& Salta);

}  // namespace returns::m770
