#pragma once

// The school, class, file and time-fraction lists of the two evaluation exchange windows (the
// final evaluations export "EXPORT VALUTAZIONI ALUNNI" and the offline scrutiny exchange
// "IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE"), and the lookups behind them.
//
// Every entry keeps the text the person sees and, beside it, the ids it stands for: the runs read
// the ids from there, never back out of the text, so a course description holding "&" or "+"
// cannot shift a class id. The windows put the position of each entry in its item data.
//
// Entry texts:
//   school            fs_user_id + " - " + fs_user_tipo + " - " + fs_user_nome
//   class (SIDI)      course year + section + " + " + course + " - " + ministerial code + " & " + class
//   class (scrutiny)  course year + section + " + " + course + " - " + course description + " & " + class
//   fraction (SIDI)   fs_ft_id + " - " + fs_ft_desc + " - " + "Con   Esito Finale - " or
//                     "Senza Esito Finale - " + SIDI id
//   fraction (scrut.) fs_ft_id + " - " + outcome flag + fs_ft_desc

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
class Ambiente;
}

namespace exchange::scrutiny {

struct Voce_Scuola {
  QString testo;
  QString id;  // fs_user_id
};

struct Scuole_Istituto {
  std::vector<Voce_Scuola> voci;
  int selezionata = -1;  // the entry of the selected school, else the first; -1 for an empty list
  // The main school's tax code (the first row whose trimmed tax code is not empty) and its
  // mechanographic code and type joined by " - ". The window keeps them as its own values.
  QString codFis;
  QString codMec;
};

// The schools of the institute in code order. The entry whose id is `scuolaSelezionata` is
// selected; when that code is not listed, the first entry. Rows that cannot be read are reported
// once ("Leggi_Scuole_Istituto") and the list keeps what was read.
Scuole_Istituto Leggi_Scuole_Istituto(platform::Ambiente& ambiente, const QString& scuolaSelezionata);

// Which window asks: the two read different values for the kinds 4 and 5.
enum class Finestra_Valutazioni { Esporta_Sidi, Scrutini };

// One value of a school row into `testo` by kind:
//   1 type + " - " + name + " - " + testo + " - Cod.Mec.:" + fs_user_cod_mec
//   2 fs_user_com_id; 3 fs_user_ordine;
//   4 fs_user_cod_mec (SIDI export) / fs_user_cod_mec followed by fs_user_cod_mecd (scrutiny);
//   5 fs_user_cod_mecd (SIDI export) / fs_user_ordine (scrutiny);
//   any other kind leaves `testo` as it is.
// A school that is not there shows the error of "Leggi_Id_Scuola_Istituto", leaves `testo` and
// gives false.
bool Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, Finestra_Valutazioni finestra, const QString& scuola,
                              int tipo, QString& testo);

struct Voce_Classe {
  QString testo;
  QString idClasse;  // fs_classi_id; "" for the blank entry
  QString classe;    // course year and section, as the file names use it
  QString corso;     // fs_classi_cso_id
};

// The classes of a school and school year (`anno` the first year) in course-year order, then the
// blank entry. `selezionata` is the blank entry for the SIDI export, -1 (nothing) for the scrutiny
// export. No class: "Per l'anno scolastico " + anno + "/" + anno2 + " non esistono classi associate
// alla Scuola " + school (critical icon) and the blank entry alone.
struct Elenco_Classi {
  std::vector<Voce_Classe> voci;
  int selezionata = -1;
};
// SIDI export: the course part is the course's ministerial code (error name "Leggi_classi_Scuola").
Elenco_Classi Leggi_Classi_Scuola(platform::Ambiente& ambiente, const QString& scuola, const QString& anno,
                                  const QString& anno2);
// Scrutiny export: the course part is the course description, empty for a course that is not there
// (error name "Leggi_Classi_o_File_Scuola").
Elenco_Classi Leggi_Classi_Scrutinio(platform::Ambiente& ambiente, const QString& scuola, const QString& anno,
                                     const QString& anno2);

// The ministerial code of a course (fs_cso_ind_min); "" when the course is not there or has none.
QString Leggi_Id_Corso_Ministeriale(platform::Ambiente& ambiente, const QString& corso);
// The description of a course into `descrizione`; false (and `descrizione` unchanged) when no
// course has that id. A read error shows the error of "Leggi_Id_Corso".
bool Leggi_Id_Corso(platform::Ambiente& ambiente, const QString& corso, QString& descrizione);

struct Voce_Frazione {
  QString testo;
  QString id;        // fs_ft_id
  int conEsito = 0;  // fi_ft_conesi_flg (Null counts as 0)
  QString sidiId;    // fi_alu_ft_sd_id as text
};

// SIDI export: the fractions of the school and year whose SIDI id is 3, 5 or 7, ordered by
// description. None: "Per l'anno scolastico " + anno + "/" + anno2 + " non esistono Esiti
// Scolastici per la Scuola " + school (critical icon) and an empty list.
std::vector<Voce_Frazione> Leggi_Frazioni_Temporali_Scuola(platform::Ambiente& ambiente, const QString& scuola,
                                                           const QString& anno, const QString& anno2);
// Scrutiny exchange: every fraction of the school and year, in the database's order; none gives an
// empty list and no message.
std::vector<Voce_Frazione> Leggi_Fraz_Temp(platform::Ambiente& ambiente, const QString& anno,
                                           const QString& scuola);
// The first fraction of the school and year whose outcome flag is `flag`; false when there is none.
bool Leggi_Fraz_Temp_Esito(platform::Ambiente& ambiente, const QString& anno, const QString& scuola, int flag,
                           Voce_Frazione& frazione);

// The two fixed periods of the register import.
std::vector<Voce_Frazione> Periodi_Registro();

}  // namespace exchange::scrutiny
