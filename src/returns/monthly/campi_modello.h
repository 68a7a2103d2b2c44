#pragma once

// One field of an employee's CUD (tb_sti_st_mod) or UniEmens data (tb_sti_st_mod_eme), and the
// UniEmens day fields built on it.

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <utility>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The eleven key columns of a model-table row.
struct Chiave_Modello {
  QString Dipendente;  // fs_stm_dip_id
  QString Key;         // fs_stm_key, the institute code
  QString Anno;        // fs_stm_anno
  QString Anno_Sel;    // fs_stm_anno_sel
  QString Mese;        // fs_stm_mese
  QString Key1;        // fs_stm_key1
  QString Key2;        // fs_stm_key2
  QString Stbst;       // fs_stm_stbst_id, the model
  QString Gru;         // fs_stm_gru, the group
  QString Stbcam;      // fs_stm_stbcam_id, the section
  QString Scam;        // fs_stm_scam, the field number
};

// Writes CUD field `campo` by its eleven key columns. Found: updated unless `campo` is empty,
// `Salta` 0. Not found: a label beginning with "DATI" is a probe of the section: the person is
// told that the employee has no such CUD (with `Anno` the window's year and `Titolo` its caption),
// nothing is inserted and `campo` gets the employee's name; any other label is inserted. `Salta`
// is then 1. A fault of the lookup or of the update is told and the call goes on; a fault of the
// insert or of the message reaches the caller.
void Agg_Campo_Cud_Dipendente(platform::Ambiente& ambiente, const QString& Anno, const QString& Titolo,
                              int& Salta, const QString& Id_Campo, const Chiave_Modello& chiave,
                              QString& campo);

// Writes (`Modo` 0) or reads back (any other mode) UniEmens field `valore`, found by ten key
// columns (not fs_stm_anno). Found with a value: mode 0 updates it, a read gives the stored value.
// Not found: inserted with `valore` as passed. An empty value changes nothing in a found row.
void Agg_Campo_UniEmens_Dipendente(platform::Ambiente& ambiente, int Modo, const Chiave_Modello& chiave,
                                   QString& valore);

// The key of a UniEmens day field, as Aggiorna_Giorni_su_Uniemens builds it.
Chiave_Modello Chiave_Giorni_Uniemens(const QString& Anno_Sel, const QString& Istituto, const QString& Dip_id,
                                      const QString& M_Eme, const QString& G_Eme, const QString& C_Eme);
// The stored value of a UniEmens field; false, without a word, when there is none. Throws
// platform::Errore when the table cannot be read.
bool Leggi_Campo_UniEmens(platform::Ambiente& ambiente, const Chiave_Modello& chiave, QString& valore);
// Stores a UniEmens field (updated when there, inserted when not). Throws platform::Errore when the
// write fails, so that a caller's transaction scope can undo the rest.
void Scrivi_Campo_UniEmens(platform::Ambiente& ambiente, const Chiave_Modello& chiave, const QString& valore);
// The same, when the caller knows whether the field is stored (`presente`): one statement.
void Scrivi_Campo_UniEmens(platform::Ambiente& ambiente, const Chiave_Modello& chiave, const QString& valore,
                           bool presente);
// Inserts UniEmens fields known not to be stored, each a key and its value, with as few statements
// as the engine allows. Throws platform::Errore when the write fails.
void Inserisci_Campi_UniEmens(platform::Ambiente& ambiente,
                              const QList<std::pair<Chiave_Modello, QString>>& campi);
// The same for fields that share every key column of `mese` but the day (fs_stm_key2) and the field
// number (fs_stm_scam): `campi` holds those two and the value of each field, one field after another.
void Inserisci_Campi_Mese_UniEmens(platform::Ambiente& ambiente, const Chiave_Modello& mese,
                                   const QVariantList& campi);
// The UniEmens fields stored for one month of every employee (Chiave_Giorni_Uniemens with that
// month and any employee), each as Chiave_Campo_Presente gives it. Throws platform::Errore when the
// table cannot be read.
QSet<QString> Campi_UniEmens_Presenti_Mese(platform::Ambiente& ambiente, const Chiave_Modello& mese);
QString Chiave_Campo_Presente(const QString& Dipendente, const QString& Key2, const QString& Scam);
// The same built on the employee's part made once (Prefisso_Campo_Presente), for his many fields.
QString Prefisso_Campo_Presente(const QString& Dipendente);
QString Chiave_Campo_Presente_Prefisso(const QString& prefisso, const QString& Key2, const QString& Scam);

// The UniEmens day field of employee `Dip_id`: month `M_Eme` (two characters), day `G_Eme` (four)
// and sub-field `C_Eme` (four) of the year `Anno_Sel` and institute `Istituto` (its first four
// characters), model "0011", group "0015", section "0000".
void Aggiorna_Giorni_su_Uniemens(platform::Ambiente& ambiente, int Progr, const QString& Anno_Sel,
                                 const QString& Istituto, const QString& Dip_id, const QString& M_Eme,
                                 const QString& G_Eme, const QString& C_Eme, QString& Val_Campo);

}  // namespace returns::monthly
